#include <gtest/gtest.h>

#include "settings_win.h"
#include "win_test_util.h"

using namespace kx;


TEST(SettingsFile, MissingFileGivesDefaults) {
    std::wstring ini = test::freshFolder(L"settings-missing") + L"Kestrix.ini";
    Settings s = loadSettings(ini);
    EXPECT_EQ(s.version, 0);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.skin, 0);
    EXPECT_EQ(s.sound, 1);
    EXPECT_EQ(s.upgrade, 1);
    EXPECT_TRUE(s.menu.empty());
}

TEST(SettingsFile, ReadsWhatTheFileHolds) {
    std::wstring ini = test::freshFolder(L"settings-read") + L"Kestrix.ini";
    test::writeFile(ini,
                    "[other]\r\nmul=2\r\n"
                    "[main]\r\nver=abc\r\nmul=3\r\nSKIN=-2\r\nupgrade=\r\nmenu=4||11\r\n");
    Settings s = loadSettings(ini);
    EXPECT_EQ(s.version, 0);
    EXPECT_EQ(s.language, 3);
    EXPECT_EQ(s.skin, 0);
    EXPECT_EQ(s.sound, 1);    // missing: default
    EXPECT_EQ(s.upgrade, 0);  // present but empty
    EXPECT_EQ(s.menu, (std::vector<int>{4, 11}));
}

TEST(SettingsFile, LongMenuIsCutByTheRead) {
    std::wstring ini = test::freshFolder(L"settings-long") + L"Kestrix.ini";
    std::string menu;
    while (menu.size() < 252) menu += "1|";
    test::writeFile(ini, "[main]\r\nmenu=" + menu + "2345|6|\r\n");
    std::vector<int> read = loadSettings(ini).menu;
    ASSERT_EQ(read.size(), 127u);
    EXPECT_EQ(read.back(), 234);
}

TEST(SettingsFile, SaveWritesAllSixKeys) {
    std::wstring ini = test::freshFolder(L"settings-save") + L"Kestrix.ini";
    Settings s;
    s.version = 7;
    s.language = 2;
    s.menu = {1, 4, 11};
    saveSettings(ini, s);
    EXPECT_EQ(test::mainValues(ini), (std::vector<std::wstring>{L"7", L"2", L"0", L"1", L"1", L"1|4|11|"}));

    s.menu.clear();
    saveSettings(ini, s);
    EXPECT_EQ(test::profileValue(ini, L"menu"), L"");
    Settings back = loadSettings(ini);
    EXPECT_EQ(back.version, 7);
    EXPECT_TRUE(back.menu.empty());
}

TEST(SettingsFile, PathIsBesideTheProgram) {
    std::wstring path = settingsPath(nullptr);
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring folder(exe);
    folder.resize(folder.rfind(L'\\') + 1);
    EXPECT_EQ(path, folder + L"Kestrix.ini");
}
