// 转曲导出: the script of 导出转曲的PDF.
#include <gtest/gtest.h>

#include "outline_script.h"
#include "script_pieces.h"

using namespace kx::quellin;

TEST(OutlineExport, SettingsThenTheBodyEveryTextInItsLiteral) {
    OutlineExport e;
    e.preset = u"[印刷质量] \"高\"";
    e.colourMode = 2;
    e.markWeight = 4;
    e.allPages = false;
    e.pageRange = u"1-3,\"5\"\\";
    e.onePerPage = true;
    e.cropMarks = false;
    e.documentBleed = true;
    e.pdfPath = u"C:\\书\\out.pdf";
    EXPECT_EQ(outlineExportScript(e, u"<body>"),
              u"var preset=\"[印刷质量] \\\"高\\\"\";\nvar cmode=2;\nvar mweight=4;\nvar allpages=0;\n"
              u"var prange=\"1-3,\\\"5\\\"\\\\\";\nvar single=1;\nvar cmarks=0;\nvar dbleed=1;\n"
              u"var pdfpath=\"C:\\\\书\\\\out.pdf\";\n" + std::u16string(kx::script_pieces::file_paths) + u"<body>");
    EXPECT_EQ(outlineExportScript(OutlineExport{}, u"").rfind(u"var preset=\"\";\nvar cmode=0;\nvar mweight=0;\nvar allpages=1;\n"
                                                             u"var prange=\"\";\nvar single=0;\nvar cmarks=1;\nvar dbleed=0;\n", 0), 0u);
}
