// 自动存盘: the sub-panel's rules and the scripts it sends. The auto-save body runs in InDesign's
// persistent engine "autosave"; the installer stores the same script as an InDesign start-up
// script, so that auto-save starts with InDesign.
#pragma once
#include <string>
#include <string_view>

namespace kx::morvex {

struct AutosaveValues {
    int minutes = 3;
    std::u16string folder;
    int maxFiles = 100, maxDays = 30;  // −1: no limit
};

// The interval edit's minutes: 3 when empty, not a number or below 3; at most 120.
int autosaveMinutes(std::u16string_view text);

// The value of an entry of the two limit lists (0 "不限" = −1, then 300, 200, 100, 50, 40, 30, 20);
// −1 for an entry out of the list.
int autosaveLimit(int entry);
constexpr int kAutosaveLimitEntries = 8, kFileLimitEntry = 3, kDayLimitEntry = 6;

// A backup folder must be a drive or UNC path: a relative one would be made beside Kestrix but
// used beside InDesign.
bool isRootedFolder(std::u16string_view path);

// The start-up script text: the engine line, the four variables, the file-path piece, the auto-save
// body. "开始" sends exactly this text.
std::u16string autosaveRun(std::u16string_view body, const AutosaveValues& v);

// The installer run: `filestr` holds autosaveRun(autosaveBody, v) as a literal, then the installer
// body stores it.
std::u16string autosaveInstallRun(std::u16string_view installerBody, std::u16string_view autosaveBody,
                                  const AutosaveValues& v);

// What "开始" shows, from the answers of the start and (when it ran) the installer: 128 when auto-save
// runs and, if asked, is installed; 291 when it runs but the installer failed; 290 when it did not
// start.
int autosaveStartMessage(std::u16string_view startResult, bool installAsked, std::u16string_view installResult);

// The stop script's answer: the number of installed start-up scripts (0 when not a number).
int installedCount(std::u16string_view stopResult);

// Undo name of the start and install runs (text number).
constexpr int kAutosaveUndoText = 26;

}  // namespace kx::morvex
