#include "catalog.h"

namespace kx {

namespace {
struct Row {
    std::u16string_view fields[4];  // stem, Simplified, Traditional, English
};

// Rows other than 1, 4 and 11 name plug-ins of the suite that this package does not ship;
// they keep the indices free and give a known stem a name when its file is installed. Each
// row's icon (bitmap 150 + row) pictures its plug-in's work.
constexpr Row kRows[kCatalogRows] = {
    {},
    {u"morvex", u"基础功能", u"基礎功能", u"BasicTools"},
    {u"tablex", u"表格工具", u"表格工具", u"TableTools"},
    {u"imagery", u"图片工具", u"圖片工具", u"ImageTools"},
    {u"contents", u"目录索引", u"目錄索引", u"Contents"},
    {u"stylist", u"样式管理", u"樣式管理", u"StyleManager"},
    {u"columns", u"分栏排版", u"分欄排版", u"Columns"},
    {u"indenter", u"缩进工具", u"縮進工具", u"Indents"},
    {u"tracking", u"字距调整", u"字距調整", u"Tracking"},
    {u"gridkit", u"网格工具", u"網格工具", u"GridTools"},
    {u"docket", u"文档工具", u"文檔工具", u"DocTools"},
    {u"quellin", u"文本工具", u"文本工具", u"Quellin"},
    {u"heading", u"标题工具", u"標題工具", u"Headings"},
    {u"bookmark", u"书签工具", u"書籤工具", u"Bookmarks"},
    {u"tagger", u"标签工具", u"標籤工具", u"Tags"},
    {u"objects", u"对象工具", u"對象工具", u"ObjectTools"},
    {u"swatch", u"色板工具", u"色板工具", u"Swatches"},
    {u"cropper", u"裁切工具", u"裁切工具", u"CropTools"},
    {u"punctual", u"标点工具", u"標點工具", u"Punctuation"},
    {u"superior", u"角标工具", u"角標工具", u"Superscripts"},
    {u"calendar", u"日历排版", u"日曆排版", u"Calendar"},
    {u"barcode", u"条码生成", u"條碼生成", u"Barcode"},
};

constexpr int kFirstIcon = 150;
constexpr int kLastIconRow = 22;

bool inCatalog(int index) { return index >= 1 && index < kCatalogRows; }
}  // namespace

std::u16string_view catalogName(int language, int index) {
    if (!inCatalog(index)) return {};
    int field = language < 0 ? 0 : language > 3 ? 3 : language;
    return kRows[index].fields[field];
}

int catalogIndex(std::u16string_view stem) {
    if (stem.empty()) return 0;
    for (int i = 1; i < kCatalogRows; ++i)
        if (kRows[i].fields[0] == stem) return i;
    return 0;
}

int catalogIcon(int index) { return index >= 1 && index <= kLastIconRow ? kFirstIcon + index : 0; }

bool isCatalogPlugin(int index) { return inCatalog(index) && !kRows[index].fields[0].empty(); }

std::u16string catalogFileName(int index) {
    if (!isCatalogPlugin(index)) return {};
    return std::u16string(kRows[index].fields[0]) + u".pln";
}

}  // namespace kx
