#include <gtest/gtest.h>

#include "texts_win.h"
#include "win_test_util.h"

namespace {
HINSTANCE self() { return GetModuleHandleW(nullptr); }
}  // namespace

// Every row of the texts file reaches the string table intact, in all three languages.
TEST(Texts, StringTableHoldsEveryTextOfTheTextsFile) {
    auto texts = test::readTexts(KX_SOURCE_WIN L"\\host\\res\\texts.tsv");
    ASSERT_GT(texts.size(), 30u);
    for (const auto& t : texts)
        for (int language = 1; language <= 3; ++language) {
            std::wstring expected = t.rows[language - 1];
            for (size_t p; (p = expected.find(L"{support}")) != std::wstring::npos;)
                expected.replace(p, 9, KX_SUPPORT_CONTACT);
            EXPECT_EQ(ui::loadText(self(), language, t.n), expected) << "text " << t.n << " language " << language;
        }
}

TEST(Texts, LookupRule) {
    EXPECT_EQ(ui::loadText(self(), 1, 41), L"ID连接错误！");
    EXPECT_EQ(ui::loadText(self(), 2, 19), L"經典黑");
    EXPECT_EQ(ui::loadText(self(), 3, 40), L"Successful connection!");
    EXPECT_EQ(ui::loadText(self(), 1, 25), L"");  // no such text
    for (int language : {0, 4, -1}) EXPECT_EQ(ui::loadText(self(), language, 41), L"");
}
