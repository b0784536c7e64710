// The scripts of 全角半角, 千位分隔 and 禁止孤字: panel state to the exact script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orphans_script.h"
#include "width_script.h"

using namespace kx::quellin;

TEST(WidthScript, SendsDirectionScopeAndClassesBeforeTheBody) {
    struct Case { WidthOptions o; std::u16string prefix; };
    WidthOptions half;
    half.toFull = false;
    half.wholeDocument = true;
    half.punctuation = false;
    WidthOptions none;  // every class off still runs
    none.spaces = none.punctuation = none.letters = none.digits = false;
    for (const Case& c : std::vector<Case>{
             {WidthOptions{}, u"var t1=1;\nvar t2=0;\nvar t3=1;\nvar t4=1;\nvar t5=1;\nvar t6=1;\n"},
             {half, u"var t1=0;\nvar t2=1;\nvar t3=1;\nvar t4=0;\nvar t5=1;\nvar t6=1;\n"},
             {none, u"var t1=1;\nvar t2=0;\nvar t3=0;\nvar t4=0;\nvar t5=0;\nvar t6=0;\n"},
         })
        EXPECT_EQ(widthScript(c.o, u"BODY"), c.prefix + u"BODY");
}

TEST(SeparatorScripts, SendTheListPositionsAndCallTheirEntry) {
    struct Case { SeparatorOptions o; std::u16string add, clear; bool asks; };
    for (const Case& c : std::vector<Case>{
             {{false, false, 0, 0}, u"var t1=0;\nvar t2=0;\nvar t3=0;\nvar t4=0;\nB\naddSeparators();",
              u"var t1=0;\nvar t2=0;\nB\nclearSeparators();", false},
             {{true, true, 1, 2}, u"var t1=1;\nvar t2=1;\nvar t3=1;\nvar t4=2;\nB\naddSeparators();",
              u"var t1=1;\nvar t2=1;\nB\nclearSeparators();", true},
             {{false, false, 0, 3}, u"var t1=0;\nvar t2=0;\nvar t3=0;\nvar t4=3;\nB\naddSeparators();",
              u"var t1=0;\nvar t2=0;\nB\nclearSeparators();", true},
             // No selection in a list (-1) or a stray index: the first entry, and no question.
             {{false, false, -1, 7}, u"var t1=0;\nvar t2=0;\nvar t3=0;\nvar t4=0;\nB\naddSeparators();",
              u"var t1=0;\nvar t2=0;\nB\nclearSeparators();", false},
         }) {
        EXPECT_EQ(addSeparatorsScript(c.o, u"B"), c.add);
        EXPECT_EQ(clearSeparatorsScript(c.o, u"B"), c.clear);
        EXPECT_EQ(addSeparatorsAsks(c.o), c.asks);
    }
}

TEST(NoOrphansScript, SendsTheStyleOnlyForTheStyleTarget) {
    struct Case { OrphanOptions o; std::u16string prefix; };
    for (const Case& c : std::vector<Case>{
             {{0, -1, false}, u"var t1=0;\nvar t2=0;\nvar t3=0;\n"},
             {{1, -1, true}, u"var t1=1;\nvar t2=0;\nvar t3=1;\n"},
             {{2, 0, false}, u"var t1=2;\nvar t2=1;\nvar t3=0;\n"},
             {{2, 4, true}, u"var t1=2;\nvar t2=5;\nvar t3=1;\n"},
             {{2, -1, false}, u"var t1=2;\nvar t2=0;\nvar t3=0;\n"},  // an empty style list
             {{0, 3, false}, u"var t1=0;\nvar t2=0;\nvar t3=0;\n"},   // a style left over from target 2
             {{5, -1, false}, u"var t1=0;\nvar t2=0;\nvar t3=0;\n"},
         })
        EXPECT_EQ(noOrphansScript(c.o, u"BODY"), c.prefix + u"BODY");
}
