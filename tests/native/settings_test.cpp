#include <gtest/gtest.h>

#include <map>

#include "settings.h"

using namespace kx;

namespace {
Settings readFrom(const std::map<std::u16string, std::u16string>& file) {
    return readSettings([&](std::u16string_view key) -> std::optional<std::u16string> {
        auto it = file.find(std::u16string(key));
        if (it == file.end()) return std::nullopt;
        return it->second;
    });
}
}  // namespace

TEST(Settings, MissingFileGivesDefaults) {
    Settings s = readFrom({});
    EXPECT_EQ(s.version, 0);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.skin, 0);
    EXPECT_EQ(s.sound, 1);
    EXPECT_EQ(s.upgrade, 1);
    EXPECT_TRUE(s.menu.empty());
}

TEST(Settings, IntegerValues) {
    struct Case { std::u16string text; int value; };
    for (const Case& c : std::vector<Case>{
             {u"3", 3}, {u"12abc", 12}, {u"  7", 7}, {u"abc", 0}, {u"", 0},
             {u"-5", 0}, {u"+5", 0}, {u"99999999999", 2147483647}}) {
        EXPECT_EQ(parseProfileInt(c.text), c.value);
        EXPECT_EQ(readFrom({{u"mul", c.text}}).language, c.value);
    }
}

TEST(Settings, MenuPieces) {
    struct Case { std::u16string text; std::vector<int> menu; };
    for (const Case& c : std::vector<Case>{
             {u"4|11|1|", {4, 11, 1}},
             {u"4||11", {4, 11}},
             {u"", {}},
             {u"|||", {}},
             {u" 4| -2|+3|x|7y", {4, -2, 3, 0, 7}}}) {
        EXPECT_EQ(parseMenu(c.text), c.menu);
    }
}

TEST(Settings, MenuTextIsCutAt255Characters) {
    std::u16string text;
    while (text.size() < 252) text += u"1|";  // 252 characters, then a piece across the cut
    text += u"2345|6|";
    std::vector<int> menu = parseMenu(text);
    ASSERT_EQ(menu.size(), 127u);
    EXPECT_EQ(menu.back(), 234);  // "2345" loses its last digit, "6" is gone
}

TEST(Settings, SaveWritesAllKeysInOrder) {
    Settings s;
    s.version = 5;
    s.language = 3;
    s.skin = 2;
    s.sound = 0;
    s.upgrade = 0;
    s.menu = {1, 4, 11};
    auto pairs = formatSettings(s);
    std::vector<std::pair<std::u16string, std::u16string>> expected = {
        {u"ver", u"5"}, {u"mul", u"3"}, {u"skin", u"2"}, {u"sound", u"0"}, {u"upgrade", u"0"}, {u"menu", u"1|4|11|"}};
    EXPECT_EQ(pairs, expected);
    s.menu.clear();
    EXPECT_EQ(formatSettings(s).back().second, u"");
}

TEST(Settings, SaveThenReadRoundTrips) {
    Settings s;
    s.version = 19;
    s.menu = {11, 4};
    std::map<std::u16string, std::u16string> file;
    for (auto& [k, v] : formatSettings(s)) file[k] = v;
    Settings back = readFrom(file);
    EXPECT_EQ(back.version, 19);
    EXPECT_EQ(back.menu, s.menu);
}

TEST(Settings, ValuesTheProgramNeverWritesAreMadeSafe) {
    Settings s = readFrom({{u"ver", u"20"}, {u"skin", u"4"}, {u"mul", u"7"},
                           {u"menu", u"4|0|-3|30|4|2|11|"}});
    normalizeSettings(s, [](int row) { return row == 1 || row == 4 || row == 11; });
    EXPECT_EQ(s.version, 0);
    EXPECT_EQ(s.skin, 0);
    EXPECT_EQ(s.language, 7);  // kept: texts come out empty
    EXPECT_EQ(s.menu, (std::vector<int>{4, 11}));
}
