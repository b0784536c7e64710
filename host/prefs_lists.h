// The preferences dialog's two plug-in lists as plain data: the folder scan's name filter and
// the add / remove / up / down operations with the selection each one leaves.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace kx {

constexpr int kMaxSelectedPlugins = 15;

// The catalog index a plug-in file name stands for: the stem before the last "." looked up
// with `indexOfStem` (exact, case-sensitive); 0 when the name has no stem or is not known.
int pluginIndexOfFileName(std::u16string_view fileName,
                          const std::function<int(std::u16string_view stem)>& indexOfStem);

// The selected list and its list-box selection (-1 for none), changed the way the dialog's
// buttons change them. Operations that do not apply leave both untouched.
struct SelectedPlugins {
    std::vector<int> entries;
    int selection = -1;

    // Refills with a selection delta: the selection moves by `delta`, not below 0 and not past
    // the last entry (-1 when empty).
    void refill(int delta);
    // Adds available entry `index`; an entry already selected only becomes the selection.
    void add(int index);
    void removeSelected();
    void moveUp();
    void moveDown();
};

}  // namespace kx
