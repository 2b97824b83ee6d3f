// The game registers its own keyboard and special callbacks; they are kept
// here so that other controls can press keys too, and F11 is taken out on
// the way: it toggles fullscreen, which the game knows nothing of, once a
// press, however long it is held.
#include "support/desktop/game_keys.h"

#include <dlfcn.h>

#include <GL/glut.h>

#include "support/desktop/fullscreen.h"

namespace {

using KeyboardFunction = void (*)(unsigned char, int, int);
using SpecialFunction = void (*)(int, int, int);

KeyboardFunction gameKeyboard = nullptr;
SpecialFunction gameSpecial = nullptr;
bool fullscreenKeyDown = false;

template <typename Function>
Function freeglutOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void specialKey(int key, int x, int y) {
    if (key != GLUT_KEY_F11) {
        if (gameSpecial) {
            gameSpecial(key, x, y);
        }
        return;
    }
    if (!fullscreenKeyDown) {
        fullscreenKeyDown = true;
        support::toggleFullscreen();
    }
}

void specialKeyUp(int key, int, int) {
    if (key == GLUT_KEY_F11) {
        fullscreenKeyDown = false;
    }
}

}  // namespace

namespace support {

void pressGameKey(GlutKey key) {
    if (key.kind == KeyKind::character && gameKeyboard) {
        gameKeyboard(static_cast<unsigned char>(key.code), 0, 0);
    } else if (key.kind == KeyKind::special && gameSpecial) {
        gameSpecial(key.code, 0, 0);
    }
}

}  // namespace support

// Stand in for freeglut's, which the game calls after init.
extern "C" void glutKeyboardFunc(KeyboardFunction keyboard) {
    static const auto keyboardFunc = freeglutOwn<void (*)(KeyboardFunction)>("glutKeyboardFunc");
    gameKeyboard = keyboard;
    if (keyboardFunc) {
        keyboardFunc(keyboard);
    }
}

extern "C" void glutSpecialFunc(SpecialFunction special) {
    static const auto specialFunc = freeglutOwn<void (*)(SpecialFunction)>("glutSpecialFunc");
    static const auto specialUpFunc = freeglutOwn<void (*)(SpecialFunction)>("glutSpecialUpFunc");
    gameSpecial = special;
    if (specialFunc) {
        specialFunc(specialKey);
    }
    if (specialUpFunc) {
        specialUpFunc(specialKeyUp);
    }
}
