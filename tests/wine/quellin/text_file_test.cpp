// Text files read as the text tools read them, under the code page of a Chinese Windows (936,
// set for this program by its test's environment): marks, UTF-8, and GBK converted strictly.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "text_file_win.h"

using kx::quellin::readTextFile;
using kx::quellin::TextFile;

namespace {
std::wstring tempFile(const std::string& bytes) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + L"kx_text_file.txt";
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
    return path;
}
}  // namespace

TEST(TextFile, ReadsMarksUtf8AndGbkAndStopsAtInvalidBytes) {
    ASSERT_EQ(GetACP(), 936u) << "the test runs with LC_ALL=zh_CN.UTF-8";
    struct Case { std::string bytes; TextFile::Status status; std::u16string text; size_t offset; };
    for (const Case& c : std::initializer_list<Case>{
             {"\xD0\xC2\xCE\xF7\xC0\xBC->x\r\n", TextFile::Status::Read, u"新西兰->x\r\n", 0},
             {"\xE6\x96\xB0\xE8\xA5\xBF", TextFile::Status::Read, u"新西", 0},
             {std::string("\xFF\xFE\xB0\x65", 4), TextFile::Status::Read, u"新", 0},
             {"ab\xD0\xC2\xCE", TextFile::Status::Invalid, u"", 4},      // cut in the middle of a character
             {"\xD0\xC2\xCE\x20", TextFile::Status::Invalid, u"", 2},    // a space for a trail byte
         }) {
        const TextFile f = readTextFile(tempFile(c.bytes));
        EXPECT_EQ(f.status, c.status) << c.bytes;
        if (c.status == TextFile::Status::Read) EXPECT_EQ(f.text, c.text) << c.bytes;
        else EXPECT_EQ(f.badOffset, c.offset) << c.bytes;
    }
    EXPECT_EQ(readTextFile(L"C:\\no\\such\\file.txt").status, TextFile::Status::CannotOpen);
}
