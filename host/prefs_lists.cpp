/*
 * Keeps the preferences dialog's plug-in list rules as plain operations on an index vector and its
 * selection, with no window calls. Each list operation changes the entries, then calls refill to
 * clamp the selection into range.
 */
#include "prefs_lists.h"

#include <utility>

namespace kx {

int pluginIndexOfFileName(std::u16string_view fileName,
                          const std::function<int(std::u16string_view stem)>& indexOfStem) {
    size_t dot = fileName.rfind(u'.');
    // A name with no dot, or one that starts with a dot like ".pln", has no stem and gives 0.
    if (dot == std::u16string_view::npos || dot == 0) return 0;
    int index = indexOfStem(fileName.substr(0, dot));
    // A stem looked up as 0 or below counts as unknown.
    return index < 1 ? 0 : index;
}

void SelectedPlugins::refill(int delta) {
    int next = selection + delta;
    if (next < 0) next = 0;
    int count = static_cast<int>(entries.size());
    // With an empty list count - 1 is -1, so the selection becomes -1. For example, selection 0,
    // delta 0 and no entries gives -1.
    if (next > count - 1) next = count - 1;
    selection = next;
}

void SelectedPlugins::add(int index) {
    int count = static_cast<int>(entries.size());
    if (count >= kMaxSelectedPlugins) return;
    for (int k = 0; k < count; ++k)
        if (entries[k] == index) {
            selection = k;
            return;
        }
    entries.push_back(index);
    // The old count is the delta. From selection 0 with three entries, delta 3 lands on the new
    // fourth entry, index 3; a larger selection is clamped to that entry.
    refill(count);
}

void SelectedPlugins::removeSelected() {
    if (selection < 0 || selection >= static_cast<int>(entries.size())) return;
    entries.erase(entries.begin() + selection);
    refill(0);
}

void SelectedPlugins::moveUp() {
    if (selection < 1 || selection >= static_cast<int>(entries.size())) return;
    std::swap(entries[selection - 1], entries[selection]);
    refill(-1);
}

void SelectedPlugins::moveDown() {
    if (selection < 0 || selection >= static_cast<int>(entries.size()) - 1) return;
    std::swap(entries[selection], entries[selection + 1]);
    refill(1);
}

}  // namespace kx
