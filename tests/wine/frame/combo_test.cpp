// Drop-down lists refilled from a query: entries, remembered selection.
#include <string>
#include <vector>

#include "frame_test_util.h"
#include "kx_text.h"
#include "plugin_state.h"
#include "queries_win.h"

namespace {
std::u16string answer, asked;
KxText KX_CDECL answeringRunner(const KxText* pair) {
    asked = std::u16string(kx::view(pair[0]));
    return kx::makeText(answer);
}

std::vector<std::wstring> entries(HWND combo) {
    std::vector<std::wstring> all;
    int n = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        wchar_t buf[64] = {};
        SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
        all.push_back(buf);
    }
    return all;
}
}  // namespace

TEST_F(FramePanel, ListsAreRefilledFromTheirQueryAndKeepTheRememberedEntry) {
    HWND combo = CreateWindowW(L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 30, 100, 200, panel, nullptr,
                               nullptr, nullptr);
    kx::plugin().setRunner(answeringRunner);
    using Entries = std::vector<std::wstring>;

    answer = u"[Basic Paragraph]|章标题|节标题|";
    kx::refreshCombo(combo, kx::Query::ParagraphStyles, 2);
    EXPECT_EQ(asked, kx::queryScript(kx::Query::ParagraphStyles));
    EXPECT_EQ(entries(combo), (Entries{L"[Basic Paragraph]", L"章标题", L"节标题"}));  // in the document's order
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);

    answer = u"1|2|";
    kx::refreshCombo(combo, kx::Query::Pages, 2);  // the remembered entry is gone
    EXPECT_EQ(asked, kx::queryScript(kx::Query::Pages));
    EXPECT_EQ(entries(combo), (Entries{L"1", L"2"}));
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);

    answer = u"";  // no document, or InDesign not reachable
    kx::refreshCombo(combo, kx::Query::CharacterStyles, 0);
    EXPECT_EQ(entries(combo), Entries{});
    EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);

    kx::fillCombo(combo, u"a||b");
    EXPECT_EQ(entries(combo), (Entries{L"a", L"b"}));
    DestroyWindow(combo);
}
