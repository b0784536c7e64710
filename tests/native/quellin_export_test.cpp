// 导出文本: the script 确定 sends and which results tell that the file was written.
#include <gtest/gtest.h>

#include "text_export_script.h"
#include "script_pieces.h"

using namespace kx::quellin;

TEST(ExportScript, OptionsThenThePathInItsLiteralThenTheBody) {
    ExportOptions opened;
    EXPECT_EQ(exportScript(opened, u"C:\\Users\\排版\\output.txt", u"BODY"),
              u"var pr1_1=0;\nvar pr1_2=0;\nvar pr1_3=1;\nvar pr1_4=1;\nvar pr1_5=1;\n"
              u"var pstr=\"C:\\\\Users\\\\排版\\\\output.txt\";\n" + std::u16string(kx::script_pieces::file_paths) + u"BODY");
    ExportOptions o{2, true, false, false, false};
    EXPECT_EQ(exportScript(o, u"D:\\a.txt", u""),
              u"var pr1_1=2;\nvar pr1_2=1;\nvar pr1_3=0;\nvar pr1_4=0;\nvar pr1_5=0;\nvar pstr=\"D:\\\\a.txt\";\n" +
                  std::u16string(kx::script_pieces::file_paths));
    // A mode outside the list is page order.
    o.mode = 3;
    EXPECT_EQ(exportScript(o, u"x", u"").substr(0, 12), u"var pr1_1=0;");
}

TEST(ExportScript, OnlyACountMeansWritten) {
    for (const char16_t* yes : {u"0", u"12", u"104857"}) EXPECT_TRUE(exportWritten(yes)) << "written";
    for (const char16_t* no : {u"", u"!folder not found: C:\\x", u"!nothing selected", u"12a", u"-1", u" 12", u"undefined"})
        EXPECT_FALSE(exportWritten(no));
}
