// Windows' keys as GLUT gives them: WM_KEYDOWN's special keys and WM_CHAR's
// characters, with Shift and Caps Lock already in the character.
#include <gtest/gtest.h>

#include <windows.h>

#include <GL/glut.h>

#include "support/controls/controls.h"
#include "support/windows/keys.h"

namespace {

using support::GlutKey;
using support::KeyKind;

TEST(WindowsKeys, KeysByVirtualKey) {
    const struct {
        unsigned virtualKey;
        KeyKind kind;
        int code;
    } cases[] = {
        {VK_LEFT, KeyKind::special, GLUT_KEY_LEFT},   {VK_RIGHT, KeyKind::special, GLUT_KEY_RIGHT},
        {VK_UP, KeyKind::special, GLUT_KEY_UP},       {VK_DOWN, KeyKind::special, GLUT_KEY_DOWN},
        {VK_F1, KeyKind::special, GLUT_KEY_F1},       {VK_F11, KeyKind::special, GLUT_KEY_F11},
        {VK_F12, KeyKind::special, GLUT_KEY_F12},     {VK_PRIOR, KeyKind::special, GLUT_KEY_PAGE_UP},
        {VK_NEXT, KeyKind::special, GLUT_KEY_PAGE_DOWN}, {VK_HOME, KeyKind::special, GLUT_KEY_HOME},
        {VK_END, KeyKind::special, GLUT_KEY_END},     {VK_INSERT, KeyKind::special, GLUT_KEY_INSERT},
        // Characters come from WM_CHAR; F13 and up are not GLUT's.
        {'A', KeyKind::none, 0},                      {VK_SPACE, KeyKind::none, 0},
        {VK_ESCAPE, KeyKind::none, 0},                {VK_SHIFT, KeyKind::none, 0},
        {VK_F13, KeyKind::none, 0},
        // WM_CHAR gives nothing for Delete; GLUT gives it as a character.
        {VK_DELETE, KeyKind::character, 127},
    };
    for (const auto& c : cases) {
        const GlutKey key = support::keyFromVirtualKey(c.virtualKey);
        EXPECT_EQ(key.kind, c.kind) << c.virtualKey;
        if (c.kind != KeyKind::none) {
            EXPECT_EQ(key.code, c.code) << c.virtualKey;
        }
    }
}

// Upper-case A and D (Shift or Caps Lock) reach the game as themselves,
// which it ignores, as on Linux.
TEST(WindowsKeys, CharactersAsTheyCome) {
    const struct {
        unsigned character;
        KeyKind kind;
        int code;
    } cases[] = {
        {'a', KeyKind::character, 'a'}, {'A', KeyKind::character, 'A'}, {'d', KeyKind::character, 'd'},
        {'D', KeyKind::character, 'D'}, {' ', KeyKind::character, ' '}, {27, KeyKind::character, 27},
        {13, KeyKind::character, 13},   {127, KeyKind::character, 127},
        {0, KeyKind::none, 0},          {0xe9, KeyKind::none, 0},       {0x20ac, KeyKind::none, 0},
    };
    for (const auto& c : cases) {
        const GlutKey key = support::characterKey(c.character);
        EXPECT_EQ(key.kind, c.kind) << c.character;
        if (c.kind != KeyKind::none) {
            EXPECT_EQ(key.code, c.code) << c.character;
        }
    }
}

// The X name a Windows key reaches the bindings by, as the window
// procedure takes it: WM_KEYDOWN's key or WM_CHAR's character to GLUT's,
// then to the name.
TEST(WindowsKeys, ReachTheBindingsByTheirXNames) {
    const struct {
        bool character;
        unsigned code;
        const char* name;
    } cases[] = {
        {false, VK_F1, "F1"},      {false, VK_F12, "F12"},   {false, VK_LEFT, "Left"},  {false, VK_PRIOR, "Prior"},
        {false, VK_DELETE, "Delete"}, {true, '~', "asciitilde"}, {true, ' ', "space"},   {true, '!', "exclam"},
        {true, 'a', "a"},          {true, 'A', "A"},         {true, 27, "Escape"},      {true, 13, "Return"},
    };
    for (const auto& c : cases) {
        const GlutKey key = c.character ? support::characterKey(c.code) : support::keyFromVirtualKey(c.code);
        const char* name = support::keyNameForGlutKey(key);
        EXPECT_STREQ(name ? name : "(none)", c.name) << c.code;
    }
}

}  // namespace
