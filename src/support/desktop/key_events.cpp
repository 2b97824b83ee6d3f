// freeglut reads every key event through XLookupString, which also gives
// the key's X name; it is noted here for the callbacks that follow, so that
// bindings can name keys as X does, case and all.
#include "support/desktop/key_events.h"

#include <dlfcn.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "support/desktop/player_controls.h"

namespace {

using LookupFunction = int (*)(XKeyEvent*, char*, int, KeySym*, XComposeStatus*);

std::string pressed;

}  // namespace

namespace support {

std::string takePressedKeyName() {
    std::string name;
    name.swap(pressed);
    return name;
}

void pressUntakenKey() {
    if (!pressed.empty()) {
        pressNamedKey(takePressedKeyName());
    }
}

}  // namespace support

extern "C" int XLookupString(XKeyEvent* event, char* buffer, int bytes, KeySym* keysym, XComposeStatus* status) {
    static const auto lookup = reinterpret_cast<LookupFunction>(dlsym(RTLD_NEXT, "XLookupString"));
    if (!lookup) {
        return 0;
    }
    KeySym own = NoSymbol;
    KeySym* symbol = keysym ? keysym : &own;
    const int length = lookup(event, buffer, bytes, symbol, status);
    if (event && event->type == KeyPress) {
        support::pressUntakenKey();
        const char* name = *symbol != NoSymbol ? XKeysymToString(*symbol) : nullptr;
        pressed = name ? name : "";
    }
    return length;
}
