#include <gtest/gtest.h>

#include "numbering_script.h"
#include "script_pieces.h"

using namespace kx::morvex;

TEST(NumberingRun, ValuesInOrderThenTextsEscapedThenBodyAndCall) {
    NumberingValues v;
    v.type = 3;
    v.from = 6;
    v.to = -100;
    v.capitals = 1;
    v.prefix = u"No.\"\\\r\n\u2028";
    v.suffix = u"号";
    v.dataFile = u"C:\\数据\\codes.txt";
    EXPECT_EQ(numberingRun(u"BODY\n", v),
              u"var ntype=3;\nvar output=0;\nvar nsta=6;\nvar nend=-100;\nvar stp=1;\nvar s_xn=10;\nvar s_yn=20;\n"
              u"var s_xs=4;\nvar s_ys=4;\nvar s_ww=20;\nvar s_hh=6;\nvar s_unit=0;\nvar s_fil=1;\nvar s_cap=1;\n"
              u"var pstr=\"No.\\\"\\\\\\r\\n\\u2028\";\nvar sstr=\"号\";\nvar customPath=\"C:\\\\数据\\\\codes.txt\";\n" +
                  std::u16string(kx::script_pieces::file_paths) + u"BODY\neval(codestr);");
}
