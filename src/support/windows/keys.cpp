/*
 * Sorts Windows' keys into GLUT's characters and special keys, or none, keeping no state. A key
 * press and the character it yields arrive as separate messages, so each function answers none for
 * what it does not take, and a key is not delivered twice.
 */
#include "support/windows/keys.h"

#include <windows.h>

#include <GL/glut.h>

namespace support {

namespace {

struct SpecialKey {
    unsigned virtualKey;
    int glutKey;
};

constexpr SpecialKey specialKeys[] = {
    {VK_LEFT, GLUT_KEY_LEFT},     {VK_RIGHT, GLUT_KEY_RIGHT},      {VK_UP, GLUT_KEY_UP},
    {VK_DOWN, GLUT_KEY_DOWN},     {VK_PRIOR, GLUT_KEY_PAGE_UP},    {VK_NEXT, GLUT_KEY_PAGE_DOWN},
    {VK_HOME, GLUT_KEY_HOME},     {VK_END, GLUT_KEY_END},          {VK_INSERT, GLUT_KEY_INSERT},
};

// GLUT's keyboard callback takes one byte; Latin-1 letters would arrive as
// UTF-16 and mean nothing to the game.
constexpr unsigned lastCharacter = 0x7f;
constexpr int deleteCharacter = 0x7f;

}  // namespace

GlutKey keyFromVirtualKey(unsigned virtualKey) {
    if (virtualKey == VK_DELETE) {
        return {KeyKind::character, deleteCharacter};
    }
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) {
        // Both runs of F keys are consecutive, so the offset carries over: VK_F5 is VK_F1 + 4 and
        // gives GLUT_KEY_F1 + 4, which is GLUT_KEY_F5.
        return {KeyKind::special, GLUT_KEY_F1 + static_cast<int>(virtualKey - VK_F1)};
    }
    for (const SpecialKey& key : specialKeys) {
        if (key.virtualKey == virtualKey) {
            return {KeyKind::special, key.glutKey};
        }
    }
    return {KeyKind::none, 0};
}

// Control characters pass too, such as Escape as 27; 0xe9, an accented letter, gives none.
GlutKey characterKey(unsigned character) {
    if (character == 0 || character > lastCharacter) {
        return {KeyKind::none, 0};
    }
    return {KeyKind::character, static_cast<int>(character)};
}

}  // namespace support
