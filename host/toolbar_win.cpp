/*
 * Runs the toolbar window. Its own message loop lets preTranslate see mouse and key input for the
 * toolbar and its rows before dialog handling, so a press and move anywhere on the toolbar drags
 * it through the shared DragState. layout rebuilds one row dialog per selected plug-in and sizes
 * the window from their heights. collapseOrExpand, snap and dragTo move the window and keep the
 * stored rectangle, and any open plug-in panel, in step. After each release a click-guard timer
 * makes button clicks ignored after a drag, and WM_CLOSE saves settings and ends the loop.
 */
#include "toolbar_win.h"

#include <commctrl.h>
#include <shellapi.h>
#include <uxtheme.h>
#include <windowsx.h>

#include "about_win.h"
#include "catalog.h"
#include "guide_win.h"
#include "host_state.h"
#include "paint_win.h"
#include "prefs_win.h"
#include "res/resource.h"
#include "script_bridge_win.h"
#include "settings_win.h"
#include "skins.h"
#include "texts_win.h"

using kx::host;

namespace {
// Every release starts this timer. Until it fires, drag_.dragged stays as the drag left it, so a
// BN_CLICKED produced by the release that ended a drag is dropped.
constexpr UINT_PTR kClickGuard = 1;
constexpr UINT kClickGuardMs = 50;
constexpr UINT kRepaintLogo = WM_USER + 100;  // the version check announces a new version
constexpr int kLabelPoints = 10;
constexpr COLORREF kTooltipText = RGB(0, 0, 0);
constexpr COLORREF kTooltipBack = RGB(255, 255, 200);

// drawButton paints only these ids; WM_DRAWITEM for any other control falls through to default
// handling.
constexpr int kOwnerDrawn[] = {IDC_COLLAPSE, IDC_LOGO, IDC_MINIMISE, IDC_CLOSE, IDC_WEBSITE,
                               IDC_SHOP, IDC_FEEDBACK, IDC_GUIDE, IDC_PREFERENCES};
constexpr int kBottomButtons[] = {IDC_WEBSITE, IDC_SHOP, IDC_FEEDBACK, IDC_GUIDE, IDC_PREFERENCES};
struct Tip {
    int id, text;
};
// The second member is a text number looked up by loadText in the current language.
constexpr Tip kTips[] = {{IDC_WEBSITE, 32}, {IDC_SHOP, 33}, {IDC_FEEDBACK, 34}, {IDC_GUIDE, 35}, {IDC_PREFERENCES, 36}};
constexpr int kTextSupportNotice = 10;
constexpr int kTextTips = 11;

// Compares the window's class atom with the predefined dialog class, so only real dialogs are
// handed to IsDialogMessageW.
bool isDialog(HWND w) { return GetClassLongW(w, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG); }
}  // namespace

// Mouse coordinates are client coordinates of msg.hwnd, which may be a row or a control, so they
// are converted to screen coordinates for the shared drag state.
POINT screenPoint(const MSG& msg) {
    POINT p = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ClientToScreen(msg.hwnd, &p);
    return p;
}

// plugins_ receives runScript as the script runner for the plug-ins.
CKestrixDlg::CKestrixDlg(HINSTANCE module)
    : module_(module), plugins_(kx::programPluginsFolder(), runScript) {}

CKestrixDlg::~CKestrixDlg() { destroy(); }

void CKestrixDlg::run() {
    if (!create(module_, IDD_TOOLBAR, nullptr)) return;
    // Our own loop, so that mouse and key input passes the toolbar (or the row it is for)
    // before the dialog manager sees it.
    MSG msg;
    // onClose sets ended_, so the loop stops once the toolbar closes; a GetMessageW error also
    // ends it.
    while (!ended_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (preTranslate(msg)) continue;
        HWND dialog = dialogOf(msg.hwnd);
        // A message that IsDialogMessageW handles (Tab, arrows and so on) is not translated or
        // dispatched again.
        if (dialog && IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bgDlg* CKestrixDlg::rowOf(HWND target) const {
    for (const auto& row : rows_)
        if (target == row->hwnd() || IsChild(row->hwnd(), target)) return row.get();
    return nullptr;
}

// The dialog that handles keyboard navigation for `target`: its row, or its top-level dialog
// (the toolbar or a plug-in panel).
HWND CKestrixDlg::dialogOf(HWND target) const {
    if (!target) return nullptr;
    if (bgDlg* row = rowOf(target)) return row->hwnd();
    HWND root = GetAncestor(target, GA_ROOT);
    return root && isDialog(root) ? root : nullptr;
}

bool CKestrixDlg::preTranslate(const MSG& msg) {
    // Only messages for the toolbar or its descendants are examined; plug-in panels and other
    // windows pass untouched.
    if (!msg.hwnd || !hwnd() || (msg.hwnd != hwnd() && !IsChild(hwnd(), msg.hwnd))) return false;
    // Rows are descendants too, so they are matched first and decide about their own input.
    if (bgDlg* row = rowOf(msg.hwnd)) return row->preTranslate(msg);
    switch (msg.message) {
    case WM_KEYDOWN:
        // Swallowing the keys keeps IsDialogMessageW from turning them into IDOK or IDCANCEL.
        return msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE;  // neither closes the toolbar
    case WM_MOUSEMOVE:
        if (drag_.mouseDown == 1) {
            // With the button held, moves drag the toolbar; otherwise they feed the tooltip and
            // update the collapse button's hover picture.
            dragTo(screenPoint(msg), (msg.wParam & MK_LBUTTON) != 0);
        } else {
            SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
            RECT collapse;
            GetWindowRect(item(IDC_COLLAPSE), &collapse);
            hover_ = PtInRect(&collapse, screenPoint(msg)) ? 1 : 0;
            InvalidateRect(item(IDC_COLLAPSE), nullptr, FALSE);
        }
        break;
    case WM_LBUTTONDOWN:
        press(screenPoint(msg));
        break;
    case WM_LBUTTONUP:
        // Not swallowed, so the button under the pointer still receives its release and sends
        // BN_CLICKED, which the click guard then filters.
        release(true);
        break;
    }
    return false;
}

void CKestrixDlg::press(POINT at) {
    drag_.last = {at.x, at.y};
    drag_.mouseDown = 1;
}

void CKestrixDlg::release(bool startClickGuard) {
    drag_.last = {0, 0};
    drag_.mouseDown = 0;
    // Every release snaps, so a toolbar dragged partly off screen is pulled back.
    snap();
    if (startClickGuard) SetTimer(hwnd(), kClickGuard, kClickGuardMs, nullptr);
}

void CKestrixDlg::dragTo(POINT at, bool buttonDown) {
    const RECT& r = plugins_.toolbarRect();
    // plugins_ holds the rectangle that storeRect refreshes after every move, so this step starts
    // from the current position.
    auto move = kx::dragStep(drag_, {at.x, at.y}, buttonDown, {r.left, r.top, r.right, r.bottom}, collapsed_);
    if (!move) return;
    SetWindowPos(hwnd(), nullptr, move->toolbarTopLeft.x, move->toolbarTopLeft.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    storeRect();
    if (HWND panel = plugins_.current()) {
        RECT p;
        GetWindowRect(panel, &p);
        // The panel follows by the full pointer delta on both axes, even when a collapsed toolbar
        // moves only vertically.
        SetWindowPos(panel, nullptr, p.left + move->delta.x, p.top + move->delta.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

kx::Rect CKestrixDlg::windowRect(HWND w) const {
    RECT r;
    GetWindowRect(w, &r);
    return {r.left, r.top, r.right, r.bottom};
}

void CKestrixDlg::storeRect() {
    RECT r;
    GetWindowRect(hwnd(), &r);
    plugins_.setToolbarRect(r);
}

void CKestrixDlg::snap() {
    auto snapped = kx::snapOntoScreen(windowRect(hwnd()), screen_);
    if (!snapped) return;
    // The open panel is hidden before the jump instead of being moved along.
    plugins_.hideCurrent();
    SetWindowPos(hwnd(), HWND_TOPMOST, snapped->left, snapped->top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    storeRect();
}

void CKestrixDlg::setBackground(int skin) {
    if (background_) DeleteObject(background_);
    background_ = CreateSolidBrush(kx::skinBackground(skin));
}

std::wstring CKestrixDlg::text(int n) const { return ui::loadText(module_, host().settings.language, n); }

void CKestrixDlg::onInit() {
    icon_ = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(IDI_KESTRIX), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(IDI_KESTRIX), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    SetWindowTextW(hwnd(), L"Kestrix");  // the task bar's entry
    // The brush is made from the skin held before loading; layout below recreates it from the
    // loaded settings.
    setBackground(host().settings.skin);

    iniPath_ = kx::settingsPath(module_);
    host().settings = kx::loadSettings(iniPath_);
    // Normalising before any other use keeps version and skin inside the tables they index and
    // drops unknown or repeated plug-ins from the menu.
    kx::normalizeSettings(host().settings, kx::isCatalogPlugin);

    createTooltip();
    hover_ = 0;
    collapsed_ = false;
    screen_ = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};

    labelFont_ = kx::pointFont(kLabelPoints);
    SendDlgItemMessageW(hwnd(), IDC_LABEL, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont_), FALSE);
    SetDlgItemTextW(hwnd(), IDC_LABEL, L"FR");

    kx::Rect headStrip = windowRect(item(IDC_HEAD));
    // The head strip's size sets the start position, the row offsets, the window width and the
    // bottom strip.
    head_ = {headStrip.width(), headStrip.height()};

    kx::Point start = kx::startPosition(screen_, head_);
    // The window is placed as topmost and shown, then hidden until layout sizes it and shows it
    // again.
    SetWindowPos(hwnd(), HWND_TOPMOST, start.x, start.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ShowWindow(hwnd(), SW_HIDE);
    layout();
    // Tools are registered by window handle, so moving the bottom buttons later needs no tooltip
    // update.
    addTooltips();
}

void CKestrixDlg::createTooltip() {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd(), nullptr, module_, nullptr);
    SetWindowTheme(tooltip_, L"", L"");  // a themed tooltip would ignore the colours
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOMATIC, 0);
    SendMessageW(tooltip_, TTM_SETTIPTEXTCOLOR, kTooltipText, 0);
    SendMessageW(tooltip_, TTM_SETTIPBKCOLOR, kTooltipBack, 0);
    SendMessageW(tooltip_, TTM_ACTIVATE, TRUE, 0);
}

void CKestrixDlg::addTooltips() {
    for (const Tip& tip : kTips) {
        std::wstring tipText = text(tip.text);
        TOOLINFOW info = {sizeof(info)};
        info.uFlags = TTF_IDISHWND;
        info.hwnd = hwnd();
        info.uId = reinterpret_cast<UINT_PTR>(item(tip.id));
        info.lpszText = tipText.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

void CKestrixDlg::layout() {
    while (!rows_.empty()) rows_.pop_back();  // last first
    setBackground(host().settings.skin);
    // The whole dialog is repainted so the new background brush shows.
    InvalidateRect(hwnd(), nullptr, TRUE);

    std::vector<int> heights;
    for (int index : host().settings.menu) {
        auto row = std::make_unique<bgDlg>(*this, index);
        // Each row is created before it is measured, since its height comes from its dialog
        // template.
        row->create(module_, IDD_ROW, hwnd());
        heights.push_back(windowRect(row->hwnd()).height());
        rows_.push_back(std::move(row));
    }
    kx::RowLayout rows = kx::layoutRows(head_.height, heights);
    for (size_t i = 0; i < rows_.size(); ++i) {
        kx::Rect r = windowRect(rows_[i]->hwnd());
        // rowTops[i] belongs to rows_[i], as both follow the menu order; rows sit at the left
        // client edge.
        MoveWindow(rows_[i]->hwnd(), 0, rows.rowTops[i], r.width(), r.height(), TRUE);
        ShowWindow(rows_[i]->hwnd(), SW_SHOW);
    }

    // The width is the head width; the height leaves a head-high strip above and below the rows.
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, head_.width, rows.windowHeight, SWP_NOMOVE | SWP_SHOWWINDOW);
    storeRect();

    const int windowHeight = windowRect(hwnd()).height();
    const int top = kx::bottomButtonTop(windowHeight, head_.height, windowRect(item(IDC_WEBSITE)).height());
    for (int id : kBottomButtons) {
        RECT r;
        GetWindowRect(item(id), &r);
        // The screen rectangle is mapped into toolbar client coordinates, so each button keeps its
        // left edge and only its top changes.
        MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&r), 2);
        SetWindowPos(item(id), nullptr, r.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CKestrixDlg::collapseOrExpand() {
    hover_ = 0;
    kx::Rect toolbar = windowRect(hwnd());
    kx::Rect to;
    if (!collapsed_) {
        // The expanded size is saved before collapsing, for expandedRect to restore later.
        saved_ = {toolbar.width(), toolbar.height()};
        to = kx::collapsedRect(toolbar, screen_.width, windowRect(item(IDC_COLLAPSE)).width());
    } else {
        to = kx::expandedRect(toolbar, screen_.width, saved_, head_.width);
    }
    SetWindowPos(hwnd(), nullptr, to.left, to.top, to.width(), to.height(), SWP_NOZORDER | SWP_NOOWNERZORDER);
    storeRect();
    HWND panel = plugins_.current();
    // collapsed_ still holds the state from before the switch here.
    if (collapsed_ && panel) {  // expanding: the panel goes back against the toolbar
        kx::Point at = kx::panelPosition(to, windowRect(panel).width());
        SetWindowPos(panel, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    collapsed_ = !collapsed_;
    InvalidateRect(item(IDC_COLLAPSE), nullptr, FALSE);
}

void CKestrixDlg::onCommand(int id) {
    if (drag_.dragged) return;  // the release that ended a drag is not a click
    switch (id) {
    case IDC_COLLAPSE:
        collapseOrExpand();
        break;
    case IDC_MINIMISE:
        // Posted, so the minimise runs after this click handler returns.
        PostMessageW(hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case IDC_CLOSE:
        SendMessageW(hwnd(), WM_CLOSE, 0, 0);
        break;
    case IDC_WEBSITE:
        ShellExecuteW(nullptr, L"open", KX_WEBSITE_URL, nullptr, nullptr, SW_SHOWNORMAL);
        break;
    case IDC_SHOP:
        ShellExecuteW(nullptr, L"open", KX_SHOP_URL, nullptr, nullptr, SW_SHOWNORMAL);
        break;
    case IDC_FEEDBACK:
        MessageBoxW(hwnd(), text(kTextSupportNotice).c_str(), text(kTextTips).c_str(), MB_OK);
        break;
    case IDC_LOGO:
        verPanel(module_).run(hwnd());
        break;
    case IDC_GUIDE:
        guideDlg(module_).run(hwnd());
        break;
    case IDC_PREFERENCES:
        openPreferences();
        break;
    }
}

void CKestrixDlg::openPreferences() {
    plugins_.hideCurrent();
    prefeDlg prefs(module_, host().settings.menu, [this] { drag_.mouseDown = 0; });
    // Cancelling leaves the menu and rows unchanged; after OK the rows are rebuilt from the new
    // selection.
    if (!prefs.run(hwnd())) return;
    host().settings.menu = prefs.selected();
    layout();
    InvalidateRect(item(IDC_LOGO), nullptr, FALSE);
}

bool CKestrixDlg::drawButton(const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    bool ours = false;
    for (int b : kOwnerDrawn) ours = ours || b == id;
    if (!ours) return false;
    kx::ButtonLook look;
    look.hover = hover_ == 1;
    look.collapsed = collapsed_;
    look.newVersion = host().newVersion;
    look.upgrade = host().settings.upgrade;
    // Each owner-drawn button takes its picture from the current skin; hover and collapsed matter
    // only for the collapse button, and the version flags only for the logo.
    kx::drawBitmap(item.hDC, module_, kx::toolbarBitmap(id, host().settings.skin, look), item.rcItem);
    return true;
}

void CKestrixDlg::onClose() {
    plugins_.hideCurrent();
    ShowWindow(hwnd(), SW_HIDE);
    // Settings are saved after the window is hidden and before the rows and panels are torn down.
    kx::saveSettings(iniPath_, host().settings);
    while (!rows_.empty()) rows_.pop_back();
    plugins_.closeAll();
    ended_ = true;
    destroy();
}

INT_PTR CKestrixDlg::onMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_INITDIALOG:
        onInit();
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wp) == BN_CLICKED) onCommand(LOWORD(wp));
        return TRUE;
    case WM_DRAWITEM:
        return drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp));
    case WM_CTLCOLORDLG:
        // Returning the brush paints the dialog background in the skin colour.
        return reinterpret_cast<INT_PTR>(background_);
    case WM_CTLCOLORSTATIC:
        // Only the label gets the skin's text colour on a transparent background; other statics
        // keep their defaults.
        if (reinterpret_cast<HWND>(lp) != item(IDC_LABEL)) return FALSE;
        SetTextColor(reinterpret_cast<HDC>(wp), kx::skinText(host().settings.skin));
        SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    case WM_TIMER:
        if (wp != kClickGuard) return FALSE;
        // The guard is one-shot: it clears dragged and kills its timer at once.
        drag_.dragged = 0;
        KillTimer(hwnd(), kClickGuard);
        return TRUE;
    case kRepaintLogo:
        InvalidateRect(item(IDC_LOGO), nullptr, FALSE);
        return TRUE;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(icon_);
    case WM_PAINT:
        // Only a minimised window is painted here, with the big icon centred; otherwise painting
        // is left to the dialog.
        if (!IsIconic(hwnd())) return FALSE;
        {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd(), &ps);
            RECT client;
            GetClientRect(hwnd(), &client);
            DrawIcon(dc, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
                     (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, icon_);
            EndPaint(hwnd(), &ps);
        }
        return TRUE;
    case WM_CLOSE:
        onClose();
        return TRUE;
    case WM_DESTROY:
        // Frees the brush, font and icons made in onInit and setBackground. Returning FALSE leaves
        // the rest of WM_DESTROY to default handling.
        DeleteObject(background_);
        DeleteObject(labelFont_);
        DestroyIcon(icon_);
        DestroyIcon(smallIcon_);
        background_ = nullptr;
        labelFont_ = nullptr;
        icon_ = smallIcon_ = nullptr;
        return FALSE;
    }
    return FALSE;
}
