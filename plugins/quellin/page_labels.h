// 汉字页码: the page labels in their three styles, the editable label list of the sub-panel
// (its bracket toggle) and the labels a run places.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx::quellin {

// The entries of the label-style list, in order.
enum class LabelStyle { Capital, ChineseDigits, Arabic };

constexpr int kMostPages = 9999;    // InDesign's limit of pages in a document
constexpr int kListedLabels = 500;  // lines of the list the sub-panel opens with

// The label of page n (1 … kMostPages) in `style`: 中文大写 reads the number with 仟佰拾 and one
// 零 for a run of zeros between digits (1010 壹仟零壹拾); 中文数字 writes digit by digit (一〇);
// 阿拉伯数字 is n. Empty outside the range.
std::u16string pageLabel(int n, LabelStyle style);

// The list of labels 1 … kListedLabels in `style`, lines separated by CR LF.
std::u16string labelTable(LabelStyle style);

// 括号: brackets every label in 【】, or takes them off when the list holds "【". Commas split a
// line, empty lines go, each label is followed by CR LF.
std::u16string toggleBrackets(std::u16string_view list);

// The labels for `count` pages: the list's lines (CR LF, CR or LF; a blank line leaves its page
// unnumbered), continued past their end in `style`, in 【】 when the list holds "【".
std::vector<std::u16string> pageLabels(std::u16string_view list, LabelStyle style, int count);

// The pages from `startPage` (below 1 counts as 1) to the last of a document of `pageCount`.
int pagesToNumber(int pageCount, int startPage);

}  // namespace kx::quellin
