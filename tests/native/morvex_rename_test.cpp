#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "file_names.h"
#include "file_plan.h"
#include "file_tools.h"
#include "rename_rules.h"
#include "rename_pass_transcription.h"
#include <map>
#include "std_file_layer.h"

using namespace kx::morvex;
namespace fs = std::filesystem;

namespace {
std::vector<FileInfo> named(std::initializer_list<const char16_t*> names) {
    std::vector<FileInfo> out;
    for (const char16_t* n : names) out.push_back({n, n, u"dir", 0, 0});
    return out;
}

std::vector<std::u16string> newNames(const std::vector<FileInfo>& files) {
    std::vector<std::u16string> out;
    for (const FileInfo& f : files) out.push_back(f.newName);
    return out;
}

uint32_t zero() { return 0; }
}  // namespace

TEST(MorvexRename, RulesOnTheirEdgeCases) {
    const struct {
        int rule;
        const char16_t *first, *second;
        std::initializer_list<const char16_t*> names, expected;
    } cases[] = {
        {0, u"o", u"0", {u"Photo.JPG"}, {u"ph0t0.jpg"}},                   // the pass stores lower case
        {0, u"", u"x", {u"Photo.JPG"}, {u"Photo.JPG"}},                    // nothing to find: no change, no pass
        {0, u"a:", u"b?", {u"a.txt", u"bb.txt"}, {u"b.txt", u"bb.txt"}},  // fields cleaned
        {1, u"", u"", {u"A.txt"}, {u"A.txt"}},
        {1, u"pre", u"suf", {u"README"}, {u"prereadmesuf."}},              // no dot: rebuilt with one
        {2, u"-5", u"", {u"a.txt", u"b.txt", u"c"}, {u"a0.txt", u"b1.txt", u"c2."}},
        {2, u"9223372036854775807", u"", {u"a.txt", u"b.txt"}, {u"a9223372036854775807.txt", u"b9223372036854775807.txt"}},
        {3, u"", u"", {u"a.txt", u"Straße.äö"}, {u"A.TXT", u"STRAßE.ÄÖ"}},
        {4, u"", u"", {u"ABC.TXT", u"ÀÉ.ΑΒ"}, {u"abc.txt", u"àé.αβ"}},
        {5, u"", u"", {u"IMG_2024.jpg"}, {u"2024.jpg"}},
        {6, u"", u"", {u"a1.txt", u"a2.txt", u"a3.txt"}, {u"a.txt", u"a_1.txt", u"a_2.txt"}},
        {8, u"100", u"0", {u"x.TXT", u"y.txt", u"z.txt"}, {u"100.TXT", u"101.txt", u"102.txt"}},  // no pass
        {9, u"txt", u"bak", {u"a.txt", u"b.TXT", u"c.txt.txt"}, {u"a.bak", u"b.txt", u"c.txt.bak"}},
        {9, u"txt", u"", {u"a.txt"}, {u"a.txt"}},
    };
    for (const auto& c : cases) {
        auto files = named(c.names);
        RuleFields fields{c.first, c.second};
        std::vector<std::u16string> folders;
        applyRule(c.rule, fields, files, folders, zero);
        EXPECT_EQ(newNames(files), std::vector<std::u16string>(c.expected.begin(), c.expected.end())) << "rule " << c.rule;
    }
}

TEST(MorvexRename, RulesThatCorrectTheirFields) {
    std::vector<std::u16string> folders;
    auto files = named({u"a.txt", u"b.txt"});
    RuleFields fields{u"2", u""};
    uint32_t draw = 0;
    applyRule(7, fields, files, folders, [&] { return draw++; });
    EXPECT_EQ(fields.first, u"4");
    EXPECT_EQ(newNames(files), (std::vector<std::u16string>{u"abcd.txt", u"efgh.txt"}));
    fields = {u"99999", u""};
    applyRule(7, fields, files, folders, zero);
    EXPECT_EQ(fields.first, u"200");
    EXPECT_EQ(files[0].newName.size(), 204u);
    fields = {u"-3", u"0"};
    applyRule(8, fields, files, folders, zero);
    EXPECT_EQ(fields.first, u"0");
    EXPECT_EQ(fields.second, u"1");
}

TEST(MorvexRename, FolderRules) {
    std::vector<FileInfo> files;
    std::vector<std::u16string> folders;
    RuleFields fields{u"2024年1月30日", u"3"};
    EXPECT_TRUE(applyRule(kDateFolders, fields, files, folders, zero));
    EXPECT_EQ(folders, (std::vector<std::u16string>{u"20240130", u"20240131", u"20240201"}));
    fields = {u"2024-13", u"6000"};  // seven characters: nothing listed
    EXPECT_TRUE(applyRule(kDateFolders, fields, files, folders, zero));
    EXPECT_TRUE(folders.empty());
    fields = {u"20240230", u"2"};
    applyRule(kDateFolders, fields, files, folders, zero);
    EXPECT_TRUE(folders.empty());
    fields = {u"2024.02.01", u"6000"};
    applyRule(kDateFolders, fields, files, folders, zero);
    EXPECT_EQ(folders.size(), 5000u);
    fields = {u"99991230", u"5"};  // the list stops after 9999-12-31
    applyRule(kDateFolders, fields, files, folders, zero);
    EXPECT_EQ(folders, (std::vector<std::u16string>{u"99991230", u"99991231"}));
    fields = {u"100", u"99999999999"};
    EXPECT_TRUE(applyRule(kNumberFolders, fields, files, folders, zero));
    EXPECT_EQ(folders.size(), 5000u);
    EXPECT_EQ(folders.back(), u"5099");
    fields = {u"-1", u"3"};
    EXPECT_FALSE(applyRule(kNumberFolders, fields, files, folders, zero));
}

TEST(MorvexRename, DateNamesReadYearMonthDayWhateverTheLocale) {
    const struct {
        const char16_t* text;
        int64_t offset;
        const char16_t* name;
    } cases[] = {
        {u"20240130", 0, u"20240130"}, {u" 2024/1/30 ", 1, u"20240131"}, {u"2024\\02\\28", 1, u"20240229"},
        {u"2024 12 31", 1, u"20250101"}, {u"2024-1-30-extra", 0, u"20240130"}, {u"2024013", 0, u""},
        {u"202401300", 0, u""},        {u"2024-13-01", 0, u""},           {u"30/01/2024", 0, u""},
        {u"2024-1-x0", 0, u""},        {u"00000101", 0, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(dateFolderName(c.text, c.offset), c.name) << std::string(c.text, c.text + 4);
}

TEST(MorvexRename, FieldIntegersSaturate) {
    EXPECT_EQ(fieldInteger(u"  42abc"), 42);
    EXPECT_EQ(fieldInteger(u"-7"), -7);
    EXPECT_EQ(fieldInteger(u"x"), 0);
    EXPECT_EQ(fieldInteger(u"99999999999999999999999"), INT64_MAX);
    EXPECT_EQ(fieldInteger(u"-99999999999999999999999"), INT64_MIN);
}

TEST(MorvexRename, PassMatchesTheTranscriptionOnRandomLists) {
    std::mt19937 rng(12);
    const std::u16string pieces[] = {u"a", u"A", u"b", u"_", u"1", u"2", u"_1", u"_", u".", u"txt", u"_9", u""};
    for (int round = 0; round < 400; ++round) {
        std::vector<FileInfo> files;
        const int n = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            std::u16string name;
            for (int k = static_cast<int>(rng() % 4); k >= 0; --k) name += pieces[rng() % std::size(pieces)];
            files.push_back({name, name, u"d", 0, 0});
        }
        auto fast = files, plain = files;
        makeNamesUnique(fast);
        kx::test::transcribedPass(plain);
        ASSERT_EQ(newNames(fast), newNames(plain)) << "round " << round;
    }
}

namespace {
class TempFolder {
public:
    TempFolder() : root_(fs::temp_directory_path() / ("kx_rename_" + std::to_string(std::random_device{}()))) {
        fs::create_directories(root_);
    }
    ~TempFolder() { fs::remove_all(root_); }
    std::u16string path(const std::string& rel = "") const { return (root_ / rel).u16string(); }
    void write(const std::string& rel, const std::string& text) const {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    std::string read(const std::string& rel) const {
        std::ifstream in(root_ / rel);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> names(const std::string& rel = "") const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root_ / rel)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path root_;
};
}  // namespace

TEST(MorvexFiles, CopiesOfOneNameFromSubfoldersAllLand) {
    TempFolder t;
    t.write("src/a/x.txt", "A");
    t.write("src/b/x.txt", "B");
    t.write("src/b/X.TXT.keep", "");
    t.write("out/x_1.txt", "old");  // taken before the run: the second copy takes the next free number
    kx::test::StdFileLayer layer;
    FileTools tools;
    tools.source = t.path("src");
    tools.target = t.path("out");
    tools.subfolders = true;
    tools.reload(layer);
    tools.sort(SortKey::Name);
    tools.files.erase(std::remove_if(tools.files.begin(), tools.files.end(), [](const FileInfo& f) { return f.name != u"x.txt"; }),
                      tools.files.end());
    ASSERT_EQ(tools.files.size(), 2u);
    const auto ops = plan(layer, Work::Copy, tools.source, tools.target, tools.files, tools.folders);
    EXPECT_EQ(execute(layer, Work::Copy, ops), 2);
    EXPECT_EQ(t.names("out"), (std::vector<std::string>{"x.txt", "x_1.txt", "x_2.txt"}));
    EXPECT_EQ(t.read("out/x.txt") + t.read("out/x_2.txt"), tools.files[0].folder == t.path("src/a") ? "AB" : "BA");
    EXPECT_EQ(t.read("out/x_1.txt"), "old");
}

TEST(MorvexFiles, RenamesThatChainOrSwapAllHappen) {
    TempFolder t;
    for (const char* n : {"1", "2", "a", "b", "keep"}) t.write(n, n);
    t.write("taken", "other");
    kx::test::StdFileLayer layer;
    FileTools tools;
    tools.source = t.path();
    tools.reload(layer);
    const std::map<std::u16string, std::u16string> to = {{u"1", u"2"}, {u"2", u"3"}, {u"a", u"b"}, {u"b", u"a"}, {u"keep", u"taken"}};
    for (FileInfo& f : tools.files)
        if (to.count(f.name)) f.newName = to.at(f.name);
    const auto ops = plan(layer, Work::Rename, tools.source, u"", tools.files, tools.folders);
    EXPECT_EQ(execute(layer, Work::Rename, ops), 4);
    EXPECT_EQ(t.names(), (std::vector<std::string>{"2", "3", "a", "b", "keep", "taken"}));
    EXPECT_EQ(t.read("3") + t.read("2") + t.read("a") + t.read("b"), "21ba");
    EXPECT_EQ(t.read("keep") + t.read("taken"), "keepother");  // refused: back under its old name
}

// Windows drops the dots and spaces a name ends in: "README." is the file README. So a new name
// that is the old one but for such an ending renames nothing, one of dots and spaces alone names no
// file, and two new names only such an ending tells apart would be one file: a rename
// onto it is refused, a copy onto it is numbered.
TEST(MorvexFiles, NamesEndingInDotsOrSpacesAreTheNamesWindowsKeeps) {
    TempFolder t;
    for (const char* n : {"README", "a.txt", "b.txt", "c.txt"}) t.write(std::string("src/") + n, n);
    t.write("out/keep", "");
    kx::test::StdFileLayer layer;
    FileTools tools;
    tools.source = t.path("src");
    tools.reload(layer);
    const std::map<std::u16string, std::u16string> to = {
        {u"README", u"README."}, {u"a.txt", u"Notes. "}, {u"b.txt", u"Notes"}, {u"c.txt", u". ."}};
    for (FileInfo& f : tools.files) f.newName = to.at(f.name);
    tools.sort(SortKey::Name);
    EXPECT_FALSE(tools.edit(3, u" . "));

    tools.target = t.path("out");
    auto ops = plan(layer, Work::Copy, tools.source, tools.target, tools.files, tools.folders);
    EXPECT_EQ(execute(layer, Work::Copy, ops), 3);
    EXPECT_EQ(t.names("out"), (std::vector<std::string>{"Notes", "Notes_1", "README", "keep"}));
    EXPECT_EQ(t.read("out/Notes") + t.read("out/Notes_1"), "a.txtb.txt");

    ops = plan(layer, Work::Rename, tools.source, u"", tools.files, tools.folders);
    EXPECT_EQ(execute(layer, Work::Rename, ops), 1);
    EXPECT_EQ(t.names("src"), (std::vector<std::string>{"Notes", "README", "b.txt", "c.txt"}));
    EXPECT_EQ(t.read("src/Notes") + t.read("src/b.txt"), "a.txtb.txt");
}

TEST(MorvexFiles, FoldersCountOnlyWhenCreated) {
    TempFolder t;
    t.write("20240131", "a file in the way");
    fs::create_directories(fs::path(t.path("20240201")));
    kx::test::StdFileLayer layer;
    const std::vector<std::u16string> names = {u"20240130", u"20240131", u"20240201"};
    const auto ops = plan(layer, Work::CreateFolders, t.path(), u"", {}, names);
    EXPECT_EQ(execute(layer, Work::CreateFolders, ops), 1);
    EXPECT_TRUE(fs::is_directory(fs::path(t.path("20240130"))));
}

TEST(MorvexFiles, ListEditsAndOrder) {
    FileTools tools;
    tools.source = u"/src";
    tools.files = named({u"b.txt", u"a.txt", u"c.txt"});
    tools.files[0].size = 5;
    tools.files[1].size = 9;
    EXPECT_FALSE(tools.edit(0, u"..\\/"));  // only dots once cleaned
    EXPECT_TRUE(tools.edit(0, u"..\\x:.txt"));
    EXPECT_EQ(tools.files[0].newName, u"..x.txt");
    EXPECT_TRUE(tools.edit(2, u"A.TXT"));  // the pass numbers the clash with a.txt's new name
    EXPECT_EQ(newNames(tools.files), (std::vector<std::u16string>{u"..x.txt", u"a.txt", u"a_1.txt"}));
    tools.sort(SortKey::Size);
    EXPECT_EQ(tools.files[2].name, u"a.txt");
    tools.sort(SortKey::Size);  // the second press sorts the other way
    EXPECT_EQ(tools.files[0].name, u"a.txt");
    EXPECT_FALSE(tools.moveUp(0));
    EXPECT_TRUE(tools.moveDown(0));
    EXPECT_EQ(tools.files[1].name, u"a.txt");
    tools.restore();
    EXPECT_EQ(tools.files[1].newName, u"a.txt");
    RuleFields f{u"x", u"y"};
    tools.source.clear();
    EXPECT_FALSE(tools.update(1, f, zero));  // no source folder: nothing happens
}
