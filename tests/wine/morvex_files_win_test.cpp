// The file tools through their dialogs (11073, 11080, 11081) on a temporary folder: the folder
// picker and the save dialog of morvex.pln are answered through its import table.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "contents_panel_fixture.h"
#include "import_hook_win.h"

using namespace contents_test;
using Names = std::vector<std::wstring>;

namespace {
enum SubPanel { kFilesPaths = 11000, kFilesRun = 11006, kFilesSaveTo = 11007, kFilesExport = 11008, kFilesSource = 11027, kFilesCount = 11029 };
enum Table { kTableOpen = 11000, kSortName = 11001, kTableUpdate = 11008, kTableRule = 11026, kSubfolders = 11034, kTableList = 11058 };
constexpr int kFileTools = 11020, kNameEdit = 11027;

std::wstring pickerAnswer, saveAnswer;
int pickerCalls = 0;

PIDLIST_ABSOLUTE WINAPI fakeBrowse(BROWSEINFOW*) {
    ++pickerCalls;
    return pickerAnswer.empty() ? nullptr : static_cast<PIDLIST_ABSOLUTE>(CoTaskMemAlloc(16));
}
BOOL WINAPI fakePath(PCIDLIST_ABSOLUTE, LPWSTR path) {
    lstrcpyW(path, pickerAnswer.c_str());
    return TRUE;
}
BOOL WINAPI fakeSave(OPENFILENAMEW* ofn) {
    lstrcpynW(ofn->lpstrFile, saveAnswer.c_str(), static_cast<int>(ofn->nMaxFile));
    return TRUE;
}

std::wstring tempFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    std::wstring dir = std::wstring(base) + L"kx_files_" + std::to_wstring(GetTickCount());
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

void writeFile(const std::wstring& path, const char* text) {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD n;
    WriteFile(f, text, lstrlenA(text), &n, nullptr);
    CloseHandle(f);
}

std::string readFile(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Names folderNames(const std::wstring& dir) {
    Names out;
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &d);
    if (h == INVALID_HANDLE_VALUE) return out;
    do {
        if (lstrcmpW(d.cFileName, L".") && lstrcmpW(d.cFileName, L"..")) out.push_back(d.cFileName);
    } while (FindNextFileW(h, &d));
    FindClose(h);
    std::sort(out.begin(), out.end());
    return out;
}

void removeTree(const std::wstring& dir) {
    for (const std::wstring& n : folderNames(dir)) {
        const std::wstring p = dir + L"\\" + n;
        if (GetFileAttributesW(p.c_str()) & FILE_ATTRIBUTE_DIRECTORY) removeTree(p);
        else DeleteFileW(p.c_str());
    }
    RemoveDirectoryW(dir.c_str());
}

// Column `column` of every row of the batch-rename list.
Names column(HWND table, int column) {
    Names out;
    HWND list = GetDlgItem(table, kTableList);
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r) {
        wchar_t buf[MAX_PATH] = {};
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = buf;
        item.cchTextMax = MAX_PATH;
        SendMessageW(list, LVM_GETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
        out.push_back(buf);
    }
    return out;
}

void doubleClick(HWND table, int row) {
    NMITEMACTIVATE note = {};
    note.hdr.hwndFrom = GetDlgItem(table, kTableList);
    note.hdr.idFrom = kTableList;
    note.hdr.code = NM_DBLCLK;
    note.iItem = row;
    SendMessageW(table, WM_NOTIFY, kTableList, reinterpret_cast<LPARAM>(&note));
}

class MorvexFiles : public ::testing::Test {
protected:
    void SetUp() override {
        lib = LoadLibraryW(KX_DIST_WIN L"\\plugins\\morvex.pln");
        ASSERT_TRUE(lib);
        ASSERT_TRUE(test::replaceImport("shell32.dll", "SHBrowseForFolderW", reinterpret_cast<void*>(fakeBrowse), lib));
        ASSERT_TRUE(test::replaceImport("shell32.dll", "SHGetPathFromIDListW", reinterpret_cast<void*>(fakePath), lib));
        ASSERT_TRUE(test::replaceImport("comdlg32.dll", "GetSaveFileNameW", reinterpret_cast<void*>(fakeSave), lib));
        panel = static_cast<HWND>(ui::exportOf<KxGetDlg>(lib, "getDlg")(1, 0, 0, spyRunner, kx::makeText(u"")));
        ASSERT_TRUE(panel);
        SetWindowPos(panel, HWND_TOPMOST, 700, 80, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        root = tempFolder();
        CreateDirectoryW((root + L"\\src").c_str(), nullptr);
        CreateDirectoryW((root + L"\\src\\deep").c_str(), nullptr);
        CreateDirectoryW((root + L"\\out").c_str(), nullptr);
        for (const wchar_t* n : {L"a1.txt", L"a2.txt", L"README", L"deep\\c3.txt"}) {
            const std::wstring name(n);
            writeFile(root + L"\\src\\" + name, std::string(name.begin(), name.end()).c_str());
        }
        press(panel, kFileTools);
        sub = FindWindowExW(panel, nullptr, L"#32770", nullptr);
        ASSERT_TRUE(sub);
    }
    void TearDown() override {
        if (lib) ui::exportOf<KxCloseDlg>(lib, "closeDlg")();
        for (auto& [timer, step] : pendingSteps) KillTimer(nullptr, timer);
        pendingSteps.clear();
        if (!root.empty()) removeTree(root);
    }
    // Opens the batch-rename dialog and runs `step` in it.
    void inTable(std::function<void(HWND)> step) {
        bool shown = false;
        whenShown(L"批量修改文件名", [&](HWND t) {
            shown = true;
            step(t);
        });
        press(sub, kFilesPaths);
        EXPECT_TRUE(shown);
    }
    HMODULE lib = nullptr;
    HWND panel = nullptr, sub = nullptr;
    std::wstring root;
};
}  // namespace

TEST_F(MorvexFiles, PreviewEditExportCopyAndRename) {
    EXPECT_FALSE(enabled(sub, kFilesRun));
    Names newNames;
    inTable([&](HWND t) {
        EXPECT_FALSE(enabled(t, IDOK));
        pickerAnswer = root + L"\\src";
        press(t, kTableOpen);
        click(t, kSubfolders);
        press(t, kSortName);
        EXPECT_EQ(column(t, 1), (Names{L"README", L"a1.txt", L"a2.txt", L"c3.txt"}));
        choose(t, kTableRule, 6);  // clear numbers
        press(t, kTableUpdate);
        whenShown(L"改文件名", [](HWND edit) {
            SetDlgItemTextW(edit, kNameEdit, L"..\\b:c.txt");
            press(edit, IDOK);
        });
        doubleClick(t, 3);
        newNames = column(t, 2);
        test::pump(200);
        test::saveScreenshot("morvex-rename-preview");
        press(t, IDOK);
    });
    EXPECT_EQ(newNames, (Names{L"readme.", L"a.txt", L"a_1.txt", L"..bc.txt"}));
    EXPECT_TRUE(enabled(sub, kFilesRun));
    EXPECT_EQ(windowText(GetDlgItem(sub, kFilesSource)), root + L"\\src");
    EXPECT_EQ(windowText(GetDlgItem(sub, kFilesCount)), L"源文件数量：4");

    saveAnswer = root + L"\\list.txt";
    press(sub, kFilesExport);
    EXPECT_EQ(readFile(saveAnswer), "\xEF\xBB\xBF" "1  README\r\n2  a1.txt\r\n3  a2.txt\r\n4  c3.txt\r\n");

    pickerAnswer = root + L"\\out";
    press(sub, kFilesSaveTo);
    std::wstring told;
    whenShown(L"警告", [&](HWND box) {
        told = boxText(box);
        press(box, IDOK);
    });
    press(sub, kFilesRun);
    EXPECT_EQ(told, L"成功复制 4 个文件");
    EXPECT_EQ(readFile(root + L"\\out\\..bc.txt"), "deep\\c3.txt");
    EXPECT_FALSE(enabled(sub, kFilesRun));

    // Renaming in place: the warning first, once per opening of the sub-panel.
    pickerAnswer.clear();
    press(sub, kFilesSaveTo);
    inTable([](HWND t) {
        press(t, kTableUpdate);
        press(t, IDOK);
    });
    std::wstring warning, result;
    whenShown(L"警告", [&](HWND box) {
        warning = boxText(box);
        whenShown(L"警告", [&](HWND done) {
            result = boxText(done);
            press(done, IDOK);
        });
        press(box, IDYES);
    });
    press(sub, kFilesRun);
    EXPECT_EQ(warning, L"文件更名可能造成严重后果，建议只针对数据文件进行此操作。是否继续？");
    EXPECT_EQ(result, L"成功重命名 4 个文件");
    EXPECT_EQ(folderNames(root + L"\\src\\deep"), (Names{L"c.txt"}));
    EXPECT_EQ(readFile(root + L"\\src\\a_1.txt"), "a2.txt");

    inTable([](HWND t) { press(t, IDOK); });
    result.clear();
    whenShown(L"警告", [&](HWND box) {
        result = boxText(box);
        press(box, IDOK);
    });
    press(sub, kFilesRun);
    EXPECT_EQ(result, L"成功重命名 0 个文件");  // no warning this time; nothing left to rename
}
