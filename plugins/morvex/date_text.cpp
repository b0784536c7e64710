#include "date_text.h"

#include <string>

namespace kx::morvex {

const char16_t* const kDateStyleNames[kDateStyles] = {u"年月日 星期", u"年月日", u"0000.00.00",
                                                      u"农历年月日 星期", u"农历年月日"};

namespace {
const char16_t* const kWeekdays[] = {u"星期日", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五", u"星期六"};

std::u16string number(int v, bool twoDigits) {
    const std::string s = (twoDigits && v >= 0 && v < 10 ? "0" : "") + std::to_string(v);
    return {s.begin(), s.end()};
}
}  // namespace

std::u16string dateText(CivilDate d, int style) {
    const std::u16string y = number(d.year, false), m = number(d.month, true), day = number(d.day, true);
    const std::optional<LunarDate> lunar = style == 3 || style == 4 ? toLunar(d) : std::nullopt;
    const std::u16string week = kWeekdays[weekday(d)];
    switch (style) {
    case 1: return y + u"年" + m + u"月" + day + u"日";
    case 2: return y + u"." + m + u"." + day;
    case 3: return lunar ? lunarText(*lunar) + u" " + week : dateText(d, 0);
    case 4: return lunar ? lunarText(*lunar) : dateText(d, 1);
    }
    return y + u"年" + m + u"月" + day + u"日 " + week;
}

int yearEntry(int year) { return year < 2000 ? 0 : year > 2049 ? 49 : year - 2000; }

}  // namespace kx::morvex
