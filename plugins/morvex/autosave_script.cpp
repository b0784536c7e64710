#include "autosave_script.h"

#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

int autosaveMinutes(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    if (i == text.size()) return 3;
    long long n = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (n <= 1000) n = n * 10 + (text[i] - u'0');
    }
    while (i < text.size() && text[i] == u' ') ++i;
    if (i != text.size()) return 3;
    return n < 3 ? 3 : n > 120 ? 120 : static_cast<int>(n);
}

int autosaveLimit(int entry) {
    static const int kValues[kAutosaveLimitEntries] = {-1, 300, 200, 100, 50, 40, 30, 20};
    return entry >= 0 && entry < kAutosaveLimitEntries ? kValues[entry] : -1;
}

bool isRootedFolder(std::u16string_view p) {
    const auto slash = [](char16_t c) { return c == u'\\' || c == u'/'; };
    const auto letter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    if (p.size() >= 3 && letter(p[0]) && p[1] == u':' && slash(p[2])) return true;
    // \\server\share: a server name and a share name.
    if (p.size() < 5 || !slash(p[0]) || !slash(p[1]) || slash(p[2])) return false;
    const size_t shareAt = p.find_first_of(u"\\/", 2);
    return shareAt != std::u16string_view::npos && shareAt + 1 < p.size() && !slash(p[shareAt + 1]);
}

namespace {
std::u16string variables(const AutosaveValues& v) {
    return fillFormat(u"var time=%d;\nvar pathStr=\"%s\";\nvar fnum=%d;\nvar fday=%d;\n",
                      {v.minutes * 60000, scriptText(v.folder), v.maxFiles, v.maxDays});
}

// What follows the engine line: the variables, the file-path piece, the auto-save body.
std::u16string program(std::u16string_view body, const AutosaveValues& v) {
    return variables(v) + script_pieces::file_paths + std::u16string(body);
}
}  // namespace

std::u16string autosaveRun(std::u16string_view body, const AutosaveValues& v) {
    return u"#targetengine \"autosave\"\n" + program(body, v);
}

std::u16string autosaveInstallRun(std::u16string_view installerBody, std::u16string_view autosaveBody,
                                  const AutosaveValues& v) {
    return u"var filestr=\"#targetengine \\\"autosave\\\"\\n\";\nfilestr+=\"" +
           scriptText(program(autosaveBody, v)) + u"\";\n" + std::u16string(installerBody);
}

int autosaveStartMessage(std::u16string_view startResult, bool installAsked, std::u16string_view installResult) {
    if (startResult != u"1") return 290;
    if (installAsked && installResult != u"1") return 291;
    return 128;
}

int installedCount(std::u16string_view stopResult) {
    int n = 0;
    for (char16_t c : stopResult) {
        if (c < u'0' || c > u'9') return 0;
        if (n < 100000) n = n * 10 + (c - u'0');
    }
    return n;
}

}  // namespace kx::morvex
