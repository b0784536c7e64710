#include <gtest/gtest.h>

#include "batch_offset_script.h"
#include "crop_marks_script.h"
#include "import_pdf_script.h"
#include "script_pieces.h"

using namespace kx::morvex;

namespace {
const std::u16string kLayoutPage = kx::script_pieces::layout_page;  // sent ahead of the body
}

TEST(CropMarks, ReadsLeadingDigitsWithFallbacks) {
    struct Case { std::u16string typed; int bleed, length; double weight; };
    for (const Case& c : std::vector<Case>{{u"3", 3, 3, 3},
                                           {u"12mm", 12, 12, 12},
                                           {u"mm", 3, 6, 0.05},
                                           {u"", 3, 6, 0.05},
                                           {u"  5mm ", 5, 5, 5},
                                           {u"0", 3, 6, 0.05},
                                           {u"0.3pt", 3, 6, 0.3},
                                           {u"0.20", 3, 6, 0.2},
                                           {u"0.01", 3, 6, 0.05},
                                           {u"-4", 3, 6, 0.05},
                                           {u"7.5", 7, 7, 7.5}}) {
        const std::string shown(c.typed.begin(), c.typed.end());
        EXPECT_EQ(cropBleed(c.typed), c.bleed) << shown;
        EXPECT_EQ(cropLength(c.typed), c.length) << shown;
        EXPECT_DOUBLE_EQ(cropWeight(c.typed), c.weight) << shown;
    }
}

TEST(CropMarks, ScriptCarriesTheReadValuesAheadOfTheBody) {
    EXPECT_EQ(cropMarksScript({}, u"body"), u"var bleed=3;\nvar len=6;\nvar thick=0.20;\nvar ctype=0;\n" + kLayoutPage + u"body");
    EXPECT_EQ(cropMarksScript({u"12mm", u"mm", u"0.3pt", 2}, u""), u"var bleed=12;\nvar len=6;\nvar thick=0.30;\nvar ctype=2;\n" + kLayoutPage);
}

TEST(BatchOffset, ListsAndLabelsFollowTheAdjustmentType) {
    EXPECT_EQ(offsetObjectTexts(0), (std::vector<int>{282, 283, 284}));
    EXPECT_EQ(offsetObjectTexts(1), (std::vector<int>{283, 284}));
    EXPECT_EQ(offsetXLabel(0), 276);
    EXPECT_EQ(offsetYLabel(0), 277);
    EXPECT_EQ(offsetXLabel(1), 278);
    EXPECT_EQ(offsetYLabel(1), 279);
}

TEST(BatchOffset, OffsetsAreSentAsTypedNumbersAndAnythingElseAsZero) {
    struct Case { std::u16string typed; std::u16string sent; };
    for (const Case& c : std::vector<Case>{{u"2.0", u"2.00"},
                                           {u"-10.0", u"-10.00"},
                                           {u"abc", u"0.00"},
                                           {u"1e999", u"0.00"},
                                           {u"-1e999", u"0.00"},
                                           {u"inf", u"0.00"},
                                           {u"3.456", u"3.46"}}) {
        OffsetForm form;
        form.x = c.typed;
        const std::u16string script = batchOffsetScript(form, u"");
        EXPECT_NE(script.find(u"var px=" + c.sent + u";\n"), std::u16string::npos) << std::string(c.typed.begin(), c.typed.end());
    }
    OffsetForm form{1, 0, 2, 1, u"-2", u"4.5", true};
    EXPECT_EQ(batchOffsetScript(form, u"body"),
              u"var islock=1;\nvar act=1;\nvar objtype=0;\nvar ptype=2;\nvar punit=1;\nvar px=-2.00;\nvar py=4.50;\n" + kLayoutPage + u"body");
}

TEST(ImportPdf, FieldsAreClampedToTheirRangesAndShownWithOneDecimal) {
    struct Case { PdfField field; std::u16string typed, shown; };
    for (const Case& c : std::vector<Case>{{kScaleX, u"500", u"300.0"},
                                           {kScaleY, u"5", u"10.0"},
                                           {kScaleX, u"abc", u"10.0"},
                                           {kOffsetH, u"-250", u"-200.0"},
                                           {kOffsetV, u"12.34", u"12.3"},
                                           {kMarginTop, u"-5", u"0.0"},
                                           {kMarginRight, u"1e999", u"0.0"},
                                           {kMarginLeft, u"60", u"50.0"}}) {
        EXPECT_EQ(pdfFieldText(pdfField(c.field, c.typed)), c.shown) << std::string(c.typed.begin(), c.typed.end());
    }
}

TEST(ImportPdf, ScriptCarriesTheValuesFacingPagesAndTheQuotedPath) {
    ImportPdf run;
    run.fields[kScaleX] = 300;
    run.fields[kMarginTop] = 0;
    run.unit = 1;
    run.facing = true;
    run.path = u"D:\\书\\a\u2028b.pdf";
    EXPECT_EQ(importPdfScript(run, u"body"),
              u"var sp=-1;\nvar unit=1;\nvar nzx=300.0;\nvar nzy=100.0;\nvar nh=0.0;\nvar nv=0.0;\nvar nmt=0.0;\nvar nmb=10.0;\n"
              u"var nml=10.0;\nvar nmr=10.0;\nvar nflag=true;\nvar fpath=\"D:\\\\书\\\\a\\u2028b.pdf\";\n" +
                  std::u16string(kx::script_pieces::file_paths) + u"body");
    run.facing = false;
    run.startPage = 2;
    EXPECT_NE(importPdfScript(run, u"").find(u"var nflag=false;\n"), std::u16string::npos);
    EXPECT_EQ(importPdfScript(run, u"").rfind(u"var sp=2;\n", 0), 0u);
}
