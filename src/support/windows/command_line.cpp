/*
 * Turns the window options of a command line into numbers in two steps, because a place counted
 * from the right or bottom edge has no meaning until the screen's size is known. takeGlutOptions
 * strips the options from argv and passes each -geometry value to parseGeometry, which keeps an
 * offset as a distance and an edge flag. placeOnScreen then resolves the flags against a screen.
 */
#include "support/windows/command_line.h"

#include <cctype>
#include <cstring>
#include <iterator>

namespace support {

namespace {

// X's own options that freeglut takes, each with a value; on Windows only
// -geometry means anything.
constexpr const char* optionsWithValue[] = {"-display", "-geometry"};
constexpr const char* optionsAlone[] = {"-direct", "-indirect", "-iconic", "-gldebug", "-sync"};
constexpr int largestSide = 32767;

// Moves `text` past the digits. The bound is tested after each digit, so a long run of them is
// refused before `number` can overflow.
bool readNumber(const char*& text, int& value) {
    if (!std::isdigit(static_cast<unsigned char>(*text))) {
        return false;
    }
    long number = 0;
    while (std::isdigit(static_cast<unsigned char>(*text))) {
        number = number * 10 + (*text++ - '0');
        if (number > largestSide) {
            return false;
        }
    }
    value = static_cast<int>(number);
    return true;
}

bool readOffset(const char*& text, int& value, bool& fromFar) {
    if (*text != '+' && *text != '-') {
        return false;
    }
    fromFar = *text++ == '-';
    return readNumber(text, value);
}

bool isOneOf(const char* argument, const char* const* options, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (std::strcmp(argument, options[i]) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool parseGeometry(const char* text, Geometry& geometry) {
    Geometry g;
    if (!text) {
        return false;
    }
    if (*text == '=') {
        ++text;
    }
    if (std::isdigit(static_cast<unsigned char>(*text))) {
        if (!readNumber(text, g.width) || (*text != 'x' && *text != 'X')) {
            return false;
        }
        ++text;
        if (!readNumber(text, g.height)) {
            return false;
        }
    }
    // Offsets come as a pair: "+10" alone is refused, and so is anything left after the second
    // one.
    if (*text != '\0') {
        g.xGiven = readOffset(text, g.x, g.xFromRight);
        g.yGiven = g.xGiven && readOffset(text, g.y, g.yFromBottom);
        if (!g.yGiven) {
            return false;
        }
    }
    if (*text != '\0') {
        return false;
    }
    // Copied only on success, so a malformed -geometry leaves an earlier good one standing.
    geometry = g;
    return true;
}

// Arguments to keep slide down over those taken: {prog, -sync, -geometry, 800x400, file} becomes
// {prog, file} with *argc 2. An option that lacks its value at the end stays in argv.
Geometry takeGlutOptions(int* argc, char** argv) {
    Geometry geometry;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const char* argument = argv[i];
        if (i + 1 < *argc && isOneOf(argument, optionsWithValue, std::size(optionsWithValue))) {
            if (std::strcmp(argument, "-geometry") == 0) {
                parseGeometry(argv[i + 1], geometry);
            }
            ++i;
        } else if (!isOneOf(argument, optionsAlone, std::size(optionsAlone))) {
            argv[kept++] = argv[i];
        }
    }
    if (*argc > 0) {
        *argc = kept;
        argv[kept] = nullptr;
    }
    return geometry;
}

AskedGeometry placeOnScreen(const Geometry& geometry, int screenWidth, int screenHeight) {
    AskedGeometry asked;
    asked.width = geometry.width;
    asked.height = geometry.height;
    if (geometry.xGiven) {
        // A size not given is -1 and counts as 0 here. "800x400-0+0" on a screen 1920 wide gives x
        // = 1920 - 800 - 0 = 1120.
        const int width = geometry.width > 0 ? geometry.width : 0;
        const int height = geometry.height > 0 ? geometry.height : 0;
        asked.x = geometry.xFromRight ? screenWidth - width - geometry.x : geometry.x;
        asked.y = geometry.yFromBottom ? screenHeight - height - geometry.y : geometry.y;
    }
    return asked;
}

}  // namespace support
