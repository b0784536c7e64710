#include <gtest/gtest.h>

#include "plugin_state.h"

using namespace kx;

namespace {
// A runner from "another module": its result is freed through the function it carries.
int releasedByRunner = 0;
std::u16string seenScript, seenUndo;

void KX_CDECL releaseFromRunner(KxText* t) {
    ++releasedByRunner;
    delete[] t->chars;
}

KxText KX_CDECL echoRunner(const KxText* pair) {
    seenScript = std::u16string(view(pair[0]));
    seenUndo = std::u16string(view(pair[1]));
    std::u16string r = u"got:" + seenScript;
    KxText t{new char16_t[r.size() + 1], static_cast<uint32_t>(r.size()), releaseFromRunner};
    std::copy(r.begin(), r.end(), t.chars);
    t.chars[r.size()] = 0;
    return t;
}
}  // namespace

TEST(PluginState, RunFillsTheCallPairAndReleasesTheResultInItsModule) {
    PluginState p;
    EXPECT_EQ(p.run(u"1+1;", u"x"), u"");  // no runner yet
    p.setRunner(echoRunner);
    releasedByRunner = 0;
    EXPECT_EQ(p.run(u"\"a\";", u"撤销"), u"got:\"a\";");
    EXPECT_EQ(seenScript, u"\"a\";");
    EXPECT_EQ(seenUndo, u"撤销");
    EXPECT_EQ(releasedByRunner, 1);
    EXPECT_EQ(p.lastScript(), u"\"a\";");  // kept until the next call
    EXPECT_EQ(p.lastUndoName(), u"撤销");
}

TEST(PluginState, LanguageAndSkinRules) {
    PluginState p;
    struct Case { int given, language; };
    for (Case c : {Case{0, 1}, Case{-4, 1}, Case{2, 2}, Case{3, 3}, Case{9, 9}}) {
        p.setLanguage(c.given);
        EXPECT_EQ(p.language(), c.language);
    }
    for (auto [given, skin] : std::vector<std::pair<int, int>>{{2, 2}, {-1, 0}, {4, 0}}) {
        p.setSkin(given);
        EXPECT_EQ(p.skin(), skin);
    }
    p.setSound(0);
    EXPECT_FALSE(p.soundOn());
    p.setSound(2);
    EXPECT_TRUE(p.soundOn());
}
