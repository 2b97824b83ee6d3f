// What the desktop can tell of its renderer before a window exists: Mesa's
// variables and the X server's extensions.
#include <gtest/gtest.h>

#include "support/x11/renderer_probe.h"

namespace {

using support::Acceleration;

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

}  // namespace
