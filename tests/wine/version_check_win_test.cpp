// The version check over WinINet against pages served on loopback by the test command.
#include <gtest/gtest.h>

#include "version_check_win.h"
#include "win_test_util.h"

namespace {
std::wstring env(const wchar_t* name) {
    wchar_t buf[1024] = {};
    GetEnvironmentVariableW(name, buf, 1024);
    return buf;
}

// Publishes `page` as <folder>/frver.html and returns the base address that reaches it.
std::u16string publish(const std::wstring& folder, const std::string& page) {
    std::wstring root = L"Z:" + env(L"KX_HTTP_ROOT");
    for (auto& c : root) c = c == L'/' ? L'\\' : c;
    CreateDirectoryW((root + L"\\" + folder).c_str(), nullptr);
    test::writeFile(root + L"\\" + folder + L"\\frver.html", page);
    std::wstring base = env(L"KX_HTTP_BASE") + folder + L"/";
    return std::u16string(base.begin(), base.end());
}
}  // namespace

TEST(VersionCheckWeb, ReadsTheLeadingNumberOfThePage) {
    ASSERT_FALSE(env(L"KX_HTTP_BASE").empty()) << "no test web server; run the project's test command";
    EXPECT_EQ(kx::checkVersion(publish(L"newer", "50160313\r\n")), 50160313);
    EXPECT_EQ(kx::checkVersion(publish(L"same", "50160312")), 50160312);
    EXPECT_EQ(kx::checkVersion(publish(L"empty", "")), 0);
    EXPECT_EQ(kx::checkVersion(publish(L"html", "<html><body>Service Unavailable</body></html>")), 0);
    EXPECT_EQ(kx::checkVersion(publish(L"huge", "50160400\n" + std::string(8 << 20, 'x'))), 50160400);
}

TEST(VersionCheckWeb, UnreachablePagesGiveZero) {
    ASSERT_FALSE(env(L"KX_HTTP_BASE").empty()) << "no test web server; run the project's test command";
    std::wstring missing = env(L"KX_HTTP_BASE") + L"no-such-folder/";
    EXPECT_EQ(kx::checkVersion(std::u16string(missing.begin(), missing.end())), 0);  // a 404 page
    EXPECT_EQ(kx::checkVersion(u"http://127.0.0.1:1/"), 0);                         // nothing listens
}
