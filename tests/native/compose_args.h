// What every compose tool shares: UTF-8 <-> UTF-16 for their arguments and output, reading a
// body, name=value arguments, and the tool's driver.
#pragma once
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kx::test {

inline std::u16string fromUtf8(const std::string& s) {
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

inline std::string toUtf8(const std::u16string& s) {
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

// The file at `path` as UTF-16; false when it cannot be read.
inline bool readUtf8File(const std::string& path, std::u16string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    text = fromUtf8(s.str());
    return true;
}

// One composition's "name=value" arguments, in order: `take` returns false for a name it does not
// know. Returns what was wrong, or "".
inline std::string takeArguments(const std::vector<std::pair<std::string, std::u16string>>& args,
                                 const std::function<bool(const std::string&, const std::u16string&)>& take) {
    for (const auto& [name, value] : args)
        if (!take(name, value)) return "unknown setting " + name;
    return "";
}

// The same for the "name=value" arguments argv[from..] (values UTF-8).
inline std::string takeArguments(int argc, char** argv, int from,
                                 const std::function<bool(const std::string&, const std::u16string&)>& take) {
    std::vector<std::pair<std::string, std::u16string>> args;
    for (int i = from; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) return "not name=value: " + arg;
        args.emplace_back(arg.substr(0, eq), fromUtf8(arg.substr(eq + 1)));
    }
    return takeArguments(args, take);
}

// UTF-16 code units as four hex digits each, and back (false on anything else).
inline std::string toHex(const std::u16string& s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char16_t c : s)
        for (int shift = 12; shift >= 0; shift -= 4) out += digits[c >> shift & 0xF];
    return out;
}

inline bool fromHex(const std::string& hex, std::u16string& out) {
    if (hex.size() % 4) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 4) {
        char16_t c = 0;
        for (size_t k = i; k < i + 4; ++k) {
            const char d = hex[k];
            const int v = d >= '0' && d <= '9' ? d - '0' : d >= 'a' && d <= 'f' ? d - 'a' + 10 : -1;
            if (v < 0) return false;
            c = static_cast<char16_t>(c << 4 | v);
        }
        out += c;
    }
    return true;
}

// What a compose tool does with one composition's arguments: the script, or "" and `wrong` set.
using Composer = std::function<std::u16string(const std::vector<std::pair<std::string, std::u16string>>&,
                                              std::string& wrong)>;

// Runs a compose tool. Normally argv[from..] are one composition's name=value arguments (values
// UTF-8) and the script goes to stdout as UTF-8. With "--hex" instead, every line of stdin is one
// composition, its name=value arguments separated by spaces and the values written as UTF-16 in
// hex, and every script goes to stdout as one line "N:HEX": its first N code units are those of
// the script before it, the rest follows in the same hex. Texts that UTF-8 cannot carry (lone
// surrogates) pass both ways, and one process composes thousands of scripts, bodies and all.
inline int runComposeTool(const char* tool, int argc, char** argv, int from, const Composer& compose) {
    auto fail = [&](const std::string& why) {
        std::cerr << tool << ": " << why << "\n";
        return 2;
    };
    std::string wrong;
    if (from < argc && std::string(argv[from]) == "--hex") {
        std::u16string previous;
        for (std::string line; std::getline(std::cin, line);) {
            std::vector<std::pair<std::string, std::u16string>> args;
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                const size_t eq = word.find('=');
                std::u16string value;
                if (eq == std::string::npos || !fromHex(word.substr(eq + 1), value)) return fail("not name=HEX: " + word);
                args.emplace_back(word.substr(0, eq), value);
            }
            const std::u16string script = compose(args, wrong);
            if (!wrong.empty()) return fail(wrong);
            size_t same = 0;
            while (same < script.size() && same < previous.size() && script[same] == previous[same]) ++same;
            std::cout << same << ":" << toHex(script.substr(same)) << "\n";
            previous = script;
        }
        return 0;
    }
    std::vector<std::pair<std::string, std::u16string>> args;
    for (int i = from; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) return fail("not name=value: " + arg);
        args.emplace_back(arg.substr(0, eq), fromUtf8(arg.substr(eq + 1)));
    }
    const std::u16string script = compose(args, wrong);
    if (!wrong.empty()) return fail(wrong);
    std::cout << toUtf8(script);
    return 0;
}

}  // namespace kx::test
