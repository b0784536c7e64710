// The script of 禁止孤字 and 恢复: target, style and action, then the command's body.
#pragma once
#include <string>
#include <string_view>

namespace kx::quellin {

struct OrphanOptions {
    int target = 0;      // 0 当前选区, 1 当前文档, 2 段落样式
    int styleEntry = -1; // entry of the style list (its first entry is allParagraphStyles[1]); -1 none
    bool restore = false;  // 恢复
};

// t1 (a target outside the list counts as 0), t2 = style entry + 1 (0 when none or the target is
// not 2), t3, then `body` (which calls its entry itself).
std::u16string noOrphansScript(const OrphanOptions& options, std::u16string_view body);

}  // namespace kx::quellin
