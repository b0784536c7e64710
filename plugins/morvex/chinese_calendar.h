// Gregorian dates by calendar day, and their Chinese-calendar (农历) equivalents for lunar years
// 1901 to 2099 (19 February 1901 to 8 February 2100).
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace kx::morvex {

struct CivilDate {
    int year, month, day;  // month 1-12
    bool operator==(const CivilDate& o) const { return year == o.year && month == o.month && day == o.day; }
};

// Days since 1970-01-01 of any proleptic Gregorian date, and back.
int64_t daysFromCivil(CivilDate d);
CivilDate civilFromDays(int64_t days);
// `d` moved by `days` calendar days.
CivilDate addDays(CivilDate d, int64_t days);
// 0 = Sunday.
int weekday(CivilDate d);
// Whether year-month-day names a day of the Gregorian calendar.
bool isValidDate(int year, int month, int day);

struct LunarDate {
    int year, month;  // month 1-12; a leap month has the number of the month it follows
    bool leap;
    int day;  // 1-30
};

// The Chinese-calendar date of `d`; none outside lunar years 1901-2099.
std::optional<LunarDate> toLunar(CivilDate d);

// 甲辰【龙】年正月初一, 癸卯【兔】年闰二月初二 ...
std::u16string lunarText(const LunarDate& d);

}  // namespace kx::morvex
