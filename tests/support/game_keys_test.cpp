// The keys on their way from freeglut to the game: F11 taken out for
// fullscreen, once a press however long it is held, the others through the
// player's bindings (today's, here), and keys pressed by other controls.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <GL/glut.h>

#include "freeglut_keys.h"
#include "support/platform.h"

namespace {

// Plain globals, because GLUT callbacks carry no context argument through which a test could pass
// its own record. SetUp clears both, and the table test clears them again before each case.
int toggles = 0;
std::vector<std::string> gameSaw;

// Logs the character as it arrives, so a space is recorded as "key  " with two spaces and Escape
// as "key \x1b".
void gameKeyboard(unsigned char key, int, int) { gameSaw.push_back(std::string("key ") + static_cast<char>(key)); }
void gameSpecial(int key, int, int) { gameSaw.push_back("special " + std::to_string(key)); }

std::string special(int key) { return "special " + std::to_string(key); }

}  // namespace

namespace support {

// Counts the requests in place of a real window. It stands outside the anonymous namespaces, which
// close before it and open again after, because it needs external linkage for the key code to link
// to it.
void toggleFullscreen() { ++toggles; }

}  // namespace support

namespace {

struct Event {
    bool down;
    int key;
};

class GameKeys : public ::testing::Test {
protected:
    void SetUp() override {
        toggles = 0;
        gameSaw.clear();
        // As the game registers its callbacks; ours go on to freeglut.
        glutKeyboardFunc(gameKeyboard);
        glutSpecialFunc(gameSpecial);
        // The registrations above must have left freeglut with a release callback too, although
        // none was given for the game: without releases, a held F11 could not be told from a new
        // press. A null pointer stops the test here instead of crashing in type().
        ASSERT_NE(freeglutKeys().special, nullptr);
        ASSERT_NE(freeglutKeys().specialUp, nullptr);
        ASSERT_NE(freeglutKeys().keyboard, nullptr);
    }

    // Replays the events in order as freeglut would deliver them, picking the press or the release
    // callback for each.
    static void type(const std::vector<Event>& events) {
        for (const Event& e : events) {
            (e.down ? freeglutKeys().special : freeglutKeys().specialUp)(e.key, 0, 0);
        }
    }
};

constexpr bool down = true;
constexpr bool up = false;

TEST_F(GameKeys, F11TogglesOncePerPressAndOtherKeysReachTheGame) {
    const struct {
        const char* what;
        std::vector<Event> events;
        int toggles;
        std::vector<std::string> gameSaw;
    } cases[] = {
        {"a press", {{down, GLUT_KEY_F11}, {up, GLUT_KEY_F11}}, 1, {}},
        {"held: its repeats come with no release between",
         {{down, GLUT_KEY_F11}, {down, GLUT_KEY_F11}, {down, GLUT_KEY_F11}, {down, GLUT_KEY_F11}, {up, GLUT_KEY_F11}},
         1,
         {}},
        {"four quick presses",
         {{down, GLUT_KEY_F11}, {up, GLUT_KEY_F11}, {down, GLUT_KEY_F11}, {up, GLUT_KEY_F11},
          {down, GLUT_KEY_F11}, {up, GLUT_KEY_F11}, {down, GLUT_KEY_F11}, {up, GLUT_KEY_F11}},
         4,
         {}},
        {"held, let go, pressed again",
         {{down, GLUT_KEY_F11}, {down, GLUT_KEY_F11}, {up, GLUT_KEY_F11}, {down, GLUT_KEY_F11}},
         2,
         {}},
        {"the arrows, and their releases, which the game does not take; F1 and F12, bound to nothing",
         {{down, GLUT_KEY_LEFT}, {up, GLUT_KEY_LEFT}, {down, GLUT_KEY_RIGHT}, {down, GLUT_KEY_F1},
          {down, GLUT_KEY_F12}},
         0,
         {special(GLUT_KEY_LEFT), special(GLUT_KEY_RIGHT)}},
        {"the arrows go on while F11 is held",
         {{down, GLUT_KEY_LEFT}, {down, GLUT_KEY_F11}, {down, GLUT_KEY_RIGHT}, {down, GLUT_KEY_F11},
          {up, GLUT_KEY_RIGHT}, {up, GLUT_KEY_F11}, {down, GLUT_KEY_LEFT}},
         1,
         {special(GLUT_KEY_LEFT), special(GLUT_KEY_RIGHT), special(GLUT_KEY_LEFT)}},
        {"another key's release does not end F11's hold",
         {{down, GLUT_KEY_F11}, {up, GLUT_KEY_LEFT}, {down, GLUT_KEY_F11}},
         1,
         {}},
    };
    // Whether F11 is held outlives a case, and SetUp does not reset it. The fourth case ends with
    // F11 down; still held, it would make the sixth case count 0 toggles instead of 1.
    for (const auto& c : cases) {
        toggles = 0;
        gameSaw.clear();
        // No F11 left held by the case before.
        freeglutKeys().specialUp(GLUT_KEY_F11, 0, 0);
        type(c.events);
        EXPECT_EQ(toggles, c.toggles) << c.what;
        EXPECT_EQ(gameSaw, c.gameSaw) << c.what;
    }
}

// Without an X name noted (no X here), GLUT's character names the key.
TEST_F(GameKeys, CharactersGoThroughTheBindings) {
    // Six characters go in and four come out: 'A' and 'j' are bound to nothing, so case matters.
    for (const int key : {int{'a'}, int{'A'}, int{'j'}, int{' '}, int{'d'}, 27}) {
        freeglutKeys().keyboard(static_cast<unsigned char>(key), 0, 0);
    }
    EXPECT_EQ(gameSaw, (std::vector<std::string>{"key a", "key  ", "key d", "key \x1b"}));
}

// These presses do not come through freeglut's callbacks, yet they end in the same game callbacks.
// A key of kind none is dropped, so three presses leave two records.
TEST_F(GameKeys, OtherControlsPressTheGamesKeys) {
    support::pressGameKey({support::KeyKind::character, 'd'});
    support::pressGameKey({support::KeyKind::special, GLUT_KEY_LEFT});
    support::pressGameKey({support::KeyKind::none, 0});
    EXPECT_EQ(gameSaw, (std::vector<std::string>{"key d", special(GLUT_KEY_LEFT)}));
    EXPECT_EQ(toggles, 0);
}

}  // namespace
