// The scripts of 全角半角 (width conversion) and 千位分隔 (thousands separators): a prefix of the
// panel's choices followed by the command's body.
#pragma once
#include <string>
#include <string_view>

namespace kx::quellin {

struct WidthOptions {
    bool toFull = true;          // 转为全角; false: 转为半角
    bool wholeDocument = false;  // 当前文档; false: 当前选区
    bool spaces = true, punctuation = true, letters = true, digits = true;
};

// t1..t6, then `body` (which calls its entry itself).
std::u16string widthScript(const WidthOptions& options, std::u16string_view body);

struct SeparatorOptions {
    bool wholeDocument = false;
    bool tablesOnly = false;  // 仅限表格内容
    int separator = 0;        // 0 ",", 1 空格 (U+2005)
    int prefix = 0;           // 0 无, 1 "￥", 2 "$", 3 "€"
};

// Whether 添加分隔符 asks first: amounts round their decimals.
inline bool addSeparatorsAsks(const SeparatorOptions& o) { return o.prefix > 0 && o.prefix <= 3; }

// 添加分隔符: t1..t4, `body`, the call of addSeparators. An index outside its list counts as 0.
std::u16string addSeparatorsScript(const SeparatorOptions& options, std::u16string_view body);
// 清除分隔符: t1 t2, `body`, the call of clearSeparators.
std::u16string clearSeparatorsScript(const SeparatorOptions& options, std::u16string_view body);

}  // namespace kx::quellin
