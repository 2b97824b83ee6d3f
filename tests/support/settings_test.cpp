#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "support/controls/controls.h"

namespace {

using support::Acceleration;

int probes = 0;
Acceleration accelerated() { return ++probes, Acceleration::accelerated; }
Acceleration software() { return ++probes, Acceleration::software; }
Acceleration unknown() { return ++probes, Acceleration::unknown; }

// "on" and "off" decide without asking. Otherwise the probe does, and only a software renderer
// turns multisampling off: `unknown` is treated like `accelerated`. "fast" is marked malformed and
// still probes, so with software it gives false and with the other two true.
TEST(MultisampleSetting, TheOverrideDecidesAndOtherwiseTheRendererDoes) {
    struct Case {
        const char* setting;
        Acceleration (*probe)();
        bool multisample;
        bool malformed;
        bool probed;
    } cases[] = {
        {nullptr, accelerated, true, false, true}, {nullptr, software, false, false, true},
        {nullptr, unknown, true, false, true},     {"", software, false, false, true},
        {"", accelerated, true, false, true},      {"on", software, true, false, false},
        {"on", accelerated, true, false, false},   {"off", accelerated, false, false, false},
        {"off", software, false, false, false},    {"fast", software, false, true, true},
        {"fast", accelerated, true, true, true},   {"fast", unknown, true, true, true},
        {"ON", software, true, false, false},      {" on ", software, true, false, false},
        {"yes", software, true, false, false},     {"0", accelerated, false, false, false},
        {"  ", software, false, false, true},      {"o n", accelerated, true, true, true},
    };
    for (const auto& c : cases) {
        // The probes are plain functions, so comparing their addresses is enough to name the one
        // in use.
        SCOPED_TRACE(testing::Message() << (c.setting ? c.setting : "(unset)") << ", probe "
                                        << (c.probe == accelerated ? "accelerated" : c.probe == software ? "software" : "unknown"));
        probes = 0;
        const support::MultisampleChoice choice = support::chooseMultisampling(c.setting, c.probe);
        EXPECT_EQ(choice.multisample, c.multisample);
        EXPECT_EQ(choice.malformed, c.malformed);
        // Asking the renderer opens a display connection; the override spares it.
        EXPECT_EQ(probes, c.probed ? 1 : 0);
    }
}

// After spaces, tabs and line ends are trimmed, the whole word must match: "true\n" is on, but "o
// n" is malformed. Short forms and other spellings of a number are refused too, such as "y", "00"
// and "01".
TEST(SwitchSetting, TakesTheSameWordsInAnyCaseWithSpacesAround) {
    using support::Switch;
    struct Case {
        const char* setting;
        Switch expected;
    } cases[] = {
        {nullptr, Switch::unset},   {"", Switch::unset},         {" \t ", Switch::unset},
        {"1", Switch::on},          {"on", Switch::on},          {"yes", Switch::on},
        {"true", Switch::on},       {"ON", Switch::on},          {"Yes", Switch::on},
        {"tRuE", Switch::on},       {" on", Switch::on},         {"true\n", Switch::on},
        {"0", Switch::off},         {"off", Switch::off},        {"no", Switch::off},
        {"false", Switch::off},     {"OFF", Switch::off},        {"No", Switch::off},
        {"FALSE", Switch::off},     {"\toff  ", Switch::off},    {"2", Switch::malformed},
        {"y", Switch::malformed},   {"n", Switch::malformed},    {"onn", Switch::malformed},
        {"o n", Switch::malformed}, {"00", Switch::malformed},   {"01", Switch::malformed},
        {"-1", Switch::malformed},  {"yes!", Switch::malformed}, {"enable", Switch::malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        EXPECT_EQ(support::switchFrom(c.setting), c.expected);
    }
}

// The value is shown without the spaces around it, so "  loud " appears as loud.
TEST(BadSetting, NamesTheVariableTheValueAndTheDefault) {
    EXPECT_EQ(support::badSettingLine("SAUCERS_FPS", "fast", "60"),
              "saucers: SAUCERS_FPS=fast is not understood; using the default, 60");
    EXPECT_EQ(support::badSettingLine("SAUCERS_SOUND", "  loud ", "on"),
              "saucers: SAUCERS_SOUND=loud is not understood; using the default, on");
}

// The value may be anything the environment holds, so the message shows at most 40 characters of
// it, adding "..." when some were cut, and writes control characters as escapes. Exactly 40
// characters are shown whole; a 41st brings the dots.
TEST(BadSetting, StaysOneShortLineWhateverTheValue) {
    const std::string prefix = "saucers: SAUCERS_SOUND=";
    const std::string suffix = " is not understood; using the default, on";
    // The parentheses matter: with braces, 40 and 'x' would be taken as two characters, not as a
    // count and a letter.
    const std::string forty(40, 'x');
    struct Case {
        std::string value;
        std::string shown;
    } cases[] = {
        {forty, forty},
        {forty + "y", forty + "..."},
        {std::string(100000, 'x'), forty + "..."},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"bell\a\x7f", "bell\\x07\\x7f"},
        // Cut between characters, not inside one: each "é" is two bytes.
        {std::string(39, 'x') + "\xc3\xa9\xc3\xa9", std::string(39, 'x') + "\xc3\xa9..."},
    };
    for (const auto& c : cases) {
        // Shortened so that a failure on the row of 100000 characters does not fill the output.
        SCOPED_TRACE(c.value.substr(0, 60));
        EXPECT_EQ(support::badSettingLine("SAUCERS_SOUND", c.value.c_str(), "on"), prefix + c.shown + suffix);
    }
}

}  // namespace

namespace {

// A percent sign may follow the number, with or without a space. The digits must be exactly 100,
// 75 or 50: "050" is refused although it is worth 50, and so is "7 5". Whatever is refused gives
// 100 and sets the flag, which tells it apart from a missing setting that gives 100 as well.
TEST(SpeedSetting, IsFullHalfOrThreeQuarters) {
    struct Case {
        const char* setting;
        int speed;
        bool malformed;
    } cases[] = {
        {nullptr, 100, false}, {"", 100, false},     {"  ", 100, false},   {"100", 100, false},
        {"75", 75, false},     {" 50 ", 50, false},  {"50%", 50, false},   {"75 %", 75, false},
        {"60", 100, true},     {"0", 100, true},     {"half", 100, true},  {"-50", 100, true},
        {"050", 100, true},    {"50%%", 100, true},  {"%", 100, true},     {"7 5", 100, true},
    };
    for (const Case& c : cases) {
        // Made new for each row, so a true left by one row cannot pass for the answer of the next.
        bool malformed = false;
        EXPECT_EQ(support::speedFrom(c.setting, &malformed), c.speed) << (c.setting ? c.setting : "(unset)");
        EXPECT_EQ(malformed, c.malformed) << (c.setting ? c.setting : "(unset)");
    }
}

}  // namespace

namespace {

#ifdef _WIN32
int copyOf(int fd) { return _dup(fd); }
void putBack(int copy, int fd) {
    _dup2(copy, fd);
    _close(copy);
}
#else
int copyOf(int fd) { return dup(fd); }
void putBack(int copy, int fd) {
    dup2(copy, fd);
    close(copy);
}
#endif

// Two threads at once, as the settings' lines and the sound's thread at a
// start, on an unbuffered stderr as Windows' is made: no line lands inside
// another.
TEST(SaidLines, StayWholeWhileAnotherThreadWrites) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("saucers-lines-" + std::to_string(std::rand()))).string();
    std::fflush(stderr);
    const int kept = copyOf(2);
    ASSERT_NE(std::freopen(path.c_str(), "w", stderr), nullptr);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    const std::string ours = "saucers: /home/p/.config/saucers/settings.conf:12: \"x\" is not of the form name = value";
    const char* sound = "saucers: no sound device; sound is off\n";
    constexpr int each = 300;
    std::thread other([sound] {
        for (int i = 0; i < each; ++i) {
            std::fputs(sound, stderr);
        }
    });
    for (int i = 0; i < each; ++i) {
        support::sayLine(ours);
    }
    other.join();
    std::fflush(stderr);
    putBack(kept, 2);
    std::ifstream written(path);
    int lines = 0;
    for (std::string line; std::getline(written, line); ++lines) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        ASSERT_TRUE(line == ours || line + "\n" == sound) << "line " << lines << ": " << line;
    }
    EXPECT_EQ(lines, 2 * each);
    written.close();
    std::filesystem::remove(path);
}

}  // namespace
