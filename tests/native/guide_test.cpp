#include <gtest/gtest.h>

#include "guide.h"

using namespace kx;

TEST(Guide, EntriesFollowTheCatalog) {
    auto entries = guideEntries();
    ASSERT_EQ(entries.size(), 19u);
    EXPECT_EQ(entries[0].listText, u"  1 基础功能");
    EXPECT_EQ(entries[3].listText, u"  4 目录索引");
    EXPECT_EQ(entries[10].listText, u"11 文本工具");
    EXPECT_EQ(entries[3].description, u"「目录索引」\r\n");
    EXPECT_EQ(entries[10].description, u"「文本工具」\r\n");
    for (const auto& e : entries) {
        EXPECT_GT(e.listText.size(), 3u);
        EXPECT_EQ(e.description.find(u'\n'), e.description.find(u"\r\n") + 1) << "bare line feed";
    }
}

TEST(Guide, BasicToolsListsTwentyFeatures) {
    std::u16string d = guideEntries()[0].description;
    EXPECT_EQ(d.rfind(u"「基础功能」功能包括：", 0), 0u);
    size_t paragraphs = 0;
    for (size_t p = d.find(u"\r\n\r\n"); p != std::u16string::npos; p = d.find(u"\r\n\r\n", p + 4)) ++paragraphs;
    EXPECT_EQ(paragraphs, 20u);
    EXPECT_NE(d.find(u"\r\n\r\n数据统计：统计文档字数、图片和定位对象数量；\r\n\r\n断开文本："), std::u16string::npos);
    EXPECT_EQ(d.substr(d.size() - 17), u"标注日期：输出不同格式的日期文本；");  // ends with the last item
}

TEST(Guide, PageAddressOfAnEntry) {
    EXPECT_EQ(guidePageAddress(u"https://example.com/guide/", 4), u"https://example.com/guide/4.html");
}

TEST(Guide, ManualPageOfTheSuitesOwnPlugins) {
    struct Case { int entry, language; const char16_t* page; };
    for (Case c : {Case{1, 1, u"manual.html"}, Case{4, 2, u"manual.html"}, Case{11, 3, u"manual-en.html"},
                   Case{1, 0, u"manual.html"},  // a language outside 1..3 reads Chinese
                   Case{2, 1, u""}, Case{19, 3, u""}})  // other plug-ins: the maker's page
        EXPECT_EQ(guideManualPage(c.entry, c.language), c.page) << "entry " << c.entry << ", language " << c.language;
}
