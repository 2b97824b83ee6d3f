// The keys as X names them, taken from the key events freeglut reads.
// Internal to the x11 room.
#pragma once

#include <string>

#include <X11/Xlib.h>

namespace support {

// Notes the X name of a key event's key (XLookupString's symbol), for the
// callback freeglut calls next; a press noted before and never taken acts
// first.
void noteKeyEvent(const XKeyEvent* event, KeySym symbol);

// The X name of the key whose press freeglut is handing on, once; empty
// when none was noted.
std::string takePressedKeyName();

// A key press that freeglut gave no callback for (Pause, among others)
// acts here instead.
void pressUntakenKey();

}  // namespace support
