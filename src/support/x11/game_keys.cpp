// The game registers its own keyboard and special callbacks; they are kept
// here so that other controls can press keys too. Every key on its way goes
// through the player's bindings, by its X name, and F11 is taken out: it
// toggles fullscreen, which the game knows nothing of, once a press, however
// long it is held. The game's registrations reach the __wrap_ functions
// below (the link's --wrap); the __real_ ones are freeglut's.
#include <GL/glut.h>

#include "support/native/native.h"
#include "support/platform.h"
#include "support/x11/fullscreen.h"
#include "support/x11/key_events.h"

namespace {

using KeyboardFunction = void (*)(unsigned char, int, int);
using SpecialFunction = void (*)(int, int, int);

KeyboardFunction gameKeyboard = nullptr;
SpecialFunction gameSpecial = nullptr;
bool fullscreenKeyDown = false;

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

extern "C" void __real_glutKeyboardFunc(KeyboardFunction keyboard);
extern "C" void __real_glutSpecialFunc(SpecialFunction special);

// The game calls these after init.
extern "C" void __wrap_glutKeyboardFunc(KeyboardFunction keyboard) {
    gameKeyboard = keyboard;
    __real_glutKeyboardFunc(keyboardKey);
}

extern "C" void __wrap_glutSpecialFunc(SpecialFunction special) {
    gameSpecial = special;
    __real_glutSpecialFunc(specialKey);
    glutSpecialUpFunc(specialKeyUp);
}
