#include "tooltip_win.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "plugin_module_win.h"
#include "skin.h"

namespace kx {

void Tooltip::create(HWND owner) {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, pluginModule(), nullptr);
    if (!tip_) return;
    SetWindowTheme(tip_, L"", L"");  // a themed tooltip ignores the colours below
    SendMessageW(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, 300);
    SendMessageW(tip_, TTM_SETTIPTEXTCOLOR, kTooltipText, 0);
    SendMessageW(tip_, TTM_SETTIPBKCOLOR, kTooltipBackground, 0);
    SendMessageW(tip_, TTM_ACTIVATE, TRUE, 0);
}

void Tooltip::set(HWND tool, const std::wstring& text) {
    if (!tip_) return;
    // The version-5 size: the common controls of both versions accept it.
    TOOLINFOW info = {TTTOOLINFOW_V2_SIZE};
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = GetParent(tool);
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    SendMessageW(tip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace kx
