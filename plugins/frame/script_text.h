// Pieces of ExtendScript built from text: string literals and printf-style prefixes.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace kx {

// `text` written as the inside of a double-quoted script string literal. The literal
// evaluates back to `text`, and nothing in it can end the literal or the line: a backslash
// is doubled, a double quote gets a backslash before it, CR, LF, U+2028 and U+2029 become
// \r, \n, \u2028 and \u2029.
std::u16string scriptText(std::u16string_view text);

// One argument of fillFormat.
class FormatArg {
public:
    FormatArg(int v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(double v) : kind_(Kind::Real), real_(v) {}
    FormatArg(std::u16string_view s) : kind_(Kind::Text), text_(s) {}
    FormatArg(const char16_t* s) : FormatArg(std::u16string_view(s)) {}
    FormatArg(const std::u16string& s) : FormatArg(std::u16string_view(s)) {}

private:
    friend std::u16string fillFormat(std::u16string_view, std::initializer_list<FormatArg>);
    enum class Kind { Integer, Real, Text };
    Kind kind_;
    int integer_ = 0;
    double real_ = 0;
    std::u16string_view text_;
};

// printf for script prefixes: "%d" an int, "%s" a text inserted as it stands (escape it with
// scriptText first when it goes inside a literal), "%.Nf" a double with N decimals, "%%".
// Formats are constants of the code, so a format that does not fit its arguments is a
// programming error and throws std::invalid_argument.
std::u16string fillFormat(std::u16string_view format, std::initializer_list<FormatArg> args);

}  // namespace kx
