#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "support/controls/controls.h"
#include "support/native/native.h"

namespace {

using namespace std::string_literals;
using support::Action;

// A label for the messages only: settingsFromText gets its text from the caller, and the tests
// using this name do not open it.
const std::string source = "/home/p/.config/saucers/settings.conf";

// The action's number is the index into the key table. The list is returned as a copy, so it stays
// valid after `read` is gone.
std::vector<std::string> keysOf(const support::SettingsRead& read, Action action) {
    return read.settings.keys.keys[static_cast<int>(action)];
}

// Builds the whole expected message, so the tests compare complete lines, with source, line number
// and ending, and not just the reason.
std::string problem(int line, const std::string& what) {
    return "saucers: " + source + ":" + std::to_string(line) + ": " + what + "; the line is ignored";
}

using Keys = std::vector<std::string>;

// A line replaces the action's default keys, and actions not mentioned keep theirs: moveRight
// stays "d" and mute stays "m". The text also mixes in spaces around names and values, a comment
// after a value, a blank line, a Windows line ending and capitals in "Pause" and "OFF", none of
// which may cause a problem.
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
        {"left = j\0k"s, "a NUL character in the line"},
        {"\0"s, "a NUL character in the line"},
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

// A key clashes with the other lines of the file first and with defaults only at the end. That
// lets "left = d" and "right = a" change places, though each key is the other action's default.
// "fire = d" alone is refused, since moveRight still has "d". Two lines for one action add up, as
// "j" and "u" do.
TEST(SettingsFile, KeysCanChangePlacesAndAKeyBoundTwiceKeepsItsFirstAction) {
    struct Case {
        const char* text;
        // Empty in the last row: moveRight has taken "a", the default of moveLeft, and the line
        // for moveLeft was refused, so no key is left to give back. The refused line is the one
        // problem reported.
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

// Checks that settingsText writes what settingsFromText accepts. The input uses forms that need
// not be written back alike, such as "50%", so the comparison is between the first writing and the
// second, not with the input.
TEST(SettingsFile, WrittenSettingsReadBackTheSame) {
    support::SettingsRead first =
        support::settingsFromText("left = j, a\nfire = k\nmute = KP_0\nsound = off\nspeed = 50%\n", source);
    // Stops here on a problem, since a refused line would fall back to defaults and the rest would
    // compare the wrong settings.
    ASSERT_EQ(first.problems, std::vector<std::string>{});
    const std::string text = support::settingsText(first.settings);
    const support::SettingsRead again = support::settingsFromText(text, source);
    EXPECT_EQ(again.problems, std::vector<std::string>{}) << text;
    EXPECT_EQ(support::settingsText(again.settings), text);
    EXPECT_EQ(again.settings.speedPercent, 50);
    EXPECT_EQ(keysOf(again, Action::mute), Keys{"KP_0"});
}

TEST(SettingsFile, PastTwentyLinesNotUnderstoodOneLineCountsTheRest) {
    struct Case {
        int bad;
        std::size_t lines;
        std::string last;
    } cases[] = {
        {20, 20, problem(21, "\"x\" is not of the form name = value")},
        {21, 21, "saucers: " + source + ": 1 more line not understood is ignored"},
        {100000, 21, "saucers: " + source + ": 99980 more lines not understood are ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        std::string text = "left = j\n";
        for (int i = 0; i < c.bad; ++i) {
            text += "x\n";
        }
        const support::SettingsRead read = support::settingsFromText(text + "right = l\n", source);
        ASSERT_EQ(read.problems.size(), c.lines);
        EXPECT_EQ(read.problems.front(), problem(2, "\"x\" is not of the form name = value"));
        EXPECT_EQ(read.problems.back(), c.last);
        EXPECT_EQ(read.ignoredLines, c.bad);
        EXPECT_EQ(keysOf(read, Action::moveLeft), Keys{"j"});
        EXPECT_EQ(keysOf(read, Action::moveRight), Keys{"l"});
    }
}

// As Windows' editors and shells write "left = j" and a comment in Cyrillic
// and CJK (and a character past the BMP) over two lines.
std::string utf16(const std::u16string& text, bool bigEndian, bool marked) {
    std::string bytes;
    for (const char16_t unit : (marked ? u"\ufeff" : u"") + text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xff);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(SettingsFile, ABomAndUtf16EitherWayRoundReadAsTheTextTheyAre) {
    const std::u16string text = u"left = j\r\n# \u0418\u0433\u043e\u0440\u044c \u5c71\u7530 \U0001F47E\r\nfire = k\r\n";
    const std::string utf8 = "left = j\r\n# \xd0\x98\xd0\xb3\xd0\xbe\xd1\x80\xd1\x8c \xe5\xb1\xb1\xe7\x94\xb0 "
                             "\xf0\x9f\x91\xbe\r\nfire = k\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with a BOM", "\xef\xbb\xbf" + utf8},
        {"UTF-16 LE with a BOM", utf16(text, false, true)},
        {"UTF-16 BE with a BOM", utf16(text, true, true)},
        {"UTF-16 LE", utf16(text, false, false)},
        {"UTF-16 BE", utf16(text, true, false)},
        {"UTF-16 LE of one line, no end", utf16(u"left=j", false, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const support::SettingsRead read = support::settingsFromFileBytes(c.bytes, source);
        EXPECT_EQ(read.problems, std::vector<std::string>{});
        EXPECT_EQ(keysOf(read, Action::moveLeft), Keys{"j"});
    }
    EXPECT_EQ(support::textOfFile(utf16(text, false, true)), utf8);
    EXPECT_EQ(support::textOfFile(utf16(text, true, false)), utf8);
    // A surrogate without its other half is no text; the lines around it are.
    const support::SettingsRead lone =
        support::settingsFromFileBytes(utf16(u"left = j\nfire = \xd800\nright = l\n", false, true), source);
    EXPECT_EQ(lone.problems, std::vector<std::string>{problem(2, "not UTF-8 text")});
    EXPECT_EQ(keysOf(lone, Action::moveRight), Keys{"l"});
    // A NUL in UTF-8 text is one bad line, not UTF-16.
    const support::SettingsRead nul =
        support::settingsFromFileBytes("left = j\nfire = \0k\nright = l\n"s, source);
    EXPECT_EQ(nul.problems, std::vector<std::string>{problem(2, "a NUL character in the line")});
    EXPECT_EQ(keysOf(nul, Action::moveLeft), Keys{"j"});
    EXPECT_EQ(keysOf(nul, Action::fire), Keys{"space"});
}

TEST(SettingsFile, AFileIsReadToExactly64KiBAndALineTheEndCutsIsLeftOut) {
    const std::string last = "left = j, k";
    const auto endingWith = [](const std::string& line, std::size_t size) {
        std::string text;
        while (size - line.size() - text.size() > 82) {
            text += "# " + std::string(77, '-') + "\n";
        }
        text += "#" + std::string(size - line.size() - text.size() - 2, ' ') + "\n";
        return text + line;
    };
    const std::string exact = endingWith(last, support::largestSettingsFile);
    ASSERT_EQ(exact.size(), 64u * 1024u);
    const support::SettingsRead whole = support::settingsFromFileBytes(exact, source);
    EXPECT_EQ(whole.problems, std::vector<std::string>{});
    EXPECT_EQ(keysOf(whole, Action::moveLeft), (Keys{"j", "k"}));
    EXPECT_EQ(whole.note, "");
    // One byte more, as far as a reading asks for: the cut falls after
    // "left = j", which is left out rather than read as a binding of j alone.
    const support::SettingsRead cut =
        support::settingsFromFileBytes(endingWith(last, support::largestSettingsFile + 3) + "\n", source);
    EXPECT_EQ(keysOf(cut, Action::moveLeft), Keys{"a"});
    EXPECT_EQ(cut.problems,
              std::vector<std::string>{"saucers: " + source + " is larger than 64 KiB; what follows is ignored"});
    EXPECT_EQ(cut.note, "settings.conf: read up to 64 KiB");
}

TEST(SettingsFile, TheNoteSaysInAFewWordsWhatTheProblemsComeTo) {
    const struct {
        std::string bytes;
        const char* note;
    } cases[] = {
        {"left = j\n", ""},
        {"lefty = j\n", "settings.conf: 1 line ignored"},
        {"lefty = j\nfire = a\nspeed = 60\n", "settings.conf: 3 lines ignored"},
        {"lefty = j\n" + std::string(support::largestSettingsFile, '\n'), "settings.conf: 1 line ignored, read up to 64 KiB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(support::settingsFromFileBytes(c.bytes, source).note, c.note) << c.bytes.substr(0, 40);
    }
    const support::SettingsRead unread = support::settingsNotRead(source, "is a FIFO, not a settings file");
    EXPECT_EQ(unread.note, "settings.conf not read");
    EXPECT_EQ(unread.problems,
              std::vector<std::string>{"saucers: " + source + " is a FIFO, not a settings file; using the defaults"});
    EXPECT_EQ(support::settingsNotRead("C:\\users\\p\\saucers\\settings.conf", "is a device").note,
              "settings.conf not read");
}

// Gives each test a folder of its own under the system's temporary one and removes it with its
// contents afterwards.
class SettingsFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test processes running at the same time out of each other's
        // folders.
        const auto folder = std::filesystem::temp_directory_path() /
                            ("saucers-settings-" + std::to_string(std::random_device{}()));
        // create_directory returns false for a folder that already exists, so a clash of names
        // fails the test. `dir` is set only after this, so TearDown does not delete a folder that
        // belongs to another run.
        ASSERT_TRUE(std::filesystem::create_directory(folder));
        dir = folder.string();
    }
    void TearDown() override {
        // With an error_code, remove_all reports failure without throwing, so a cleanup that does
        // not succeed does not fail the test.
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }
    std::string write(const std::string& text) {
        const std::string path = dir + "/settings.conf";
        // Binary mode keeps "\n" as one byte on Windows too. The stream is a temporary, closed at
        // the end of this statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string dir;
};

TEST_F(SettingsFileOnDisk, AMissingFileIsSilenceAndAFolderOrAnUnreadableFileOneLine) {
    // A player without a settings file is the ordinary case, so it gives the defaults and no
    // message.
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
    // Tries the file itself rather than the permission bits, since those do not bind every user or
    // system.
    if (!std::ifstream(path)) {
        const support::SettingsRead unreadable = support::settingsFromFile(path);
        EXPECT_EQ(unreadable.problems, std::vector<std::string>{"saucers: " + path +
                                                                " cannot be read (Permission denied); using the defaults"});
    }
    // Gives the permissions back so that TearDown can delete the file where a read-only one
    // resists it. The checks above are EXPECTs, which do not return early, so a failure among them
    // still reaches this line.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// One setting stands before the 64 KiB limit and one far beyond it. The first must apply and the
// second must not, so moveRight keeps its default "d".
TEST_F(SettingsFileOnDisk, AHugeFileIsReadOnlyAsFarAsASettingsFileGoes) {
    std::string text = "left = j\n";
    // The filler is comment lines of 73 characters, so wherever the text is cut among them, the
    // piece left over is still a comment and adds no problem of its own.
    while (text.size() < 200 * 1024) {
        text += "# " + std::string(70, '-') + "\n";
    }
    text += "right = l\n";
    const support::SettingsRead read = support::settingsFromFile(write(text));
    EXPECT_EQ(keysOf(read, Action::moveLeft), Keys{"j"});
    EXPECT_EQ(keysOf(read, Action::moveRight), Keys{"d"});
    // An ASSERT, because the next line reads the first entry and would run past the end of an
    // empty list.
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("is larger than 64 KiB; what follows is ignored"), std::string::npos);
}

TEST_F(SettingsFileOnDisk, AFileWithABomOrInUtf16IsReadAsItsText) {
    for (const std::string& bytes : {"\xef\xbb\xbfleft = j\r\n" + std::string("fire = k\r\n"),
                                     utf16(u"left = j\r\nfire = k\r\n", false, true),
                                     utf16(u"left = j\r\nfire = k\r\n", true, false)}) {
        const support::SettingsRead read = support::settingsFromFile(write(bytes));
        EXPECT_EQ(read.problems, std::vector<std::string>{});
        EXPECT_EQ(keysOf(read, Action::moveLeft), Keys{"j"});
        EXPECT_EQ(keysOf(read, Action::fire), Keys{"k"});
    }
}

#ifndef _WIN32
TEST_F(SettingsFileOnDisk, AFifoOrADeviceIsNeitherReadNorWaitedOn) {
    const std::string fifo = dir + "/settings.conf";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::promise<support::SettingsRead> reading;
    std::future<support::SettingsRead> read = reading.get_future();
    std::thread([&reading, fifo] { reading.set_value(support::settingsFromFile(fifo)); }).detach();
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // A writer that comes and goes lets the reading end, and the test.
        close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        read.wait();
        FAIL() << "the reading waited for a writer to the FIFO";
    }
    EXPECT_EQ(read.get().problems,
              std::vector<std::string>{"saucers: " + fifo + " is a FIFO, not a settings file; using the defaults"});
    const support::SettingsRead zeros = support::settingsFromFile("/dev/zero");
    EXPECT_EQ(zeros.problems,
              std::vector<std::string>{"saucers: /dev/zero is a device, not a settings file; using the defaults"});
    EXPECT_EQ(zeros.note, "zero not read");
}
#endif

}  // namespace
