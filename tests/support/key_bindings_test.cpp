#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/controls/controls.h"

namespace {

using support::Action;
using support::GlutKey;
using support::KeyEffect;
using support::KeyKind;

constexpr GlutKey escape{KeyKind::character, 27};
constexpr GlutKey keyA{KeyKind::character, 'a'};
constexpr GlutKey keyD{KeyKind::character, 'd'};
constexpr GlutKey space{KeyKind::character, ' '};
// The kind is part of the key's identity: code 100 is the left arrow as a special key but 'd' as a
// character, so comparing codes alone would confuse left with keyD.
constexpr GlutKey left{KeyKind::special, 100};
constexpr GlutKey right{KeyKind::special, 102};
constexpr GlutKey none{KeyKind::none, 0};

// The last field counts only when the effect is gameKey; the other rows fill it with none.
struct Pressed {
    const char* key;
    KeyEffect effect;
    GlutKey reaches;
};

void expectPresses(const support::KeyBindings& bindings, const std::vector<Pressed>& presses) {
    for (const Pressed& p : presses) {
        SCOPED_TRACE(p.key);
        const support::KeyOutcome outcome = support::translateKey(bindings, p.key);
        EXPECT_EQ(outcome.effect, p.effect);
        // For pause, mute and no effect the outcome's key is left unchecked, so these tests
        // promise nothing about it.
        if (p.effect == KeyEffect::gameKey) {
            EXPECT_EQ(outcome.key.kind, p.reaches.kind);
            EXPECT_EQ(outcome.key.code, p.reaches.code);
        }
    }
}

// Names are matched by case, so "A" does nothing while "a" moves left. F11 and the empty name are
// no error; they simply have no effect.
TEST(KeyTranslation, TodaysKeysByDefault) {
    expectPresses(support::defaultBindings(), {
        {"a", KeyEffect::gameKey, keyA},      {"d", KeyEffect::gameKey, keyD},
        {"Left", KeyEffect::gameKey, left},   {"Right", KeyEffect::gameKey, right},
        {"space", KeyEffect::gameKey, space}, {"Escape", KeyEffect::gameKey, escape},
        {"p", KeyEffect::pause, none},        {"Pause", KeyEffect::pause, none},
        {"m", KeyEffect::mute, none},         {"A", KeyEffect::none, none},
        {"D", KeyEffect::none, none},         {"j", KeyEffect::none, none},
        {"F11", KeyEffect::none, none},       {"", KeyEffect::none, none},
    });
}

TEST(KeyTranslation, ReboundKeysReachTheGameAsTheActionsOwnAndUnboundDefaultsDoNothing) {
    // All the changes are made to one set of bindings, so each must also be free of clashes with
    // those before it. A new list replaces the old one: after "j" is bound, "a" is dead, yet "j"
    // still reaches the game as 'a', the key it knows for that action. The right barrel key is
    // never rebound and keeps working, as does Escape.
    support::KeyBindings bindings = support::defaultBindings();
    ASSERT_EQ(support::rebind(bindings, Action::moveLeft, {"j"}), "");
    ASSERT_EQ(support::rebind(bindings, Action::moveRight, {"l", "KP_6"}), "");
    ASSERT_EQ(support::rebind(bindings, Action::barrelLeft, {"u"}), "");
    ASSERT_EQ(support::rebind(bindings, Action::fire, {"k", "Return"}), "");
    ASSERT_EQ(support::rebind(bindings, Action::pause, {"F5"}), "");
    ASSERT_EQ(support::rebind(bindings, Action::mute, {"s"}), "");
    expectPresses(bindings, {
        {"j", KeyEffect::gameKey, keyA},      {"l", KeyEffect::gameKey, keyD},
        {"KP_6", KeyEffect::gameKey, keyD},   {"u", KeyEffect::gameKey, left},
        {"k", KeyEffect::gameKey, space},     {"Return", KeyEffect::gameKey, space},
        {"Right", KeyEffect::gameKey, right}, {"a", KeyEffect::none, none},
        {"d", KeyEffect::none, none},         {"Left", KeyEffect::none, none},
        {"space", KeyEffect::none, none},     {"p", KeyEffect::none, none},
        {"Pause", KeyEffect::none, none},     {"m", KeyEffect::none, none},
        {"F5", KeyEffect::pause, none},       {"s", KeyEffect::mute, none},
        {"Escape", KeyEffect::gameKey, escape},
    });
}

// One bad key refuses the whole list, even when a good one precedes it: "x" is free, but "Pause"
// after it belongs to another action, so mute gets neither. An empty list is refused too, so
// rebind cannot leave an action without a key.
TEST(KeyBinding, RefusesAKeyTakenReservedOrMissingAndKeepsTheEarlierBinding) {
    struct Case {
        Action action;
        std::vector<std::string> keys;
        std::string refusal;
    } cases[] = {
        {Action::fire, {"a"}, "a is already left, so it cannot be fire too"},
        {Action::mute, {"x", "Pause"}, "Pause is already pause, so it cannot be mute too"},
        {Action::barrelRight, {"Escape"}, "Escape always quits, so it cannot be barrel-right"},
        {Action::pause, {"F11"}, "F11 turns fullscreen on and off, so it cannot be pause"},
        {Action::moveLeft, {}, "no key for left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        support::KeyBindings bindings = support::defaultBindings();
        // The bindings written out as text serve as a snapshot: a key added before the refusal was
        // noticed would show up as a difference.
        const std::string before = support::bindingLines(bindings);
        EXPECT_EQ(support::rebind(bindings, c.action, c.keys), c.refusal);
        EXPECT_EQ(support::bindingLines(bindings), before);
    }
    // A key may stay with its own action among new ones, once.
    support::KeyBindings bindings = support::defaultBindings();
    // "a" is already this action's own key, so it is no clash, and its second mention is dropped:
    // a, j, a becomes a, j in order of first appearance.
    EXPECT_EQ(support::rebind(bindings, Action::moveLeft, {"a", "j", "a"}), "");
    EXPECT_EQ(bindings.keys[static_cast<int>(Action::moveLeft)], (std::vector<std::string>{"a", "j"}));
}

TEST(KeyNames, AreXsWithCaseAndGlutsCodesNameTheirKeys) {
    for (const char* name : {"a", "A", "j", "space", "Left", "Prior", "Pause", "KP_4", "F12", "comma", "eacute",
                             "Escape", "BackSpace"}) {
        EXPECT_TRUE(support::isKeyName(name)) << name;
    }
    for (const char* name : {"", "left", "SPACE", "Spacebar", "ArrowLeft", "F13", " a", "aa", "é"}) {
        EXPECT_FALSE(support::isKeyName(name)) << name;
    }
    EXPECT_EQ(support::canonicalKeyName("Page_Up"), "Prior");
    EXPECT_EQ(support::canonicalKeyName("Page_Down"), "Next");
    EXPECT_EQ(support::canonicalKeyName("j"), "j");
    struct Case {
        GlutKey key;
        const char* name;
    } cases[] = {
        {keyA, "a"},  {{KeyKind::character, 'A'}, "A"}, {space, "space"},   {{KeyKind::character, ','}, "comma"},
        {escape, "Escape"}, {{KeyKind::character, 13}, "Return"},          {left, "Left"},
        {{KeyKind::special, 11}, "F11"}, {{KeyKind::special, 104}, "Prior"}, {{KeyKind::character, 1}, nullptr},
        {{KeyKind::special, 99}, nullptr},
        // The ends of the ranges: the first and last function keys and
        // printable characters, and past them.
        {{KeyKind::special, 1}, "F1"}, {{KeyKind::special, 12}, "F12"}, {{KeyKind::special, 13}, nullptr},
        {{KeyKind::special, 0}, nullptr}, {{KeyKind::character, '~'}, "asciitilde"},
        {{KeyKind::character, 127}, "Delete"}, {{KeyKind::character, 31}, nullptr},
    };
    for (const Case& c : cases) {
        const char* name = support::keyNameForGlutKey(c.key);
        EXPECT_STREQ(name ? name : "(none)", c.name ? c.name : "(none)") << c.key.code;
        if (name) {
            EXPECT_TRUE(support::isKeyName(name)) << name;
        }
    }
}

}  // namespace
