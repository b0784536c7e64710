// Geometry of the toolbar and its drag, in pixels and screen coordinates unless said otherwise.
// Plain arithmetic, so the Win32 side only measures, calls these and moves windows.
#pragma once
#include <optional>
#include <vector>

namespace kx {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct Size {
    int width = 0, height = 0;
};

// First position: one head width away from the right screen edge, the head strip centred
// vertically.
Point startPosition(Size screen, Size head);

// Rows stacked below the head strip, each at its own height; the window keeps a head-high strip
// for the bottom buttons.
struct RowLayout {
    std::vector<int> rowTops;  // client coordinates
    int windowHeight = 0;
};
RowLayout layoutRows(int headHeight, const std::vector<int>& rowHeights);

// Top of the bottom buttons (client coordinates): centred in a head-high strip at the bottom.
int bottomButtonTop(int windowHeight, int headHeight, int buttonHeight);

// The collapsed strip: two collapse-button widths at the right screen edge, same top and height.
Rect collapsedRect(const Rect& toolbar, int screenWidth, int collapseButtonWidth);
// Back to the size saved at collapsing, one head width away from the right screen edge.
Rect expandedRect(const Rect& toolbar, int screenWidth, Size saved, int headWidth);

// The toolbar pulled back onto the screen; nullopt when it lies fully on it already.
std::optional<Rect> snapOntoScreen(const Rect& toolbar, Size screen);

// Where a panel goes: against the toolbar's left edge, top edges aligned.
Point panelPosition(const Rect& toolbar, int panelWidth);

// Mouse state shared by the toolbar and its rows.
struct DragState {
    int mouseDown = 0;  // between a left-button press and its release
    int dragged = 0;    // a drag moved the window; commands are ignored until the click guard ends
    Point last;         // screen position at the last press or drag step
};

struct DragMove {
    Point toolbarTopLeft;  // where the toolbar goes
    Point delta;           // how far the pointer moved: the open panel follows it in both axes
};

constexpr int kDragThreshold = 2;

// One drag step to screen position `at`. Moves nothing unless the button is down and the pointer
// has left the last point by the threshold on at least one axis; a collapsed toolbar moves only
// vertically. On a move, sets dragged and takes `at` as the last point.
std::optional<DragMove> dragStep(DragState& state, Point at, bool buttonDown, const Rect& toolbar,
                                 bool collapsed);

}  // namespace kx
