// The game registers its own keyboard and special callbacks; they are kept
// here so that other controls can press keys too. Every key on its way goes
// through the player's bindings, by its X name, and F11 is taken out: it
// toggles fullscreen, which the game knows nothing of, once a press, however
// long it is held.
#include "support/desktop/game_keys.h"

#include <dlfcn.h>

#include <GL/glut.h>

#include "support/desktop/fullscreen.h"
#include "support/desktop/key_events.h"
#include "support/desktop/player_controls.h"
#include "support/key_names.h"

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

// Where no X name was noted, GLUT's code names the key.
void bindKeyPressed(support::GlutKey key) {
    std::string name = support::takePressedKeyName();
    if (name.empty()) {
        const char* known = support::keyNameForGlutKey(key);
        if (!known) {
            return;
        }
        name = known;
    }
    support::pressNamedKey(name);
}

void keyboardKey(unsigned char key, int, int) { bindKeyPressed({support::KeyKind::character, key}); }

void specialKey(int key, int, int) {
    if (key != GLUT_KEY_F11) {
        bindKeyPressed({support::KeyKind::special, key});
        return;
    }
    support::takePressedKeyName();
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
        keyboardFunc(keyboardKey);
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
