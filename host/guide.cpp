#include "guide.h"

#include "catalog.h"

namespace kx {

namespace {
constexpr char16_t kLineBreak[] = u"\r\n";

// The feature list of the basic-tools plug-in, one item a paragraph.
constexpr std::u16string_view kBasicToolsItems[] = {
    u"数据统计：统计文档字数、图片和定位对象数量；", u"断开文本：断开链接文本；",
    u"导入多页PDF：页面内容可以设置偏移和缩放参数；", u"添加水印：水印可密码保护；",
    u"裁切标记：生成对象裁切线；",                   u"自动编码：流水码工具；",
    u"内容偏移：微调内容的偏移量；",                 u"字体打包：中文字体打包工具；",
    u"清粘贴板：一键清除页面外全部对象；",           u"适应页面：对齐页面框并续排；",
    u"文转轮廓：文本转轮廓；",                       u"自动存盘：挽回损坏文档数据；",
    u"批量导出：多文档导出功能；",                   u"脚注转换：脚本转换工具；",
    u"取消编组：打散全部编组对象；",                 u"统一分栏：文本框统一分栏；",
    u"文件工具：批量修改文件名；",                   u"文字特效：多种文字特效；",
    u"标注尺寸：创建对象尺寸标注；",                 u"标注日期：输出不同格式的日期文本；",
};

std::u16string basicToolsDescription() {
    std::u16string text = u"「基础功能」功能包括：";
    for (std::u16string_view item : kBasicToolsItems) text += std::u16string(kLineBreak) + kLineBreak + std::u16string(item);
    return text;
}

std::u16string number(int n) {
    std::string digits = std::to_string(n);
    return (n < 10 ? u"  " : u"") + std::u16string(digits.begin(), digits.end());
}
}  // namespace

std::vector<GuideEntry> guideEntries() {
    std::vector<GuideEntry> entries;
    for (int row = 1; row <= kGuideEntries; ++row) {
        std::u16string name(catalogName(1, row));
        std::u16string description =
            row == 1 ? basicToolsDescription() : u"「" + name + u"」" + std::u16string(kLineBreak);
        entries.push_back({number(row) + u" " + name, description});
    }
    return entries;
}

std::u16string guidePageAddress(std::u16string_view base, int entry) {
    std::string n = std::to_string(entry);
    return std::u16string(base) + std::u16string(n.begin(), n.end()) + u".html";
}

std::u16string guideManualPage(int entry, int language) {
    if (entry != 1 && entry != 4 && entry != 11) return u"";
    return language == 3 ? u"manual-en.html" : u"manual.html";
}

std::u16string guideWelcomeText() { return std::u16string(kLineBreak) + kLineBreak + u"\u3000======功能简介======"; }

}  // namespace kx
