// freeglut reads every key event through XLookupString, which also gives
// the key's X name (xlib_hooks.cpp): it is noted here for the callbacks
// that follow, so that bindings can name keys as X does, case and all.
#include "support/x11/key_events.h"

#include "support/native/native.h"

namespace support {

namespace {

std::string pressed;

}  // namespace

void noteKeyEvent(const XKeyEvent* event, KeySym symbol) {
    if (event && event->type == KeyPress) {
        pressUntakenKey();
        const char* name = symbol != NoSymbol ? XKeysymToString(symbol) : nullptr;
        pressed = name ? name : "";
    }
}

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
