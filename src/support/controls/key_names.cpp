#include "support/controls/controls.h"


#include <GL/glut.h>

namespace support {

namespace {

constexpr int firstPrintable = 32;
constexpr int lastPrintable = 126;

// X's names for the printable ASCII characters, from the space on.
const char* const characterNames[lastPrintable - firstPrintable + 1] = {
    "space",      "exclam",     "quotedbl",    "numbersign", "dollar",     "percent",      "ampersand", "apostrophe",
    "parenleft",  "parenright", "asterisk",    "plus",       "comma",      "minus",        "period",    "slash",
    "0",          "1",          "2",           "3",          "4",          "5",            "6",         "7",
    "8",          "9",          "colon",       "semicolon",  "less",       "equal",        "greater",   "question",
    "at",         "A",          "B",           "C",          "D",          "E",            "F",         "G",
    "H",          "I",          "J",           "K",          "L",          "M",            "N",         "O",
    "P",          "Q",          "R",           "S",          "T",          "U",            "V",         "W",
    "X",          "Y",          "Z",           "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
    "grave",      "a",          "b",           "c",          "d",          "e",            "f",         "g",
    "h",          "i",          "j",           "k",          "l",          "m",            "n",         "o",
    "p",          "q",          "r",           "s",          "t",          "u",            "v",         "w",
    "x",          "y",          "z",           "braceleft",  "bar",        "braceright",   "asciitilde",
};

// Keys beyond the printable characters: editing and moving, function keys,
// the keypad, modifiers, and the letters of European layouts.
const char* const otherNames[] = {
    "Escape", "Return", "Tab", "BackSpace", "Delete", "Insert", "Home", "End", "Prior", "Next", "Left", "Right", "Up",
    "Down", "Pause", "Print", "Scroll_Lock", "Num_Lock", "Caps_Lock", "Menu", "F1", "F2", "F3", "F4", "F5", "F6", "F7",
    "F8", "F9", "F10", "F11", "F12", "KP_0", "KP_1", "KP_2", "KP_3", "KP_4", "KP_5", "KP_6", "KP_7", "KP_8", "KP_9",
    "KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide", "KP_Decimal", "KP_Separator", "KP_Enter", "KP_Left",
    "KP_Right", "KP_Up", "KP_Down", "KP_Home", "KP_End", "KP_Prior", "KP_Next", "KP_Insert", "KP_Delete", "KP_Begin",
    "Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R", "Super_L", "Super_R", "ISO_Level3_Shift",
    "agrave", "Agrave", "eacute", "Eacute", "egrave", "Egrave", "ccedilla", "Ccedilla", "ugrave", "Ugrave",
    "adiaeresis", "Adiaeresis", "odiaeresis", "Odiaeresis", "udiaeresis", "Udiaeresis", "ssharp", "aring", "Aring",
    "oslash", "Oslash", "ae", "AE", "ntilde", "Ntilde", "section", "degree", "twosuperior", "sterling", "mu",
    "dead_circumflex", "dead_diaeresis", "dead_acute", "dead_grave",
};

struct GlutName {
    GlutKey key;
    const char* name;
};

const GlutName glutNames[] = {
    {{KeyKind::character, 27}, "Escape"},
    {{KeyKind::character, 13}, "Return"},
    {{KeyKind::character, 9}, "Tab"},
    {{KeyKind::character, 8}, "BackSpace"},
    {{KeyKind::character, 127}, "Delete"},
    {{KeyKind::special, GLUT_KEY_LEFT}, "Left"},
    {{KeyKind::special, GLUT_KEY_RIGHT}, "Right"},
    {{KeyKind::special, GLUT_KEY_UP}, "Up"},
    {{KeyKind::special, GLUT_KEY_DOWN}, "Down"},
    {{KeyKind::special, GLUT_KEY_PAGE_UP}, "Prior"},
    {{KeyKind::special, GLUT_KEY_PAGE_DOWN}, "Next"},
    {{KeyKind::special, GLUT_KEY_HOME}, "Home"},
    {{KeyKind::special, GLUT_KEY_END}, "End"},
    {{KeyKind::special, GLUT_KEY_INSERT}, "Insert"},
};

}  // namespace

bool isKeyName(const std::string& name) {
    for (const char* known : characterNames) {
        if (name == known) {
            return true;
        }
    }
    for (const char* known : otherNames) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

std::string canonicalKeyName(const std::string& name) {
    if (name == "Page_Up" || name == "KP_Page_Up") {
        return name == "Page_Up" ? "Prior" : "KP_Prior";
    }
    if (name == "Page_Down" || name == "KP_Page_Down") {
        return name == "Page_Down" ? "Next" : "KP_Next";
    }
    return name;
}

const char* keyNameForCharacter(int c) {
    return c >= firstPrintable && c <= lastPrintable ? characterNames[c - firstPrintable] : nullptr;
}

const char* keyNameForGlutKey(GlutKey key) {
    if (key.kind == KeyKind::character) {
        if (const char* name = keyNameForCharacter(key.code)) {
            return name;
        }
    }
    if (key.kind == KeyKind::special && key.code >= GLUT_KEY_F1 && key.code <= GLUT_KEY_F12) {
        static const char* const functionKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6",
                                                   "F7", "F8", "F9", "F10", "F11", "F12"};
        return functionKeys[key.code - GLUT_KEY_F1];
    }
    for (const GlutName& named : glutNames) {
        if (named.key.kind == key.kind && named.key.code == key.code) {
            return named.name;
        }
    }
    return nullptr;
}

}  // namespace support
