#include <string>

#include <gtest/gtest.h>

#include "support/desktop/renderer_probe.h"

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

TEST(RendererHints, SayTheRendererIsSoftwareOnlyWhereMesaCanDoNothingElse) {
    struct Case {
        const char* alwaysSoftware;
        const char* alwaysIndirect;
        bool dri;
        bool vendorGlx;
        Acceleration expected;
    } cases[] = {
        {nullptr, nullptr, false, false, Acceleration::software},  // Xvfb, remote X
        {nullptr, nullptr, true, false, Acceleration::unknown},    // a desktop: ask GLX
        {"1", nullptr, true, false, Acceleration::software},
        {"true", nullptr, true, false, Acceleration::software},
        {"YES", nullptr, true, false, Acceleration::software},
        {"y", nullptr, true, false, Acceleration::software},
        {"0", nullptr, true, false, Acceleration::unknown},
        {"false", nullptr, true, false, Acceleration::unknown},
        {"", nullptr, true, false, Acceleration::unknown},
        {"maybe", nullptr, true, false, Acceleration::unknown},
        {"0", nullptr, false, false, Acceleration::software},
        // Indirect rendering draws on the server's renderer.
        {nullptr, "1", false, false, Acceleration::unknown},
        {"1", "true", true, false, Acceleration::unknown},
        {nullptr, "0", false, false, Acceleration::software},
        // A vendor's GLX renders directly without DRI and ignores Mesa's variables.
        {nullptr, nullptr, false, true, Acceleration::unknown},
        {"1", nullptr, false, true, Acceleration::unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "LIBGL_ALWAYS_SOFTWARE=" << (c.alwaysSoftware ? c.alwaysSoftware : "(unset)")
                                        << " LIBGL_ALWAYS_INDIRECT=" << (c.alwaysIndirect ? c.alwaysIndirect : "(unset)")
                                        << " dri " << c.dri << " vendor GLX " << c.vendorGlx);
        EXPECT_EQ(support::accelerationFromHints({c.alwaysSoftware, c.alwaysIndirect, c.dri, c.vendorGlx}), c.expected);
    }
}

TEST(BadSetting, NamesTheVariableTheValueAndTheDefault) {
    const std::string line = support::badSettingLine("SAUCERS_FPS", "fast", "60");
    EXPECT_EQ(line, "saucers: SAUCERS_FPS=fast is not understood; using the default, 60");
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
