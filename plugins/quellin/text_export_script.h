// 导出文本: the options of the sub-panel, the script 确定 sends and what its result means.
#pragma once
#include <string>
#include <string_view>

namespace kx::quellin {

struct ExportOptions {
    int mode = 0;             // 0 按页码顺序采集, 1 按文章顺序采集, 2 只采集选择内容
    bool skipSingle = false;  // 忽略独立文本框
    bool anchored = true;     // 包含定位对象
    bool ruby = true;         // 包含拼音内容
    bool marks = true;        // 添加分段信息
};

// pr1_1..pr1_5 (a mode outside the list counts as 0), pstr (the path inside its literal), then the
// file-path piece and `body` (which calls its entry itself).
std::u16string exportScript(const ExportOptions& options, std::u16string_view path, std::u16string_view body);

// Whether the body's result tells that the file was written: the number of characters written.
// Anything else ("!" and a reason, nothing at all) means it was not.
bool exportWritten(std::u16string_view result);

}  // namespace kx::quellin
