// The runner and the connection test against the stand-in InDesign, through Wine's COM.
// The test command starts the stand-in with every ProgID registered except the CS4 one.
#include <gtest/gtest.h>

#include "connection_test_win.h"
#include "host_state.h"
#include "kx_text.h"
#include "progids.h"
#include "script_bridge_win.h"

using namespace kx;

namespace {
constexpr int kAutomatic = 0;
constexpr int kVersion2024 = 5;
constexpr int kNotInstalled = 19;  // CS4

void requireStandIn() {
    if (!GetEnvironmentVariableW(L"KX_STANDIN", nullptr, 0))
        FAIL() << "the stand-in InDesign is not running; run the project's test command";
}

std::u16string run(const std::u16string& script, const std::u16string& undo = u"") {
    KxText pair[2] = {makeText(script), makeText(undo)};
    OwnedText result(runScript(pair));
    for (KxText& t : pair) t.release(&t);
    return result.str();
}
}  // namespace

TEST(ScriptRunner, ReturnsOnlyStringResults) {
    requireStandIn();
    host().settings.version = kAutomatic;
    struct Case { std::u16string script, result; };
    for (const Case& c : std::vector<Case>{
             {u"\"hello\";", u"hello"},
             {u"var s = \"样式1|样式2|\"; s;", u"样式1|样式2|"},
             {u"\"a\" + String.fromCharCode(0) + \"b\";", u"a"},  // cut at the first NUL
             {u"1 + 1;", u""},
             {u"true;", u""},
             {u"var nothing;", u""},
             {u"throw new Error(\"fails inside InDesign\");", u""},
             {u"this is not a script", u""},
             {u"[1, 2].indexOf(2) + \"\";", u""},  // ES5: not in ExtendScript
         }) {
        EXPECT_EQ(run(c.script, u"Kestrix"), c.result) << std::string(c.script.begin(), c.script.end());
    }
    EXPECT_EQ(run(u"\"with an empty undo name\";", u""), u"with an empty undo name");
}

TEST(ScriptRunner, PersistentEnginesKeepTheirGlobals) {
    requireStandIn();
    host().settings.version = kAutomatic;
    const std::u16string counter = u"var k = (typeof k == \"undefined\") ? 1 : k + 1; String(k);";
    std::u16string engine = u"#targetengine \"kestrixtest\"\n";
    auto number = [](const std::u16string& s) { return std::stoi(std::string(s.begin(), s.end())); };
    int first = number(run(engine + counter));  // the engine may have run before
    EXPECT_EQ(number(run(engine + counter)), first + 1);
    EXPECT_EQ(run(counter), u"1");
    EXPECT_EQ(run(counter), u"1");
}

TEST(ScriptRunner, VersionIndexIsReadOnEveryCall) {
    requireStandIn();
    host().settings.version = kNotInstalled;
    EXPECT_EQ(run(u"\"x\";"), u"");
    host().settings.version = kVersion2024;
    EXPECT_EQ(run(u"\"x\";"), u"x");
    host().settings.version = kAutomatic;
}

// Faults on InDesign's side: a script that never ends is stopped by the stand-in's time limit
// and gives "", as any failed run does; a result of many megabytes arrives whole; the runner
// serves the next call after both.
TEST(ScriptRunner, OutlivesEndlessScriptsAndCarriesVeryLargeResults) {
    requireStandIn();
    host().settings.version = kAutomatic;
    EXPECT_EQ(run(u"while (true) {}", u"Kestrix"), u"");
    const std::u16string big = run(u"var s = \"索引\"; while (s.length < 16777216) s += s; s;");
    EXPECT_EQ(big.size(), 16777216u);
    EXPECT_EQ(big.find_first_not_of(u"索引"), std::u16string::npos);
    EXPECT_EQ(run(u"\"still here\";"), u"still here");
}

namespace {
// A message-only window that receives the connection test's outcome.
struct Receiver {
    HWND hwnd = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ~Receiver() { DestroyWindow(hwnd); }

    // Pumps outcomes for `ms`: those `test` accepts and those it ignores as stale. With
    // `untilAccepted` it returns at the first accepted one.
    struct Outcomes {
        int accepted = 0, stale = 0;
    };
    Outcomes pump(ConnectionTest& test, DWORD ms, bool untilAccepted) {
        Outcomes seen;
        MSG msg;
        for (DWORD end = GetTickCount() + ms; GetTickCount() < end;) {
            if (!PeekMessageW(&msg, hwnd, 0, 0, PM_REMOVE)) {
                Sleep(10);
                continue;
            }
            if (msg.message != kConnectionTestDone) continue;
            if (!test.finish(msg.wParam, msg.lParam)) {
                ++seen.stale;
            } else if (++seen.accepted, untilAccepted) {
                break;
            }
        }
        return seen;
    }
    // Stale outcomes ignored before the running test's own, or -1 when that did not arrive.
    int waitFor(ConnectionTest& test) {
        Outcomes seen = pump(test, 60000, true);
        return seen.accepted ? seen.stale : -1;
    }
    // Outcomes that arrive within `ms` while no test is accepting them.
    int countLate(ConnectionTest& test, DWORD ms) { return pump(test, ms, false).stale; }
};
}  // namespace

TEST(ConnectionTest, ReportsWhetherTheServerCanBeActivated) {
    requireStandIn();
    Receiver r;
    ConnectionTest test;
    test.start(r.hwnd, kAutomatic);
    EXPECT_TRUE(test.running());
    ASSERT_EQ(r.waitFor(test), 0);
    EXPECT_FALSE(test.running());
    EXPECT_EQ(test.status(), kConnected);

    test.start(r.hwnd, kNotInstalled);
    ASSERT_EQ(r.waitFor(test), 0);
    EXPECT_EQ(test.status(), kNotConnected);
}

TEST(ConnectionTest, StartingTwiceRunsOneTest) {
    requireStandIn();
    Receiver r;
    ConnectionTest test;
    test.start(r.hwnd, kAutomatic);
    test.start(r.hwnd, kNotInstalled);  // ignored: the first is still running
    ASSERT_EQ(r.waitFor(test), 0);
    EXPECT_EQ(test.status(), kConnected);
    EXPECT_EQ(r.countLate(test, 1500), 0);
}

TEST(ConnectionTest, StopThenStartRunsAFreshTest) {
    requireStandIn();
    Receiver r;
    ConnectionTest test;
    test.start(r.hwnd, kAutomatic);
    test.stop();
    EXPECT_FALSE(test.running());
    test.start(r.hwnd, kNotInstalled);
    int stale = r.waitFor(test);
    ASSERT_GE(stale, 0);
    EXPECT_EQ(test.status(), kNotConnected);  // the abandoned test's outcome is not taken
    EXPECT_LE(stale + r.countLate(test, 1500), 1);
}
