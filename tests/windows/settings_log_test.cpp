// The player's settings on Windows: found through a wide %APPDATA%, here a
// folder named outside the ANSI code page, with what the file's lines came
// to kept in saucers.log beside it while there is something to say.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/platform.h"

namespace {

void writeFile(const std::wstring& path, const std::string& text) {
    std::FILE* file = _wfopen(path.c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

std::string readFile(const std::wstring& path) {
    std::string text;
    if (std::FILE* file = _wfopen(path.c_str(), L"rb")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            text.append(buffer, got);
        }
        std::fclose(file);
    }
    return text;
}

// %APPDATA% in a folder of its own, taken away after.
class WindowsSettings : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        appData = std::wstring(temp) + L"saucers-\u0418\u0433\u043e\u0440\u044c-\u5c71\u7530-" +
                  std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64());
        saucers = appData + L"\\saucers";
        ASSERT_TRUE(CreateDirectoryW(appData.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW(saucers.c_str(), nullptr));
        ASSERT_EQ(_wputenv_s(L"APPDATA", appData.c_str()), 0);
    }
    void TearDown() override {
        DeleteFileW((saucers + L"\\settings.conf").c_str());
        DeleteFileW((saucers + L"\\saucers.log").c_str());
        RemoveDirectoryW(saucers.c_str());
        RemoveDirectoryW(appData.c_str());
    }
    std::wstring appData;
    std::wstring saucers;
};

TEST_F(WindowsSettings, AreFoundUnderAnyUserNameAndWhatIsIgnoredIsKeptInSaucersLog) {
    const std::wstring log = saucers + L"\\saucers.log";
    writeFile(saucers + L"\\settings.conf", "left = j\nlefty = q\nspeed = 60\n");
    const support::SettingsRead read = support::readPlayerSettings();
    EXPECT_EQ(read.settings.keys.keys[static_cast<int>(support::Action::moveLeft)], std::vector<std::string>{"j"});
    EXPECT_EQ(read.note, "settings.conf: 2 lines ignored; see saucers.log");
    ASSERT_EQ(read.problems.size(), 2u);
    EXPECT_NE(read.problems[0].find("\\saucers-\xd0\x98\xd0\xb3\xd0\xbe\xd1\x80\xd1\x8c-\xe5\xb1\xb1\xe7\x94\xb0-"),
              std::string::npos)
        << read.problems[0];
    EXPECT_EQ(readFile(log), read.problems[0] + "\r\n" + read.problems[1] + "\r\n");

    // Put right, the file leaves no log behind to tell of it.
    writeFile(saucers + L"\\settings.conf", "left = j\n");
    const support::SettingsRead fixed = support::readPlayerSettings();
    EXPECT_EQ(fixed.problems, std::vector<std::string>{});
    EXPECT_EQ(fixed.note, "");
    EXPECT_EQ(GetFileAttributesW(log.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
