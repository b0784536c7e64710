#include <gtest/gtest.h>

#include "host_state.h"
#include "version_check.h"

using namespace kx;

namespace {
int numberOf(const std::string& page, size_t chunk = 128) {
    VersionPageReader reader;
    for (size_t i = 0; i < page.size(); i += chunk)
        if (reader.feed(std::string_view(page).substr(i, chunk))) break;
    return reader.number();
}
}  // namespace

TEST(VersionCheck, PageAddress) {
    EXPECT_EQ(versionPageAddress(u"https://example.com/ver/"), u"https://example.com/ver/frver.html");
}

TEST(VersionCheck, LeadingNumberOfThePage) {
    struct Case { std::string page; int number; };
    for (const Case& c : std::vector<Case>{
             {"50160313", 50160313},
             {"50160312\r\n", 50160312},
             {"0", 0},
             {"", 0},
             {"<!DOCTYPE html><html><body>404 Not Found</body></html>", 0},
             {"  \t+50160313 new", 50160313},
             {"-7", -7},
             {"\r\n50160313", 50160313},  // lines are joined without their breaks
             {"5016\r\n0313", 50160313},
             {"99999999999999", 2147483647},
             {"- 5", 0}}) {
        EXPECT_EQ(numberOf(c.page), c.number) << c.page;
        EXPECT_EQ(numberOf(c.page, 1), c.number) << c.page << " byte by byte";
    }
}

TEST(VersionCheck, StopsReadingOnceTheNumberIsSettled) {
    VersionPageReader reader;
    EXPECT_FALSE(reader.feed("5016"));
    EXPECT_TRUE(reader.feed("0313<html>"));
    EXPECT_TRUE(reader.feed(std::string(1 << 20, 'x')));  // the rest of a huge page is not kept
    EXPECT_EQ(reader.number(), 50160313);

    VersionPageReader blanks;
    EXPECT_TRUE(blanks.feed(std::string(1 << 20, ' ')));
    EXPECT_EQ(blanks.number(), 0);
}

TEST(VersionCheck, NewVersionDecision) {
    EXPECT_EQ(newVersionFlag(50160313, kProgramVersion), 1);
    EXPECT_EQ(newVersionFlag(50160312, kProgramVersion), 0);
    EXPECT_EQ(newVersionFlag(0, kProgramVersion), 0);
    EXPECT_EQ(newVersionFlag(-5, kProgramVersion), 0);
    // The difference is taken in 32 bits: far above wraps to negative.
    EXPECT_EQ(newVersionFlag(-2147483647 - 1 + 50160312 - 1, kProgramVersion), 1);
    EXPECT_EQ(newVersionFlag(2147483647, kProgramVersion), 1);
}
