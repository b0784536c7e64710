// 汉字页码: the scripts of 确定 and 取坐标值, and what the panel reads from a fetch.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kx::quellin {

struct PageNumbering {
    int startPage = 1;
    int mode = 0;  // 0 at coordinates from the page's corner, 1 at the bottom centre
    int unit = 0;  // 0 mm, 1 pt
    double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    bool mirror = false, vertical = false, lock = false;
};

// 确定: the settings, the labels (each escaped for its literal), then the body of 恢复 (what an
// earlier run placed goes) and the body that places the labels.
std::u16string pageNumberScript(const PageNumbering& p, const std::vector<std::u16string>& labels,
                                std::u16string_view restoreBody, std::u16string_view placeBody);

// 取坐标值: unit and mirror, then `body`.
std::u16string fetchPositionScript(int unit, bool mirror, std::u16string_view body);

// A fetch result "x|x2|y"; `ok` false (nothing to show) when it has fewer than three fields.
struct FetchedPosition {
    bool ok = false;
    std::u16string x, x2, y;
};
FetchedPosition readFetchedPosition(std::u16string_view result);

}  // namespace kx::quellin
