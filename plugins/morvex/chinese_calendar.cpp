#include "chinese_calendar.h"

namespace kx::morvex {

namespace {
// One entry per lunar year from 1901: bits 0-4 the day and 5-6 the month (1 January,
// 2 February) of its first day; bit 19 - k set when its k-th month (a leap month counted in its
// place) has 30 days, else 29; bits 20-23 the number of its leap month, 0 for none. Checked day
// by day against npm lunar-javascript (tests/jsx/lunar_calendar.test.js), from which the
// entries of 1960, 1989, 2025, 2089 and 2097 were corrected.
constexpr uint32_t kLunarYears[] = {
    0x4AE53, 0xA5748, 0x5526BD, 0xD2650, 0xD9544, 0x46AAB9, 0x56A4D, 0x9AD42, 0x24AEB6, 0x4AE4A,  // 1901-1910
    0x6A4DBE, 0xA4D52, 0xD2546, 0x5D52BA, 0xB544E, 0xD6A43, 0x296D37, 0x95B4B, 0x749BC1, 0x49754,  // 1911-1920
    0xA4B48, 0x5B25BC, 0x6A550, 0x6D445, 0x4ADAB8, 0x2B64D, 0x95742, 0x2497B7, 0x4974A, 0x664B3E,  // 1921-1930
    0xD4A51, 0xEA546, 0x56D4BA, 0x5AD4E, 0x2B644, 0x393738, 0x92E4B, 0x7C96BF, 0xC9553, 0xD4A48,  // 1931-1940
    0x6DA53B, 0xB554F, 0x56A45, 0x4AADB9, 0x25D4D, 0x92D42, 0x2C95B6, 0xA954A, 0x7B4ABD, 0x6CA51,  // 1941-1950
    0xB5546, 0x555ABB, 0x4DA4E, 0xA5B43, 0x352BB8, 0x52B4C, 0x8A953F, 0xE9552, 0x6AA48, 0x6AD53C,  // 1951-1960
    0xAB54F, 0x4B645, 0x4A5739, 0xA574D, 0x52642, 0x3E9335, 0xD9549, 0x75AABE, 0x56A51, 0x96D46,  // 1961-1970
    0x54AEBB, 0x4AD4F, 0xA4D43, 0x4D26B7, 0xD254B, 0x8D52BF, 0xB5452, 0xB6A47, 0x696D3C, 0x95B50,  // 1971-1980
    0x49B45, 0x4A4BB9, 0xA4B4D, 0xAB25C2, 0x6A554, 0x6D449, 0x6ADA3D, 0xAB651, 0x95746, 0x5497BB,  // 1981-1990
    0x4974F, 0x64B44, 0x36A537, 0xEA54A, 0x86B2BF, 0x5AC53, 0xAB647, 0x5936BC, 0x92E50, 0xC9645,  // 1991-2000
    0x4D4AB8, 0xD4A4C, 0xDA541, 0x25AAB6, 0x56A49, 0x7AADBD, 0x25D52, 0x92D47, 0x5C95BA, 0xA954E,  // 2001-2010
    0xB4A43, 0x4B5537, 0xAD54A, 0x955ABF, 0x4BA53, 0xA5B48, 0x652BBC, 0x52B50, 0xA9345, 0x474AB9,  // 2011-2020
    0x6AA4C, 0xAD541, 0x24DAB6, 0x4B64A, 0x6A573D, 0xA4E51, 0xD2646, 0x5E933A, 0xD534D, 0x5AA43,  // 2021-2030
    0x36B537, 0x96D4B, 0xB4AEBF, 0x4AD53, 0xA4D48, 0x6D25BC, 0xD254F, 0xD5244, 0x5DAA38, 0xB5A4C,  // 2031-2040
    0x56D41, 0x24ADB6, 0x49B4A, 0x7A4BBE, 0xA4B51, 0xAA546, 0x5B52BA, 0x6D24E, 0xADA42, 0x355B37,  // 2041-2050
    0x9374B, 0x8497C1, 0x49753, 0x64B48, 0x66A53C, 0xEA54F, 0x6B244, 0x4AB638, 0xAAE4C, 0x92E42,  // 2051-2060
    0x3C9735, 0xC9649, 0x7D4ABD, 0xD4A51, 0xDA545, 0x55AABA, 0x56A4E, 0xA6D43, 0x452EB7, 0x52D4B,  // 2061-2070
    0x8A95BF, 0xA9553, 0xB4A47, 0x6B553B, 0xAD54F, 0x55A45, 0x4A5D38, 0xA5B4C, 0x52B42, 0x3A93B6,  // 2071-2080
    0x69349, 0x7729BD, 0x6AA51, 0xAD546, 0x54DABA, 0x4B64E, 0xA5743, 0x452738, 0xD164A, 0x8E933E,  // 2081-2090
    0xD5252, 0xDAA47, 0x66B53B, 0x56D4F, 0x4AE45, 0x4A4EB9, 0xA2D4C, 0xD1541, 0x2D92B5,  // 2091-2099
};
constexpr int kFirstYear = 1901, kYears = sizeof kLunarYears / sizeof kLunarYears[0];
// The first day of lunar 2100 closes the table's range.
constexpr CivilDate kAfterLastYear = {2100, 2, 9};

int64_t newYearDay(int lunarYear) {
    if (lunarYear == kFirstYear + kYears) return daysFromCivil(kAfterLastYear);
    const uint32_t e = kLunarYears[lunarYear - kFirstYear];
    return daysFromCivil({lunarYear, static_cast<int>(e >> 5 & 3), static_cast<int>(e & 31)});
}

int monthCount(uint32_t entry) { return (entry >> 20 & 15) ? 13 : 12; }
int monthLength(uint32_t entry, int k) { return entry >> (19 - k) & 1 ? 30 : 29; }

const char16_t* const kStems[] = {u"甲", u"乙", u"丙", u"丁", u"戊", u"己", u"庚", u"辛", u"壬", u"癸"};
const char16_t* const kBranches[] = {u"子", u"丑", u"寅", u"卯", u"辰", u"巳", u"午", u"未", u"申", u"酉", u"戌", u"亥"};
const char16_t* const kAnimals[] = {u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇", u"马", u"羊", u"猴", u"鸡", u"狗", u"猪"};
const char16_t* const kMonths[] = {u"正月", u"二月", u"三月", u"四月", u"五月", u"六月",
                                   u"七月", u"八月", u"九月", u"十月", u"冬月", u"腊月"};
const char16_t* const kDigits[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十"};

int floorMod(int a, int n) { return (a % n + n) % n; }

std::u16string dayName(int day) {
    if (day <= 10) return std::u16string(u"初") + kDigits[day - 1];
    if (day < 20) return std::u16string(u"十") + kDigits[day - 11];
    if (day == 20) return u"二十";
    if (day < 30) return std::u16string(u"廿") + kDigits[day - 21];
    return u"三十";
}
}  // namespace

int64_t daysFromCivil(CivilDate d) {
    // Eras of 400 years from 1 March of year 0.
    const int64_t y = static_cast<int64_t>(d.year) - (d.month <= 2);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (month <= 2)), month, static_cast<int>(doy - (153 * mp + 2) / 5 + 1)};
}

CivilDate addDays(CivilDate d, int64_t days) { return civilFromDays(daysFromCivil(d) + days); }

int weekday(CivilDate d) {
    const int64_t days = daysFromCivil(d);  // 1970-01-01 was a Thursday
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

bool isValidDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    return civilFromDays(daysFromCivil({year, month, day})) == CivilDate{year, month, day};
}

std::optional<LunarDate> toLunar(CivilDate d) {
    const int64_t day = daysFromCivil(d);
    if (day < newYearDay(kFirstYear) || day >= newYearDay(kFirstYear + kYears)) return std::nullopt;
    int year = d.year > kFirstYear + kYears - 1 ? kFirstYear + kYears - 1 : d.year;
    if (day < newYearDay(year)) --year;
    const uint32_t e = kLunarYears[year - kFirstYear];
    const int leapNumber = static_cast<int>(e >> 20 & 15);
    int64_t rest = day - newYearDay(year);
    int month = 1, k = 0;
    bool leap = false;
    while (k + 1 < monthCount(e) && rest >= monthLength(e, k)) {
        rest -= monthLength(e, k++);
        if (!leap && month == leapNumber) {
            leap = true;  // the next month repeats this one's number
        } else {
            leap = false;
            ++month;
        }
    }
    return LunarDate{year, month, leap, static_cast<int>(rest) + 1};
}

std::u16string lunarText(const LunarDate& d) {
    return std::u16string(kStems[floorMod(d.year - 1864, 10)]) + kBranches[floorMod(d.year - 1864, 12)] + u"【" +
           kAnimals[floorMod(d.year - 1900, 12)] + u"】年" + (d.leap ? u"闰" : u"") + kMonths[d.month - 1] +
           dayName(d.day);
}

}  // namespace kx::morvex
