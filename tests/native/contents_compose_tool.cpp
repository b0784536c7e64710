// Composes a contents run the way the panel does, for the ExtendScript tests:
//   contents_compose BODY.jsx [setting=value | condition=value]...
// Settings: limit file delsym confirst foot deldup pid cid (integers), name (the output type's
// name, default 目录). Conditions, added in order through the panel's rules: size, colour,
// keywords, regex (the typed text), pstyle, cstyle (ENTRY:TEXT, the style list's entry).
// Prints the script, UTF-8, on stdout; refused conditions are left out as the panel leaves them.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "conditions.h"
#include "contents_script.h"
#include "number_text.h"

using namespace kx::contents;

namespace {
std::u16string fromUtf8(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = cp << 6 | (s[i + k] & 0x3F);
        i += extra + 1;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string toUtf8(const std::u16string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size()) cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

int usage(const std::string& why) {
    std::cerr << "contents_compose: " << why << "\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("BODY.jsx expected");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return usage(std::string("cannot read ") + argv[1]);
    std::stringstream body;
    body << in.rdbuf();

    Parameters p;
    std::map<std::string, int Parameters::*> settings = {
        {"limit", &Parameters::wordLimit},         {"file", &Parameters::outputToFile},
        {"delsym", &Parameters::deletePunctuation}, {"confirst", &Parameters::contentsFirst},
        {"foot", &Parameters::includeFootnotes},   {"deldup", &Parameters::removeDuplicates},
        {"pid", &Parameters::paragraphStyle},      {"cid", &Parameters::characterStyle}};
    std::map<std::string, ConditionKind> kinds = {
        {"size", ConditionKind::Size},         {"colour", ConditionKind::Colour},
        {"keywords", ConditionKind::Keywords}, {"regex", ConditionKind::Expression},
        {"pstyle", ConditionKind::ParagraphStyle}, {"cstyle", ConditionKind::CharacterStyle}};
    std::u16string name = u"目录";
    Conditions conditions;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        size_t eq = arg.find('=');
        if (eq == std::string::npos) return usage("not name=value: " + arg);
        std::string key = arg.substr(0, eq);
        std::u16string value = fromUtf8(arg.substr(eq + 1));
        if (key == "name") {
            name = value;
        } else if (settings.count(key)) {
            p.*settings[key] = parseInteger(value);
        } else if (kinds.count(key)) {
            ConditionKind kind = kinds[key];
            if (kind == ConditionKind::ParagraphStyle || kind == ConditionKind::CharacterStyle) {
                size_t colon = value.find(u':');
                conditions.addStyle(kind, parseInteger(value.substr(0, colon)),
                                    colon == std::u16string::npos ? u"" : value.substr(colon + 1), u"");
            } else {
                conditions.addValue(kind, value, u"");
            }
        } else {
            return usage("unknown setting " + key);
        }
    }
    std::cout << toUtf8(contentsRun(fromUtf8(body.str()), p, conditions.codes(), name).script);
    return 0;
}
