// Kestrix.ini as a user or another program may leave it: each line of the input is the value of
// one key (version, language, skin, sound, upgrade, menu, in that order; fewer lines leave keys
// missing). Whatever it holds, normalising gives values the tables can index, a menu of distinct
// catalog rows, and what is written reads back the same.
#include <set>

#include "fuzz_input.h"
#include "settings.h"

namespace {
const char16_t* const kKeys[] = {u"version", u"language", u"skin", u"sound", u"upgrade", u"menu"};
bool isRow(int row) { return row >= 0 && row < 20; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::u16string> values = kx::fuzz::fields(kx::fuzz::utf16(data, size));
    const auto read = [&](std::u16string_view key) -> std::optional<std::u16string> {
        for (size_t i = 0; i < 6 && i < values.size(); ++i)
            if (key == kKeys[i]) return values[i];
        return std::nullopt;
    };
    kx::Settings s = kx::readSettings(read);
    kx::normalizeSettings(s, isRow);
    KX_FUZZ_CHECK(s.version >= 0 && s.version <= 19);
    KX_FUZZ_CHECK(s.skin >= 0 && s.skin <= 3);
    KX_FUZZ_CHECK(std::set<int>(s.menu.begin(), s.menu.end()).size() == s.menu.size());
    for (int row : s.menu) KX_FUZZ_CHECK(isRow(row));

    const auto written = kx::formatSettings(s);
    const auto reread = kx::readSettings([&](std::u16string_view key) -> std::optional<std::u16string> {
        for (const auto& [k, v] : written)
            if (k == key) return v;
        return std::nullopt;
    });
    KX_FUZZ_CHECK(reread.version == s.version && reread.language == s.language && reread.skin == s.skin &&
                  reread.sound == s.sound && reread.upgrade == s.upgrade && reread.menu == s.menu);
    return 0;
}
