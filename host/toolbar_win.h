// The toolbar (dialog 102): head strip, one row per selected plug-in, five buttons at the
// bottom. Dragged by any part of its surface, snapped back onto the screen, collapsible into
// a strip at the right screen edge. Owns the settings' lifetime in the running program.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "dialog_win.h"
#include "plugin_host_win.h"
#include "row_win.h"
#include "toolbar_layout.h"

// Screen position of a mouse message (its client coordinates are relative to msg.hwnd).
POINT screenPoint(const MSG& msg);

class CKestrixDlg : public ui::Dialog {
public:
    explicit CKestrixDlg(HINSTANCE module);
    ~CKestrixDlg() override;
    // Shows the toolbar and returns once it has been closed.
    void run();

    HINSTANCE module() const { return module_; }
    // Mouse state shared with the rows.
    void press(POINT at);
    void dragTo(POINT at, bool buttonDown);
    // Ends a press; on the toolbar itself (not a row) also starts the click guard.
    void release(bool startClickGuard);
    void openPlugin(int index) { plugins_.open(index); }

protected:
    INT_PTR onMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    bool preTranslate(const MSG& msg);
    HWND dialogOf(HWND target) const;
    bgDlg* rowOf(HWND target) const;

    void onInit();
    void createTooltip();
    void addTooltips();
    void setBackground(int skin);
    void layout();
    void storeRect();
    kx::Rect windowRect(HWND w) const;
    void snap();
    void collapseOrExpand();
    void onCommand(int id);
    void openPreferences();
    bool drawButton(const DRAWITEMSTRUCT& item);
    void onClose();
    std::wstring text(int n) const;

    HINSTANCE module_;
    std::wstring iniPath_;
    kx::PluginHost plugins_;
    HICON icon_ = nullptr, smallIcon_ = nullptr;
    std::vector<std::unique_ptr<bgDlg>> rows_;
    HFONT labelFont_ = nullptr;
    HBRUSH background_ = nullptr;
    HWND tooltip_ = nullptr;
    int hover_ = 0;
    bool collapsed_ = false;
    kx::Size saved_;
    kx::DragState drag_;
    kx::Size head_, screen_;
    bool ended_ = false;
};
