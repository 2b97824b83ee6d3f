// The browser's keys as GLUT names them. Plain code, no page: the desktop
// tests check it too.
#pragma once

#include "support/controls/controls.h"

namespace support {

// From a KeyboardEvent's `key`: a printable ASCII character is itself, so
// Shift and Caps Lock give upper case as they do on the desktop; Escape,
// Enter, Tab, Backspace and Delete are the characters GLUT gives them; the
// arrows, F1 to F12, Page Up and Down, Home, End and Insert are special
// keys; anything else is none.
GlutKey glutKeyFromDom(const char* key);

// The X name (key_names.h) of the key a KeyboardEvent reports, from its
// `key` and `code`: printable characters and European letters by what they
// type, the keypad by its place, the rest by the DOM's name for it; null
// for a key without one.
const char* xKeyNameFromDom(const char* key, const char* code);

// Keys whose default action in a browser scrolls the page, which the page
// stops while the game has them.
bool scrollsThePage(GlutKey key);

}  // namespace support
