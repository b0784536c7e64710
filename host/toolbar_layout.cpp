/*
 * Plain integer geometry for the toolbar: its start position, the row stack, the collapsed and
 * expanded rectangles, snapping back onto the screen and the drag step. Each function computes its
 * result from its arguments alone. Only dragStep also updates state, namely the DragState shared
 * by the toolbar and its rows.
 */
#include "toolbar_layout.h"

#include <cstdlib>

namespace kx {

Point startPosition(Size screen, Size head) {
    // Example: a 1920x1080 screen and a 40x60 head give (1920 - 80, 540 - 30) = (1840, 510).
    return {screen.width - 2 * head.width, screen.height / 2 - head.height / 2};
}

RowLayout layoutRows(int headHeight, const std::vector<int>& rowHeights) {
    RowLayout layout;
    int y = 0;
    for (int h : rowHeights) {
        layout.rowTops.push_back(headHeight + y);
        y += h;
    }
    // Example: head 30 with rows 20 and 25 gives tops 30 and 50 and a window height of 45 + 60 =
    // 105.
    layout.windowHeight = y + 2 * headHeight;
    return layout;
}

int bottomButtonTop(int windowHeight, int headHeight, int buttonHeight) {
    // Example: window 105, head 30 and button 20 give 105 - (5 + 20) = 80.
    return windowHeight - ((headHeight - buttonHeight) / 2 + buttonHeight);
}

Rect collapsedRect(const Rect& toolbar, int screenWidth, int collapseButtonWidth) {
    int width = 2 * collapseButtonWidth;
    int left = screenWidth - width;
    return {left, toolbar.top, left + width, toolbar.top + toolbar.height()};
}

Rect expandedRect(const Rect& toolbar, int screenWidth, Size saved, int headWidth) {
    int left = screenWidth - saved.width - headWidth;
    return {left, toolbar.top, left + saved.width, toolbar.top + saved.height};
}

std::optional<Rect> snapOntoScreen(const Rect& toolbar, Size screen) {
    int width = toolbar.width(), height = toolbar.height();
    int left = toolbar.left, top = toolbar.top;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    // Right and bottom are tested after left and top, so a toolbar larger than the screen ends
    // with its far edge on the screen edge and its near edge below zero.
    if (left + width > screen.width) left = screen.width - width;
    if (top + height > screen.height) top = screen.height - height;
    if (left == toolbar.left && top == toolbar.top) return std::nullopt;
    return Rect{left, top, left + width, top + height};
}

Point panelPosition(const Rect& toolbar, int panelWidth) { return {toolbar.left - panelWidth, toolbar.top}; }

std::optional<DragMove> dragStep(DragState& state, Point at, bool buttonDown, const Rect& toolbar,
                                 bool collapsed) {
    if (state.mouseDown != 1 || !buttonDown) return std::nullopt;
    Point delta{at.x - state.last.x, at.y - state.last.y};
    // Example: from (100,100) to (101,103), dy is 3, so the toolbar moves. To (101,101), nothing
    // moves and last stays put, so small steps add up until one crosses the threshold.
    if (std::abs(delta.x) < kDragThreshold && std::abs(delta.y) < kDragThreshold) return std::nullopt;
    // A collapsed toolbar keeps its left edge.
    Point topLeft{collapsed ? toolbar.left : toolbar.left + delta.x, toolbar.top + delta.y};
    state.dragged = 1;
    state.last = at;
    return DragMove{topLeft, delta};
}

}  // namespace kx
