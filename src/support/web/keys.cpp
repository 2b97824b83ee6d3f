#include "support/web/keys.h"

#include <cstring>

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

constexpr GlutKey noKey{KeyKind::none, 0};
constexpr int firstPrintable = 32;
constexpr int lastPrintable = 126;

}  // namespace

GlutKey glutKeyFromDom(const char* key) {
    if (!key || !*key) {
        return noKey;
    }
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

bool scrollsThePage(GlutKey key) {
    if (key.kind == KeyKind::character) {
        return key.code == ' ';
    }
    // The arrows, Page Up and Down, Home and End; not the function keys,
    // which stay the browser's.
    return key.kind == KeyKind::special && key.code >= 100 && key.code <= 107;
}

}  // namespace support
