// A key as GLUT gives it to the game: a character for the keyboard
// callback or a special key's number for the special callback.
#pragma once

namespace support {

enum class KeyKind { none, character, special };

struct GlutKey {
    KeyKind kind;
    int code;  // the character, or GLUT's special-key number
};

}  // namespace support
