// Text n of a plug-in is its string resource 1000 x language + n, in the language the host gave.
#include <gtest/gtest.h>

#include "plugin_state.h"
#include "text_ids.h"

using namespace kx;

TEST(FrameTexts, SharedTextsInTheGivenLanguage) {
    struct Case { int given, n, id; };
    for (Case c : {Case{1, 1, 1001}, Case{2, 11, 2011}, Case{3, 12, 3012}, Case{3, 13, 3013},
                   Case{0, 1, 1001},     // below 1 is taken as 1
                   Case{-7, 13, 1013},
                   Case{4, 1, 0},        // no such language: no resource, an empty text
                   Case{1, 999, 1999}, Case{1, 1000, 0}, Case{1, 0, 0}}) {
        PluginState p;
        p.setLanguage(c.given);
        EXPECT_EQ(textResourceId(p.language(), c.n), c.id) << "language " << c.given << " text " << c.n;
    }
}
