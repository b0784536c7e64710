#include "script_text.h"

#include <charconv>
#include <stdexcept>

namespace kx {

std::u16string scriptText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        switch (c) {
            case u'\\': out += u"\\\\"; break;
            case u'"': out += u"\\\""; break;
            case u'\r': out += u"\\r"; break;
            case u'\n': out += u"\\n"; break;
            case u'\u2028': out += u"\\u2028"; break;
            case u'\u2029': out += u"\\u2029"; break;
            default: out += c;
        }
    }
    return out;
}

namespace {
std::u16string widen(const char* s) {
    std::u16string out;
    while (*s) out += static_cast<char16_t>(static_cast<unsigned char>(*s++));
    return out;
}

const FormatArg& nextArg(const FormatArg*& it, const FormatArg* end) {
    if (it == end) throw std::invalid_argument("format needs more arguments");
    return *it++;
}
}  // namespace

std::u16string fillFormat(std::u16string_view format, std::initializer_list<FormatArg> args) {
    std::u16string out;
    const FormatArg* arg = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        char16_t spec = i + 1 < format.size() ? format[i + 1] : u'\0';
        if (spec == u'%') {
            out += u'%';
            ++i;
        } else if (spec == u'd' || spec == u's') {
            const FormatArg& a = nextArg(arg, args.end());
            if (a.kind_ != (spec == u'd' ? FormatArg::Kind::Integer : FormatArg::Kind::Text))
                throw std::invalid_argument("format argument of the wrong kind");
            out += spec == u'd' ? widen(std::to_string(a.integer_).c_str()) : std::u16string(a.text_);
            ++i;
        } else if (spec == u'.' && i + 3 < format.size() && format[i + 2] >= u'0' && format[i + 2] <= u'9' &&
                   format[i + 3] == u'f') {
            const FormatArg& a = nextArg(arg, args.end());
            if (a.kind_ != FormatArg::Kind::Real) throw std::invalid_argument("format argument of the wrong kind");
            // to_chars rather than snprintf: always a decimal point, whatever the locale.
            char buf[400];
            auto end = std::to_chars(buf, buf + sizeof buf - 1, a.real_, std::chars_format::fixed,
                                     static_cast<int>(format[i + 2] - u'0')).ptr;
            *end = '\0';
            out += widen(buf);
            i += 3;
        } else {
            throw std::invalid_argument("unsupported format conversion");
        }
    }
    if (arg != args.end()) throw std::invalid_argument("format has arguments left over");
    return out;
}

}  // namespace kx
