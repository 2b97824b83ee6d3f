// Keys by the names X gives them (a, j, Left, space, Pause, KP_4), on every
// platform: the settings file and the page's panel both speak them, and
// each platform turns its own key events into them. Plain code.
#pragma once

#include <string>

#include "support/glut_key.h"

namespace support {

// Whether the game knows a key by this name; case counts, as X's does
// ("a" and "A" are two keys).
bool isKeyName(const std::string& name);

// The name X prints for a key also known by another (Page_Up is Prior,
// Page_Down is Next); any other name as it is.
std::string canonicalKeyName(const std::string& name);

// The name of the key that types this printable ASCII character ("a",
// "space", "comma"), or null.
const char* keyNameForCharacter(int c);

// The name of the key GLUT reports, for platforms that know only GLUT's
// codes: a printable character's key, Escape, Return, Tab, BackSpace and
// Delete, the arrows, F1 to F12, Prior, Next, Home, End and Insert; null
// for anything else.
const char* keyNameForGlutKey(GlutKey key);

}  // namespace support
