// The browser's keys as GLUT names them. Plain code, no page: the desktop
// tests check it too.
#pragma once

#include <string>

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

// Why the page cannot give `key` (an X name) to `action`: Tab, which moves
// between the page's controls, and the keys the browser keeps for itself
// (the function keys, its shortcuts' modifiers, the menu and print keys);
// empty when it can. Escape and F11 are refused everywhere (controls.h).
std::string browserKeyRefusal(const std::string& key, Action action);

// A key that starts a game held for the player: not Tab, which moves on
// through the page, nor a key the browser keeps or a lock.
bool startsPlay(const std::string& key);

}  // namespace support
