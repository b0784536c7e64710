// 自动存盘 and 批量导出: the sub-panels' rules, the scripts they send, collecting document files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "autosave_script.h"
#include "export_script.h"
#include "script_pieces.h"
#include "std_file_layer.h"

using namespace kx::morvex;

namespace {
// The value of the double-quoted script literal that starts at `at` (the quote), for the escapes
// scripts get here: \\ \" \n \r \uXXXX. Sets `end` past the closing quote.
std::u16string literalValue(const std::u16string& s, size_t at, size_t& end) {
    std::u16string out;
    size_t i = at + 1;
    for (; s[i] != u'"'; ++i) {
        if (s[i] != u'\\') {
            out += s[i];
            continue;
        }
        const char16_t c = s[++i];
        if (c == u'n') out += u'\n';
        else if (c == u'r') out += u'\r';
        else if (c == u'u') {
            out += static_cast<char16_t>(std::stoi(std::string(s.begin() + i + 1, s.begin() + i + 5), nullptr, 16));
            i += 4;
        } else out += c;
    }
    end = i + 1;
    return out;
}
}  // namespace

TEST(Autosave, IntervalLimitsAndFolders) {
    const std::pair<const char16_t*, int> minutes[] = {{u"", 3},   {u"0", 3},     {u"2", 3},   {u"3", 3},
                                                       {u"45", 45}, {u" 7 ", 7},  {u"120", 120}, {u"500", 120},
                                                       {u"5x", 3},  {u"-9", 3},   {u"99999999999999", 120}};
    for (const auto& [text, want] : minutes) EXPECT_EQ(autosaveMinutes(text), want) << want;
    const int limits[] = {-1, 300, 200, 100, 50, 40, 30, 20};
    for (int i = 0; i < kAutosaveLimitEntries; ++i) EXPECT_EQ(autosaveLimit(i), limits[i]);
    EXPECT_EQ(autosaveLimit(kFileLimitEntry), 100);
    EXPECT_EQ(autosaveLimit(kDayLimitEntry), 30);
    EXPECT_EQ(autosaveLimit(8), -1);

    for (const char16_t* rooted : {u"D:\\autosave", u"d:/x", u"D:\\", u"\\\\server\\share", u"\\\\srv\\share\\sub"})
        EXPECT_TRUE(isRootedFolder(rooted));
    for (const char16_t* relative : {u"autosave", u"D:autosave", u"\\autosave", u"\\\\server", u"\\\\server\\",
                                     u"\\\\\\share", u"", u".\\x"})
        EXPECT_FALSE(isRootedFolder(relative));
}

TEST(Autosave, StartRunAndTheInstallerLiteral) {
    AutosaveValues v{autosaveMinutes(u"0"), u"D:\\备份\\\"q\"", autosaveLimit(0), autosaveLimit(0)};
    EXPECT_EQ(autosaveRun(u"BODY\n", v),
              u"#targetengine \"autosave\"\nvar time=180000;\nvar pathStr=\"D:\\\\备份\\\\\\\"q\\\"\";\n"
              u"var fnum=-1;\nvar fday=-1;\n" + std::u16string(kx::script_pieces::file_paths) + u"BODY\n");
    v.minutes = autosaveMinutes(u"500");
    EXPECT_NE(autosaveRun(u"", v).find(u"var time=7200000;"), std::u16string::npos);

    // A body with every character a literal must escape, a folder with line breaks: the two
    // literals of the installer run add up to exactly what 开始 sends.
    const std::u16string body = u"var s=\"a\\\\b\";\r\n// \u2028 \u2029 'x'\nmain();\n";
    v.folder = u"\\\\srv\\share\\a\nb\r";
    const std::u16string run = autosaveInstallRun(u"INSTALL\n", body, v);
    size_t end = 0;
    const size_t first = run.find(u"var filestr=\"");
    ASSERT_EQ(first, 0u);
    std::u16string text = literalValue(run, first + 12, end);
    ASSERT_EQ(run.compare(end, 12, u";\nfilestr+=\""), 0);
    text += literalValue(run, end + 11, end);
    EXPECT_EQ(text, autosaveRun(body, v));
    EXPECT_EQ(run.substr(end), u";\nINSTALL\n");
    EXPECT_EQ(run.find_first_of(u"\r\n\u2028\u2029"), run.find(u";\nfilestr") + 1);  // no line break inside a literal
}

TEST(Autosave, MessagesFromTheAnswers) {
    EXPECT_EQ(autosaveStartMessage(u"1", false, u""), 128);
    EXPECT_EQ(autosaveStartMessage(u"1", true, u"1"), 128);
    EXPECT_EQ(autosaveStartMessage(u"1", true, u""), 291);
    EXPECT_EQ(autosaveStartMessage(u"", false, u""), 290);
    EXPECT_EQ(autosaveStartMessage(u"0", true, u"1"), 290);
    for (const auto& [text, n] : std::initializer_list<std::pair<const char16_t*, int>>{
             {u"", 0}, {u"0", 0}, {u"1", 1}, {u"2", 2}, {u"x", 0}, {u"1 ", 0}})
        EXPECT_EQ(installedCount(text), n);
}

TEST(BatchExport, RefusalsInTheirOrder) {
    using S = ExportSource;
    EXPECT_EQ(exportRefusal(S::Folder, false, true, u"", u"E:\\out"), 143);
    EXPECT_EQ(exportRefusal(S::Folder, true, false, u"D:\\in", u""), 124);
    EXPECT_EQ(exportRefusal(S::OpenDocuments, false, false, u"", u""), 124);  // the source is not looked at
    EXPECT_EQ(exportRefusal(S::OpenDocuments, false, true, u"E:\\out", u"E:\\out"), 144);
    EXPECT_EQ(exportRefusal(S::Folder, true, true, u"E:\\out", u"e:\\out"), 0);  // compared as typed
    EXPECT_EQ(exportRefusal(S::CurrentDocument, false, true, u"", u"E:\\out"), 0);
}

TEST(BatchExport, Runs) {
    // The folder and the file are made through the file-path piece, which comes with the body.
    const std::u16string paths = kx::script_pieces::file_paths;
    EXPECT_EQ(documentExportRun(u"BODY\n", ExportFormat::Pdf, 5, u"E:\\导出\\\"x\"", true),
              paths + u"BODY\nvar param=5;\nvar afolder=kxFolder(\"E:\\\\导出\\\\\\\"x\\\"\");\nmain(true);");
    EXPECT_EQ(documentExportRun(u"BODY\n", ExportFormat::Jpg, 5, u"E:\\out", false),
              paths + u"BODY\nvar afolder=kxFolder(\"E:\\\\out\");\nmain(false);");
    EXPECT_EQ(fileExportRun(u"BODY\n", ExportFormat::Pdf, 2, u"D:\\in\\a\nb.indd", u"E:\\out"),
              u"var param=2;var afile=kxFile(\"D:\\\\in\\\\a\\nb.indd\");var afolder=kxFolder(\"E:\\\\out\");" + paths +
                  u"BODY\nkxExportFile();");
    EXPECT_EQ(fileExportRun(u"BODY", ExportFormat::Txt, 2, u"D:\\a.indd", u"E:\\out"),
              u"var afile=kxFile(\"D:\\\\a.indd\");var afolder=kxFolder(\"E:\\\\out\");" + paths + u"BODYkxExportFile();");
    EXPECT_STREQ(exportFormatName(ExportFormat::Html), "html");
    for (const auto& [text, n] : std::initializer_list<std::pair<const char16_t*, int>>{
             {u"", 0}, {u"0", 0}, {u"3", 3}, {u"12", 12}, {u"undefined", 0}, {u"-1", 0}})
        EXPECT_EQ(exportedCount(text), n);
}

TEST(BatchExport, PresetNamesKeepTheirPositions) {
    using V = std::vector<std::u16string>;
    EXPECT_EQ(presetNames(u"[High Quality Print]|书刊||x|"), (V{u"[High Quality Print]", u"书刊", u"", u"x"}));
    EXPECT_EQ(presetNames(u""), V{});
    EXPECT_EQ(presetNames(u"no bar"), V{});
}

TEST(BatchExport, DocumentFileNames) {
    for (const char16_t* yes : {u"a.indd", u"B.INDD", u"c.InDd", u"x.y.indd", u".indd"}) EXPECT_TRUE(isDocumentFile(yes));
    for (const char16_t* no : {u"a.idml", u"indd", u"a.indd.bak", u"a.inddx", u"a.ind", u"a.indb"})
        EXPECT_FALSE(isDocumentFile(no));
}

// A folder tree: documents at the top and in a subfolder; others in a hidden and a read-only
// folder; a link back to the top (a loop); files that are not documents.
TEST(BatchExport, CollectingSkipsShelteredFoldersAndSearchesEachFolderOnce) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("kx_collect_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    for (const char* d : {"sub/deeper", ".hidden", "readonly"}) fs::create_directories(root / d);
    for (const char* f : {"a.indd", "b.IDML", "c.indd.txt", "sub/d.Indd", "sub/deeper/e.INDD", ".hidden/f.indd",
                          "readonly/g.indd"})
        std::ofstream(root / f) << "x";
    fs::permissions(root / "readonly", fs::perms::owner_write, fs::perm_options::remove);
    fs::create_directory_symlink(root, root / "sub" / "loop");

    kx::test::StdFileLayer layer;
    std::vector<std::u16string> found = collectDocuments(layer, root.u16string());
    std::sort(found.begin(), found.end());
    const std::u16string r = root.u16string();
    EXPECT_EQ(found, (std::vector<std::u16string>{r + u"/a.indd", r + u"/sub/d.Indd", r + u"/sub/deeper/e.INDD"}));
    EXPECT_TRUE(collectDocuments(layer, r + u"/missing").empty());

    fs::permissions(root / "readonly", fs::perms::owner_write, fs::perm_options::add);
    fs::remove_all(root);
}
