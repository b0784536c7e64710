// The five date styles of the dates sub-panel.
#pragma once
#include <string>

#include "chinese_calendar.h"

namespace kx::morvex {

// 0 "2024年02月10日 星期六", 1 "2024年02月10日", 2 "2024.02.10", 3 the Chinese-calendar text, a
// space and the weekday, 4 the Chinese-calendar text. Outside lunar years 1901-2099 style 3
// writes style 0's text and style 4 style 1's. A style outside 0..4 is taken as 0.
std::u16string dateText(CivilDate d, int style);

// The style combo's entries (stored texts, not translated).
constexpr int kDateStyles = 5;
extern const char16_t* const kDateStyleNames[kDateStyles];

// Entry of the year combo ("2000" ... "2049") that shows `year`.
int yearEntry(int year);

}  // namespace kx::morvex
