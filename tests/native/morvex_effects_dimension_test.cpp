#include <gtest/gtest.h>

#include "dimension_script.h"
#include "script_pieces.h"
#include "text_effects_script.h"

using namespace kx::morvex;
using kx::Cmyk;

namespace {
const std::u16string kLayoutPage = kx::script_pieces::layout_page;  // sent ahead of the body
}

TEST(Dimension, FontSizeIsClampedAndNonNumbersReadFive) {
    struct Case { std::u16string typed; int size; };
    for (const Case& c : std::vector<Case>{{u"10", 10}, {u"3", 5}, {u"5", 5}, {u"30", 30}, {u"31", 30}, {u"400", 30},
                                           {u"abc", 5}, {u"", 5}, {u"-8", 5}, {u" 12pt", 12}, {u"9.5", 9}}) {
        EXPECT_EQ(dimensionFontSize(c.typed), c.size) << std::string(c.typed.begin(), c.typed.end());
    }
}

TEST(Dimension, ScriptIsTheBodyThenTheValuesThenMain) {
    EXPECT_EQ(dimensionScript({}, u"function main(){}\n"),
              kLayoutPage + u"function main(){}\nvar unit=0;\nvar dista=0;\nvar fsize=10;\nvar mtype=2;\nvar uflag=true;\nmain();");
    EXPECT_EQ(dimensionScript({1, 2, u"3", 0, false}, u""),
              kLayoutPage + u"var unit=1;\nvar dista=2;\nvar fsize=5;\nvar mtype=0;\nvar uflag=false;\nmain();");
}

TEST(TextEffects, FrameEffectsLoadTheirColoursBorderEffectsKeepTheLastOnes) {
    EffectColours colours{};
    EXPECT_EQ(chooseTextEffect(1, colours), 2);  // 水晶: grey and black
    EXPECT_EQ(colours[0], (Cmyk{0, 0, 0, 50}));
    EXPECT_EQ(colours[1], (Cmyk{0, 0, 0, 100}));
    EXPECT_EQ(colours[2], (Cmyk{0, 0, 0, 0}));
    EXPECT_EQ(chooseTextEffect(14, colours), 0);  // 彩虹 hides the buttons and keeps the values
    EXPECT_EQ(colours[0], (Cmyk{0, 0, 0, 50}));
    EXPECT_EQ(chooseTextEffect(7, colours), 3);
    EXPECT_EQ(colours[1], (Cmyk{100, 50, 0, 30}));
    EXPECT_EQ(chooseTextEffect(3, colours), 1);
    EXPECT_EQ(colours[1], (Cmyk{0, 0, 0, 0}));  // unlisted colours are all 0
    EXPECT_EQ(chooseTextEffect(16, colours), 0);
    EXPECT_EQ(colours[0], (Cmyk{100, 60, 0, 0}));
    for (int i = 0; i < kTextEffectCount; ++i) EXPECT_EQ(kTextEffects[i].textNumber, 225 + i);
}

TEST(TextEffects, ScriptEvaluatesTheBodyThenSetsTheColoursAndCallsTheEffect) {
    const EffectColours colours{Cmyk{0, 0, 0, 50}, Cmyk{0, 0, 0, 100}, kx::kNoColour};
    EXPECT_EQ(textEffectsScript(colours, 14, u"var cstr=\"\";\n"),
              kLayoutPage + u"var cstr=\"\";\neval(cstr);\n\nvar v11=0;\nvar v12=0;\nvar v13=0;\nvar v14=50;\nvar v21=0;\nvar v22=0;\n"
              u"var v23=0;\nvar v24=100;\nvar v31=-1;\nvar v32=-1;\nvar v33=-1;\nvar v34=-1;\nteffects(14);\n");
}
