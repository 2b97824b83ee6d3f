#include "support/web/keys.h"

#include <cstring>
#include <string>

#include "support/controls/controls.h"

namespace support {

namespace {

struct NamedKey {
    const char* name;
    GlutKey key;
};

// GLUT's numbers: characters by their ASCII code, special keys as GLUT
// counts them (F1 is 1, the left arrow 100).
const NamedKey namedKeys[] = {
    {"Escape", {KeyKind::character, 27}},     {"Enter", {KeyKind::character, 13}},
    {"Tab", {KeyKind::character, 9}},         {"Backspace", {KeyKind::character, 8}},
    {"Delete", {KeyKind::character, 127}},    {"ArrowLeft", {KeyKind::special, 100}},
    {"ArrowUp", {KeyKind::special, 101}},     {"ArrowRight", {KeyKind::special, 102}},
    {"ArrowDown", {KeyKind::special, 103}},   {"PageUp", {KeyKind::special, 104}},
    {"PageDown", {KeyKind::special, 105}},    {"Home", {KeyKind::special, 106}},
    {"End", {KeyKind::special, 107}},         {"Insert", {KeyKind::special, 108}},
    {"F1", {KeyKind::special, 1}},            {"F2", {KeyKind::special, 2}},
    {"F3", {KeyKind::special, 3}},            {"F4", {KeyKind::special, 4}},
    {"F5", {KeyKind::special, 5}},            {"F6", {KeyKind::special, 6}},
    {"F7", {KeyKind::special, 7}},            {"F8", {KeyKind::special, 8}},
    {"F9", {KeyKind::special, 9}},            {"F10", {KeyKind::special, 10}},
    {"F11", {KeyKind::special, 11}},          {"F12", {KeyKind::special, 12}},
};

// The answer for null, empty and unknown keys alike. Callers tell it by its kind.
constexpr GlutKey noKey{KeyKind::none, 0};

// One row type for two tables: `dom` is matched against the event's `key` in domKeys and against
// its `code` in domCodes.
struct DomName {
    const char* dom;
    const char* x;
};

// Letters beyond ASCII are written as their UTF-8 bytes, two each, so they never pass for a single
// character and are found here. Matching is exact, which is why upper and lower case have rows of
// their own.
const DomName domKeys[] = {
    {"Escape", "Escape"},    {"Enter", "Return"},       {"Tab", "Tab"},         {"Backspace", "BackSpace"},
    {"Delete", "Delete"},    {"Insert", "Insert"},      {"Home", "Home"},       {"End", "End"},
    {"PageUp", "Prior"},     {"PageDown", "Next"},      {"ArrowLeft", "Left"},  {"ArrowRight", "Right"},
    {"ArrowUp", "Up"},       {"ArrowDown", "Down"},     {"Pause", "Pause"},     {"PrintScreen", "Print"},
    {"ScrollLock", "Scroll_Lock"}, {"NumLock", "Num_Lock"}, {"CapsLock", "Caps_Lock"}, {"ContextMenu", "Menu"},
    {"F1", "F1"},   {"F2", "F2"},   {"F3", "F3"},   {"F4", "F4"},   {"F5", "F5"},   {"F6", "F6"},
    {"F7", "F7"},   {"F8", "F8"},   {"F9", "F9"},   {"F10", "F10"}, {"F11", "F11"}, {"F12", "F12"},
    {"AltGraph", "ISO_Level3_Shift"},
    {"\xc3\xa0", "agrave"},   {"\xc3\x80", "Agrave"},   {"\xc3\xa9", "eacute"},   {"\xc3\x89", "Eacute"},
    {"\xc3\xa8", "egrave"},   {"\xc3\x88", "Egrave"},   {"\xc3\xa7", "ccedilla"}, {"\xc3\x87", "Ccedilla"},
    {"\xc3\xb9", "ugrave"},   {"\xc3\x99", "Ugrave"},   {"\xc3\xa4", "adiaeresis"}, {"\xc3\x84", "Adiaeresis"},
    {"\xc3\xb6", "odiaeresis"}, {"\xc3\x96", "Odiaeresis"}, {"\xc3\xbc", "udiaeresis"}, {"\xc3\x9c", "Udiaeresis"},
    {"\xc3\x9f", "ssharp"},   {"\xc3\xa5", "aring"},    {"\xc3\x85", "Aring"},    {"\xc3\xb8", "oslash"},
    {"\xc3\x98", "Oslash"},   {"\xc3\xa6", "ae"},       {"\xc3\x86", "AE"},       {"\xc3\xb1", "ntilde"},
    {"\xc3\x91", "Ntilde"},   {"\xc2\xa7", "section"},  {"\xc2\xb0", "degree"},   {"\xc2\xb2", "twosuperior"},
    {"\xc2\xa3", "sterling"}, {"\xc2\xb5", "mu"},
};

// By place: the keypad, and the modifiers, whose `key` does not say which side.
const DomName domCodes[] = {
    {"Numpad0", "KP_0"}, {"Numpad1", "KP_1"}, {"Numpad2", "KP_2"}, {"Numpad3", "KP_3"}, {"Numpad4", "KP_4"},
    {"Numpad5", "KP_5"}, {"Numpad6", "KP_6"}, {"Numpad7", "KP_7"}, {"Numpad8", "KP_8"}, {"Numpad9", "KP_9"},
    {"NumpadAdd", "KP_Add"}, {"NumpadSubtract", "KP_Subtract"}, {"NumpadMultiply", "KP_Multiply"},
    {"NumpadDivide", "KP_Divide"}, {"NumpadDecimal", "KP_Decimal"}, {"NumpadEnter", "KP_Enter"},
    {"ShiftLeft", "Shift_L"}, {"ShiftRight", "Shift_R"}, {"ControlLeft", "Control_L"},
    {"ControlRight", "Control_R"}, {"AltLeft", "Alt_L"}, {"MetaLeft", "Super_L"}, {"MetaRight", "Super_R"},
};

template <std::size_t n>
const char* lookUp(const DomName (&names)[n], const char* dom) {
    for (const DomName& named : names) {
        if (std::strcmp(dom, named.dom) == 0) {
            return named.x;
        }
    }
    return nullptr;
}

constexpr int firstPrintable = 32;
constexpr int lastPrintable = 126;

// A bound key keeps its default action from the browser: bound, these
// would take the browser's own from the player.
const char* const modifierKeys[] = {"Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R",
                                    "Super_L", "Super_R", "ISO_Level3_Shift"};
const char* const browsersOwnKeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
                                       "F9", "F10", "F12", "Menu", "Print"};
const char* const lockKeys[] = {"Caps_Lock", "Num_Lock", "Scroll_Lock"};

template <std::size_t n>
bool isOneOf(const std::string& key, const char* const (&names)[n]) {
    for (const char* name : names) {
        if (key == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

GlutKey glutKeyFromDom(const char* key) {
    if (!key || !*key) {
        return noKey;
    }
    // The empty string is already gone, so reading the second byte stays within the terminator. A
    // one-byte "A" gives code 65, while a lone control byte gives noKey.
    if (key[1] == '\0') {
        const int c = static_cast<unsigned char>(key[0]);
        return c >= firstPrintable && c <= lastPrintable ? GlutKey{KeyKind::character, c} : noKey;
    }
    for (const NamedKey& named : namedKeys) {
        if (std::strcmp(key, named.name) == 0) {
            return named.key;
        }
    }
    return noKey;
}

const char* xKeyNameFromDom(const char* key, const char* code) {
    if (!key || !*key) {
        return nullptr;
    }
    const bool oneCharacter = key[1] == '\0';
    // The keypad by its place while it types (Num Lock on).
    if (code && std::strncmp(code, "Numpad", 6) == 0 && (oneCharacter || std::strcmp(key, "Enter") == 0)) {
        // "7" from Numpad7 gives KP_7. With Num Lock off the same key reports "Home", skips this
        // block and gets its name from domKeys. A keypad place without a row, such as NumpadEqual,
        // falls through to the character it types.
        if (const char* named = lookUp(domCodes, code)) {
            return named;
        }
    }
    // Left and right report the same `key`, so only the place can tell them apart: "Shift" from
    // ShiftRight gives Shift_R. The result is final, and a place without a row gives null.
    if (code && (std::strcmp(key, "Shift") == 0 || std::strcmp(key, "Control") == 0 || std::strcmp(key, "Alt") == 0 ||
                 std::strcmp(key, "Meta") == 0)) {
        return lookUp(domCodes, code);
    }
    if (oneCharacter) {
        // Here the typed character decides and the place is ignored, so the name follows the
        // player's keyboard layout.
        return keyNameForCharacter(static_cast<unsigned char>(key[0]));
    }
    return lookUp(domKeys, key);
}

std::string browserKeyRefusal(const std::string& key, Action action) {
    std::string why;
    if (key == "Tab") {
        why = "Tab moves between the page's buttons";
    } else if (isOneOf(key, modifierKeys)) {
        why = key + " goes with other keys in the browser's shortcuts";
    } else if (isOneOf(key, browsersOwnKeys)) {
        why = key + " is the browser's own key";
    } else {
        return {};
    }
    return why + ", so it cannot be " + actionName(action);
}

bool startsPlay(const std::string& key) {
    return key != "F11" && browserKeyRefusal(key, Action::fire).empty() && !isOneOf(key, lockKeys);
}

// Expects the result of glutKeyFromDom. The range runs from the left arrow at 100 to End at 107,
// which leaves out Insert at 108 and F1 to F12 at 1 to 12; noKey fails both tests and gives false.
bool scrollsThePage(GlutKey key) {
    if (key.kind == KeyKind::character) {
        return key.code == ' ';
    }
    // The arrows, Page Up and Down, Home and End; not the function keys,
    // which stay the browser's.
    return key.kind == KeyKind::special && key.code >= 100 && key.code <= 107;
}

}  // namespace support
