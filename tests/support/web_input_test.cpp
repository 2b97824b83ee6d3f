// The browser build's pure parts: its keys as GLUT names them, its
// gamepads' reading, and the size of its drawing buffer.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "support/controls/controls.h"
#include "support/web/canvas_size.h"
#include "support/web/keys.h"
#include "support/web/pad_reading.h"

namespace {

using support::GlutKey;
using support::KeyKind;

// Characters carry their ASCII code and special keys GLUT's own numbers. Names match by exact
// case, so "arrowleft" gives none, and a key without a GLUT equivalent gives the kind none with
// code 0.
TEST(WebKeys, AsGlutNamesThem) {
    struct Case {
        const char* dom;
        KeyKind kind;
        int code;
    } cases[] = {
        {"a", KeyKind::character, 'a'},       {"d", KeyKind::character, 'd'},
        // Shift and Caps Lock give the upper case, which the game leaves alone.
        {"A", KeyKind::character, 'A'},       {"D", KeyKind::character, 'D'},
        {" ", KeyKind::character, ' '},       {"~", KeyKind::character, '~'},
        {"Escape", KeyKind::character, 27},   {"Enter", KeyKind::character, 13},
        {"Tab", KeyKind::character, 9},       {"Backspace", KeyKind::character, 8},
        {"Delete", KeyKind::character, 127},  {"ArrowLeft", KeyKind::special, 100},
        {"ArrowUp", KeyKind::special, 101},   {"ArrowRight", KeyKind::special, 102},
        {"ArrowDown", KeyKind::special, 103}, {"PageUp", KeyKind::special, 104},
        {"End", KeyKind::special, 107},       {"Insert", KeyKind::special, 108},
        {"F1", KeyKind::special, 1},          {"F12", KeyKind::special, 12},
        {"Shift", KeyKind::none, 0},          {"CapsLock", KeyKind::none, 0},
        {"Dead", KeyKind::none, 0},           {"Unidentified", KeyKind::none, 0},
        {"\xc3\xa9", KeyKind::none, 0},       {"", KeyKind::none, 0},
        {"F13", KeyKind::none, 0},            {"arrowleft", KeyKind::none, 0},
    };
    for (const Case& c : cases) {
        const GlutKey key = support::glutKeyFromDom(c.dom);
        EXPECT_EQ(key.kind, c.kind) << '"' << c.dom << '"';
        EXPECT_EQ(key.code, c.code) << '"' << c.dom << '"';
    }
    // A null name is answered like an unknown one, not read.
    EXPECT_EQ(support::glutKeyFromDom(nullptr).kind, KeyKind::none);
}

// The names the Controls panel binds and the settings keep: what a key
// types, the keypad and the modifiers by their place, the rest by name.
TEST(WebKeys, AsXNamesThem) {
    struct Case {
        const char* key;
        const char* code;
        const char* name;  // null: no name
    } cases[] = {
        {"a", "KeyA", "a"},
        {"A", "KeyA", "A"},
        {" ", "Space", "space"},
        {"~", "Backquote", "asciitilde"},
        {"`", "Backquote", "grave"},
        {"!", "Digit1", "exclam"},
        {"ArrowLeft", "ArrowLeft", "Left"},
        {"PageUp", "PageUp", "Prior"},
        {"Enter", "Enter", "Return"},
        {"Tab", "Tab", "Tab"},
        {"F1", "F1", "F1"},
        {"F12", "F12", "F12"},
        {"Pause", "Pause", "Pause"},
        {"ContextMenu", "ContextMenu", "Menu"},
        {"AltGraph", "AltRight", "ISO_Level3_Shift"},
        // The keypad while it types, by its place; without Num Lock, by what it does.
        {"4", "Numpad4", "KP_4"},
        {"+", "NumpadAdd", "KP_Add"},
        {"Enter", "NumpadEnter", "KP_Enter"},
        {"ArrowLeft", "Numpad4", "Left"},
        {"Shift", "ShiftLeft", "Shift_L"},
        {"Shift", "ShiftRight", "Shift_R"},
        {"Control", "ControlRight", "Control_R"},
        {"Meta", "MetaLeft", "Super_L"},
        {"\xc3\xa9", "Digit2", "eacute"},
        {"\xc3\x9f", "Minus", "ssharp"},
        {"F13", "F13", nullptr},
        {"Dead", "BracketLeft", nullptr},
        {"Unidentified", "", nullptr},
        {"\xe2\x82\xac", "KeyE", nullptr},
        {"", "KeyA", nullptr},
    };
    for (const Case& c : cases) {
        const char* name = support::xKeyNameFromDom(c.key, c.code);
        EXPECT_STREQ(name, c.name) << '"' << c.key << "\" " << c.code;
        if (name) {
            EXPECT_TRUE(support::isKeyName(name)) << name;
        }
    }
    EXPECT_EQ(support::xKeyNameFromDom(nullptr, "KeyA"), nullptr);
    EXPECT_STREQ(support::xKeyNameFromDom("a", nullptr), "a");
}

// Tab and the keys the browser keeps are refused by name, saying why and
// for what; any other key the game knows may be bound.
TEST(WebKeys, RefusesTheKeysTheBrowserKeeps) {
    using support::Action;
    const struct {
        const char* key;
        const char* refusal;
    } refused[] = {
        {"Tab", "Tab moves between the page's buttons, so it cannot be fire"},
        {"Shift_L", "Shift_L goes with other keys in the browser's shortcuts, so it cannot be fire"},
        {"Shift_R", "Shift_R goes with other keys in the browser's shortcuts, so it cannot be fire"},
        {"Control_L", "Control_L goes with other keys in the browser's shortcuts, so it cannot be fire"},
        {"Super_R", "Super_R goes with other keys in the browser's shortcuts, so it cannot be fire"},
        {"ISO_Level3_Shift", "ISO_Level3_Shift goes with other keys in the browser's shortcuts, so it cannot be fire"},
        {"F5", "F5 is the browser's own key, so it cannot be fire"},
        {"F1", "F1 is the browser's own key, so it cannot be fire"},
        {"F12", "F12 is the browser's own key, so it cannot be fire"},
        {"Menu", "Menu is the browser's own key, so it cannot be fire"},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(support::browserKeyRefusal(r.key, Action::fire), r.refusal);
    }
    EXPECT_EQ(support::browserKeyRefusal("Tab", Action::barrelLeft),
              "Tab moves between the page's buttons, so it cannot be barrel-left");
    for (const char* key : {"a", "j", "space", "Return", "Left", "KP_4", "Pause", "Caps_Lock", "asciitilde", "tab"}) {
        EXPECT_EQ(support::browserKeyRefusal(key, Action::fire), "") << key;
    }
}

// The answer is drawn from the GLUT key, not from the DOM name. The kind alone cannot decide it:
// space is a character as "a" is, and Insert is a special key as the arrows are.
TEST(WebKeys, OnlyThoseThatWouldScrollThePageAreKeptFromIt) {
    for (const char* dom : {" ", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "Home", "End"}) {
        EXPECT_TRUE(support::scrollsThePage(support::glutKeyFromDom(dom))) << dom;
    }
    for (const char* dom : {"a", "Escape", "Tab", "Enter", "F5", "F11", "Insert", "Shift"}) {
        EXPECT_FALSE(support::scrollsThePage(support::glutKeyFromDom(dom))) << dom;
    }
}

// A size over a limit is scaled by one factor and rounded down, while a size within both rounds to
// the nearest. 3840 by 1080 holds 4147200 pixels; the square root of 2.5e6 / 4147200 is about
// 0.7764, which gives 2981.4 by 838.5. Rounding that height up to 839 would make 2501059 pixels,
// over the limit.
TEST(DrawingBuffer, OnePixelForEachUnlessOverItsLimits) {
    constexpr double unlimited = std::numeric_limits<double>::infinity();
    // The sides are doubles because device sizes can be fractional. A side of zero or less becomes
    // 1, so the buffer is not empty.
    struct Case {
        double width, height;
        int maxSide;
        double maxPixels;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {1280, 640, 16384, unlimited, 1280, 640},
        {2560, 1280, 16384, unlimited, 2560, 1280},     // a pixel ratio of 2
        {1170.4, 584.6, 16384, unlimited, 1170, 585},   // fractional device sizes round
        {2560, 1280, 16384, 2.5e6, 2236, 1118},         // a software renderer's limit
        {3840, 1080, 16384, 2.5e6, 2981, 838},
        {20000, 10000, 8192, unlimited, 8192, 4096},    // the GL's largest side
        {100, 20000, 4096, unlimited, 20, 4096},
        {0, 0, 16384, unlimited, 1, 1},
        {-5, 300, 16384, unlimited, 1, 300},
    };
    for (const Case& c : cases) {
        const support::BufferSize size = support::fitDrawingBuffer(c.width, c.height, c.maxSide, c.maxPixels);
        EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height;
        EXPECT_LE(size.width, c.maxSide);
        EXPECT_LE(size.height, c.maxSide);
        // The bound is at least one pixel, since the smallest buffer is 1 by 1.
        EXPECT_LE(static_cast<double>(size.width) * size.height, std::max(c.maxPixels, 1.0));
    }
}

TEST(DrawingBuffer, KeepsItsShapeWhenItShrinks) {
    for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
        // Ratio 1 makes 1843200 pixels and is left alone; the others are over 2.5e6 and shrink to
        // about 2236 by 1118. A pixel lost in height moves the quotient by only about 0.002, well
        // within the tolerance.
        const support::BufferSize size = support::fitDrawingBuffer(1920 * ratio, 960 * ratio, 16384, 2.5e6);
        EXPECT_NEAR(static_cast<double>(size.width) / size.height, 2.0, 0.01) << ratio;
    }
}

// The page's gamepads: each part as its bit, and the tilt carried from one
// answer to the next, as page_controls.js carries it.
TEST(WebPads, ThePartsAndTheTiltBetweenReadings) {
    // An answer packs two things: the held controls in the bits below stickBit, and the tilt from
    // stickBit up.
    constexpr int stickBit = 1 << support::controlCount;
    const struct {
        const char* what;
        int buttons;
        float leftX, rightX, trigger;
        int held;
    } parts[] = {
        {"nothing", 0, 0.0f, 0.0f, 0.0f, 0},
        {"d-pad left", 1, 0.0f, 0.0f, 0.0f, 1 << 0},
        {"d-pad right", 2, 0.0f, 0.0f, 0.0f, 1 << 1},
        {"left shoulder", 4, 0.0f, 0.0f, 0.0f, 1 << 2},
        {"right shoulder", 8, 0.0f, 0.0f, 0.0f, 1 << 3},
        {"bottom face button", 16, 0.0f, 0.0f, 0.0f, 1 << 4},
        {"left stick left", 0, -0.8f, 0.0f, 0.0f, 1 << 0},
        {"right stick right", 0, 0.0f, 0.8f, 0.0f, 1 << 3},
        {"trigger", 0, 0.0f, 0.0f, 0.8f, 1 << 4},
    };
    for (const auto& p : parts) {
        const int answer = support::padControlBits(p.buttons, p.leftX, p.rightX, p.trigger, 0);
        // The mask leaves the tilt out of the comparison, as the table lists controls alone.
        EXPECT_EQ(answer & (stickBit - 1), p.held) << p.what;
    }
    // A stick's noise around half way: held from its first crossing on,
    // with the tilt passed back in; without it, each reading starts afresh.
    int tilt = 0;
    std::string carried;
    std::string afresh;
    for (const float x : {0.49f, 0.51f, 0.49f, 0.51f, 0.49f}) {
        const int answer = support::padControlBits(0, x, 0.0f, 0.0f, tilt);
        // The division brings the tilt down to the form the last argument takes. Passing the whole
        // answer back would hand in control bits as tilt.
        tilt = answer / stickBit;
        // The mask 2 is the second control, the one that the d-pad's right also sets.
        carried += answer & 2 ? '#' : '.';
        afresh += support::padControlBits(0, x, 0.0f, 0.0f, 0) & 2 ? '#' : '.';
    }
    // The first 0.49 comes with no tilt and is not held. 0.51 is, and the tilt it leaves keeps the
    // next 0.49 held; read afresh, that 0.49 lets go and the control flickers.
    EXPECT_EQ(carried, ".####");
    EXPECT_EQ(afresh, ".#.#.");
}

}  // namespace
