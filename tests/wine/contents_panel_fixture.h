// The contents plug-in as the host drives it: contents.pln loaded from the deliverables, its
// panel from getDlg with the host's real runner (through a spy that keeps every script sent)
// against the stand-in InDesign, controls driven by id. Modal dialogs and message boxes are
// answered from timers, which their own message loops run.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "host_state.h"
#include "kx_abi.h"
#include "kx_text.h"
#include "module_win.h"
#include "plugin_panel_util.h"
#include "screen_win.h"

namespace contents_test {
using namespace panel_test;

// Control ids of the panel (template 11000) and its dialogs.
enum Panel {
    kRun = 11000, kClear = 11008, kHelp = 11009, kAdd = 11010, kParameters = 11011, kConvert = 11012,
    kOutputType = 11026, kStyle = 11027, kValue = 11028, kKind = 11031, kConditions = 11058
};
enum ParaDlg {
    kDefaults = 11000, kParaOutputType = 11026, kLimit = 11027, kSort = 11028, kToFile = 11035,
    kColumnMark = 11036, kContentsFirst = 11038, kOnlyChinese = 11039, kNoDuplicates = 11040,
    kNoPunctuation = 11041, kNames = 11043, kReadings = 11044, kReadingsFile = 11045, kReadingsClear = 11046
};
enum ConvertDlg { kConvHelp = 11009, kMode = 11026, kConvSort = 11028 };
enum Kind { kSize, kColour, kKeywords, kExpression, kParagraphStyle, kCharacterStyle };

// contents.ini of the program that loaded the plug-in: this test program.
inline std::wstring iniFolder() {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path(exe);
    return path.substr(0, path.rfind(L'\\') + 1) + L"plugins\\contents";
}
inline std::wstring iniPath() { return iniFolder() + L"\\contents.ini"; }
inline std::wstring iniValue(const wchar_t* key) {
    wchar_t buf[MAX_PATH] = {};
    GetPrivateProfileStringW(L"Preferences", key, L"<missing>", buf, MAX_PATH, iniPath().c_str());
    return buf;
}

class ContentsPanel : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GetEnvironmentVariableW(L"KX_STANDIN", nullptr, 0))
            FAIL() << "the stand-in InDesign is not running; run the project's test command";
        kx::host().settings.version = 0;  // automatic
        lib = LoadLibraryW(KX_DIST_WIN L"\\plugins\\contents.pln");
        ASSERT_TRUE(lib);
        DeleteFileW(iniPath().c_str());  // the parameters' defaults
        open(1, 0);
        press(panel, kClear);  // the module may have been loaded, with conditions, before
        sent.clear();
    }
    void TearDown() override {
        if (!lib) return;
        // The plug-in stays loaded, as in the host: a completion sound may still be playing from it.
        ui::exportOf<KxCloseDlg>(lib, "closeDlg")();
        for (auto& [timer, step] : pendingSteps) KillTimer(nullptr, timer);
        pendingSteps.clear();
    }
    // (Re)opens the panel as the host does, shown at its usual place right of the screen's middle.
    void open(int language, int skin, int x = 700, int y = 120) {
        panel = static_cast<HWND>(ui::exportOf<KxGetDlg>(lib, "getDlg")(language, skin, 1, spyRunner, kx::makeText(u"")));
        ASSERT_TRUE(panel);
        SetWindowPos(panel, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        test::pump(100);
    }
    void addCondition(int kind, const wchar_t* value) {
        choose(panel, kKind, kind);
        SetDlgItemTextW(panel, kValue, value);
        press(panel, kAdd);
    }
    HMODULE lib = nullptr;
    HWND panel = nullptr;
};

// A fresh front document in the stand-in: pages 1..3, each with a frame whose first paragraph
// has the paragraph style "Heading" and whose second is body text. Closed again at the end.
class StandInDocument {
public:
    StandInDocument() {
        name_ = standIn(
            u"var d = app.documents.add();\n"
            u"var heading = d.paragraphStyles.add({name: \"Heading\", pointSize: 14});\n"
            u"while (d.pages.length < 3) d.pages.add();\n"
            u"var texts = [[\"第一章　起源\", \"汉字的起源与演变。\"], [\"第二章　发展\", \"印刷术的发展。\"],\n"
            u"             [\"第三章　现状\", \"排版与印刷的现状。\"]];\n"
            u"for (var i = 0; i < 3; i++) {\n"
            u"    var f = d.pages[i].textFrames.add({geometricBounds: [20, 20, 200, 150]});\n"
            u"    f.contents = texts[i].join(\"\\r\");\n"
            u"    f.paragraphs[0].appliedParagraphStyle = heading;\n"
            u"}\n"
            u"d.name;");
    }
    ~StandInDocument() { standIn(u"var d = app.documents.itemByName(\"" + name_ + u"\"); if (d.isValid) d.close();"); }
    bool ready() const { return !name_.empty(); }
    int pageCount() const { return std::stoi(wide(standIn(u"String(app.documents[0].pages.length);"))); }
    // The text of every frame on the document's last page, frames in order.
    std::wstring lastPageText() const {
        return wide(standIn(
            u"var p = app.documents[0].pages.lastItem(), t = [];\n"
            u"for (var i = 0; i < p.textFrames.length; i++) t.push(p.textFrames[i].parentStory.contents);\n"
            u"t.join(\"\\n\");"));
    }

private:
    std::u16string name_;
};

}  // namespace contents_test
