#include <string>

#include <gtest/gtest.h>

#include "support/settings.h"

namespace {

using support::Acceleration;

int probes = 0;
Acceleration accelerated() { return ++probes, Acceleration::accelerated; }
Acceleration software() { return ++probes, Acceleration::software; }
Acceleration unknown() { return ++probes, Acceleration::unknown; }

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
        {"ON", software, false, true, true},       {"on ", accelerated, true, true, true},
    };
    for (const auto& c : cases) {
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

TEST(BadSetting, NamesTheVariableTheValueAndTheDefault) {
    const std::string line = support::badSettingLine("SAUCERS_FPS", "fast", "60");
    EXPECT_EQ(line, "saucers: SAUCERS_FPS=fast is not understood; using the default, 60");
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
