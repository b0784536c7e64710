// Numbers typed by the user or read from a settings file, read the way the C runtime's
// _wtoi / _wtof read them: leading white space, an optional sign, then as many characters
// as form a number; text that starts with no number reads 0.
#pragma once
#include <string_view>

namespace kx {

// Decimal digits only; beyond the int range the value saturates.
int parseInteger(std::u16string_view text);
// Digits with an optional fraction and exponent ("12", "12.5", ".5", "1e2"); no hex, inf or nan.
double parseReal(std::u16string_view text);

}  // namespace kx
