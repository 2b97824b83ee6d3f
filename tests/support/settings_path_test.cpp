#include <gtest/gtest.h>

#include "support/x11/settings_path.h"

namespace {

TEST(SettingsPath, FollowsXdgConfigHomeElseTheHomesConfigFolder) {
    struct Case {
        // Null is unset, and an empty or relative value is passed over in the same way, in favour
        // of .config under the home folder. An absolute one is enough even without a home.
        const char* configHome;
        const char* home;
        // Empty when neither value gives a folder, so a caller has to expect having no path at
        // all.
        const char* path;
    } cases[] = {
        {"/x/conf", "/home/p", "/x/conf/saucers/settings.conf"},
        {nullptr, "/home/p", "/home/p/.config/saucers/settings.conf"},
        {"", "/home/p", "/home/p/.config/saucers/settings.conf"},
        {"relative/conf", "/home/p", "/home/p/.config/saucers/settings.conf"},
        {"/x/conf", nullptr, "/x/conf/saucers/settings.conf"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(support::settingsFilePath(c.configHome, c.home), c.path)
            << (c.configHome ? c.configHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
