#include <gtest/gtest.h>

#include "catalog.h"
#include "settings.h"

using namespace kx;

TEST(Catalog, ShippedPluginsKeepTheirRows) {
    struct Case { int index; std::u16string stem, simplified, traditional, english; int icon; };
    for (const Case& c : std::vector<Case>{
             {1, u"morvex", u"基础功能", u"基礎功能", u"BasicTools", 151},
             {4, u"contents", u"目录索引", u"目錄索引", u"Contents", 154},
             {11, u"quellin", u"文本工具", u"文本工具", u"Quellin", 161}}) {
        EXPECT_EQ(catalogIndex(c.stem), c.index);
        EXPECT_EQ(catalogName(0, c.index), c.stem);
        EXPECT_EQ(catalogName(1, c.index), c.simplified);
        EXPECT_EQ(catalogName(2, c.index), c.traditional);
        EXPECT_EQ(catalogName(3, c.index), c.english);
        EXPECT_EQ(catalogIcon(c.index), c.icon);
        EXPECT_EQ(catalogFileName(c.index), c.stem + u".pln");
    }
}

TEST(Catalog, NameClampsTheLanguageAndMissesOutsideTheRows) {
    EXPECT_EQ(catalogName(-3, 4), u"contents");
    EXPECT_EQ(catalogName(9, 4), u"Contents");
    for (int index : {0, -1, 30, 1000}) EXPECT_EQ(catalogName(1, index), u"") << index;
    EXPECT_EQ(catalogName(1, 25), u"");  // an empty row
}

TEST(Catalog, IndexIsExactAndCaseSensitive) {
    for (const char16_t* stem : {u"Contents", u"contents.pln", u" contents", u"", u"nothing"})
        EXPECT_EQ(catalogIndex(stem), 0);
}

TEST(Catalog, RowsOfTheSuite) {
    for (int i = 1; i <= 21; ++i) {
        EXPECT_TRUE(isCatalogPlugin(i)) << i;
        std::u16string_view stem = catalogName(0, i);
        EXPECT_EQ(catalogIndex(stem), i) << "stems are unique";
        for (char16_t c : stem) EXPECT_TRUE(c >= u'a' && c <= u'z') << i;
        for (int language = 1; language <= 3; ++language) EXPECT_FALSE(catalogName(language, i).empty());
    }
    for (int i : {0, 22, 29, 30, -1}) {
        EXPECT_FALSE(isCatalogPlugin(i)) << i;
        EXPECT_EQ(catalogFileName(i), u"");
    }
}

TEST(Catalog, IconsCoverRowsOneToTwentyTwo) {
    EXPECT_EQ(catalogIcon(0), 0);
    EXPECT_EQ(catalogIcon(2), 152);
    EXPECT_EQ(catalogIcon(22), 172);  // empty row, icon id still reserved
    EXPECT_EQ(catalogIcon(23), 0);
    EXPECT_EQ(catalogIcon(-4), 0);
}

TEST(Catalog, SettingsKeepOnlyRowsThatNamePlugins) {
    Settings s;
    s.menu = {4, 11, 1, 0, -2, 25, 44, 21, 4};
    normalizeSettings(s, isCatalogPlugin);
    EXPECT_EQ(s.menu, (std::vector<int>{4, 11, 1, 21}));
}
