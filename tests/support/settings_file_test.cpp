#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/controls/controls.h"

namespace {

using support::Action;

const std::string source = "/home/p/.config/saucers/settings.conf";

std::vector<std::string> keysOf(const support::SettingsRead& read, Action action) {
    return read.settings.keys.keys[static_cast<int>(action)];
}

std::string problem(int line, const std::string& what) {
    return "saucers: " + source + ":" + std::to_string(line) + ": " + what + "; the line is ignored";
}

using Keys = std::vector<std::string>;

TEST(SettingsFile, GoodLinesSetKeysSoundAndSpeedAndTheRestStayDefault) {
    const support::SettingsRead read = support::settingsFromText(
        "# my keys\n"
        "left = a, j\n"
        "  barrel-right=Right,l   \n"
        "\n"
        "fire = space, k   # and k\n"
        "Pause = F5\r\n"
        "sound = OFF\n"
        "speed = 75\n",
        source);
    EXPECT_EQ(read.problems, std::vector<std::string>{});
    EXPECT_EQ(keysOf(read, Action::moveLeft), (Keys{"a", "j"}));
    EXPECT_EQ(keysOf(read, Action::moveRight), Keys{"d"});
    EXPECT_EQ(keysOf(read, Action::barrelLeft), Keys{"Left"});
    EXPECT_EQ(keysOf(read, Action::barrelRight), (Keys{"Right", "l"}));
    EXPECT_EQ(keysOf(read, Action::fire), (Keys{"space", "k"}));
    EXPECT_EQ(keysOf(read, Action::pause), Keys{"F5"});
    EXPECT_EQ(keysOf(read, Action::mute), Keys{"m"});
    EXPECT_EQ(read.settings.sound, support::Switch::off);
    EXPECT_EQ(read.settings.speedPercent, 75);
}

TEST(SettingsFile, ALineNotUnderstoodIsNamedWithItsNumberAndChangesNothing) {
    const std::string longLine = "left = " + std::string(2000, 'j');
    struct Case {
        std::string line;
        std::string what;
    } cases[] = {
        {"lefty = j", "\"lefty\" is not a setting"},
        {"left = Lft", "\"Lft\" is not a key name"},
        {"left = j,, l", "an empty key name for left"},
        {"left =", "no key for left"},
        {"left j", "\"left j\" is not of the form name = value"},
        {"fire = a", "a is already left, so it cannot be fire too"},
        {"mute = Escape", "Escape always quits, so it cannot be mute"},
        {"pause = F11", "F11 turns fullscreen on and off, so it cannot be pause"},
        {"sound = loud", "sound is on or off, not \"loud\""},
        {"speed = 60", "speed is 100, 75 or 50, not \"60\""},
        {"speed =", "speed is 100, 75 or 50, not \"\""},
        {longLine, "longer than 1000 characters"},
        {"left = j\xff", "not UTF-8 text"},
        {"left = \xc3\x28", "not UTF-8 text"},
        {"fire = \xc0\xa0", "not UTF-8 text"},
        {"fire = \xed\xa0\x80", "not UTF-8 text"},
        {"left = \x1b[31m", "\"\\x1b[31m\" is not a key name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const support::SettingsRead read = support::settingsFromText("right = l\n" + c.line + "\nbarrel-left = u\n", source);
        EXPECT_EQ(read.problems, std::vector<std::string>{problem(2, c.what)});
        // The lines around it apply; what it named keeps its keys.
        EXPECT_EQ(keysOf(read, Action::moveRight), Keys{"l"});
        EXPECT_EQ(keysOf(read, Action::barrelLeft), Keys{"u"});
        EXPECT_EQ(keysOf(read, Action::moveLeft), Keys{"a"});
        EXPECT_EQ(keysOf(read, Action::fire), Keys{"space"});
        EXPECT_EQ(read.settings.sound, support::Switch::unset);
        EXPECT_EQ(read.settings.speedPercent, 0);
    }
}

TEST(SettingsFile, KeysCanChangePlacesAndAKeyBoundTwiceKeepsItsFirstAction) {
    struct Case {
        const char* text;
        Keys left;
        Keys right;
        Keys fire;
        std::vector<std::string> problems;
    } cases[] = {
        {"left = d\nright = a\n", {"d"}, {"a"}, {"space"}, {}},
        {"left = j\nright = j\n", {"j"}, {"d"}, {"space"}, {problem(2, "j is already left, so it cannot be right too")}},
        {"left = j\nleft = u\n", {"j", "u"}, {"d"}, {"space"}, {}},
        // An action whose only line was refused gets its own keys back.
        {"fire = d\n", {"a"}, {"d"}, {"space"}, {problem(1, "d is already right, so it cannot be fire too")}},
        {"right = a\nleft = Escape\n", {}, {"a"}, {"space"},
         {problem(2, "Escape always quits, so it cannot be left")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const support::SettingsRead read = support::settingsFromText(c.text, source);
        EXPECT_EQ(keysOf(read, Action::moveLeft), c.left);
        EXPECT_EQ(keysOf(read, Action::moveRight), c.right);
        EXPECT_EQ(keysOf(read, Action::fire), c.fire);
        EXPECT_EQ(read.problems, c.problems);
    }
}

TEST(SettingsFile, WrittenSettingsReadBackTheSame) {
    support::SettingsRead first =
        support::settingsFromText("left = j, a\nfire = k\nmute = KP_0\nsound = off\nspeed = 50%\n", source);
    ASSERT_EQ(first.problems, std::vector<std::string>{});
    const std::string text = support::settingsText(first.settings);
    const support::SettingsRead again = support::settingsFromText(text, source);
    EXPECT_EQ(again.problems, std::vector<std::string>{}) << text;
    EXPECT_EQ(support::settingsText(again.settings), text);
    EXPECT_EQ(again.settings.speedPercent, 50);
    EXPECT_EQ(keysOf(again, Action::mute), Keys{"KP_0"});
}

class SettingsFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("saucers-settings-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        dir = folder.string();
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }
    std::string write(const std::string& text) {
        const std::string path = dir + "/settings.conf";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string dir;
};

TEST_F(SettingsFileOnDisk, AMissingFileIsSilenceAndAFolderOrAnUnreadableFileOneLine) {
    const support::SettingsRead missing = support::settingsFromFile(dir + "/none.conf");
    EXPECT_EQ(missing.problems, std::vector<std::string>{});
    EXPECT_EQ(keysOf(missing, Action::moveLeft), Keys{"a"});

    const support::SettingsRead folder = support::settingsFromFile(dir);
    EXPECT_EQ(folder.problems,
              std::vector<std::string>{"saucers: " + dir + " is a folder, not a settings file; using the defaults"});
    EXPECT_EQ(keysOf(folder, Action::moveLeft), Keys{"a"});

    const std::string path = write("left = j\n");
    const support::SettingsRead good = support::settingsFromFile(path);
    EXPECT_EQ(keysOf(good, Action::moveLeft), Keys{"j"});
    // Where the file stays readable all the same (root, Windows), there is
    // nothing to see.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    if (!std::ifstream(path)) {
        const support::SettingsRead unreadable = support::settingsFromFile(path);
        EXPECT_EQ(unreadable.problems, std::vector<std::string>{"saucers: " + path +
                                                                " cannot be read (Permission denied); using the defaults"});
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST_F(SettingsFileOnDisk, AHugeFileIsReadOnlyAsFarAsASettingsFileGoes) {
    std::string text = "left = j\n";
    while (text.size() < 200 * 1024) {
        text += "# " + std::string(70, '-') + "\n";
    }
    text += "right = l\n";
    const support::SettingsRead read = support::settingsFromFile(write(text));
    EXPECT_EQ(keysOf(read, Action::moveLeft), Keys{"j"});
    EXPECT_EQ(keysOf(read, Action::moveRight), Keys{"d"});
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("is larger than 64 KiB; what follows is ignored"), std::string::npos);
}

}  // namespace
