#include "numbering_panel.h"

namespace kx::morvex {

namespace {
constexpr int kCustomType = 6;
bool isSeries(int type) { return type >= 0 && type <= 2; }
}  // namespace

NumberingControls NumberingPanel::refresh() const {
    const bool series = isSeries(values.type), custom = values.type == kCustomType;
    NumberingControls c{};
    c.firstLabel = series ? kFromText : kDigitsText;
    c.secondLabel = series ? kToText : kCountText;
    c.first = series ? from_ : digits_;
    c.second = series ? to_ : count_;
    c.valuesEnabled = !custom;
    c.stepEnabled = series;
    c.openShown = custom;
    c.okEnabled = !custom;
    c.layoutEnabled = values.output == 0;
    return c;
}

bool NumberingPanel::dataFileChosen(const std::optional<std::u16string>& path) {
    if (path) values.dataFile = *path;
    return path.has_value();
}

NumberingValues NumberingPanel::accept(int first, int second) {
    from_ = digits_ = first;
    to_ = count_ = second;
    NumberingValues v = values;
    v.from = first;
    v.to = second;
    return v;
}

}  // namespace kx::morvex
