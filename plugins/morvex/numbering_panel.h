// The serial-code sub-panel's state apart from its window: which controls the code type and
// output mode enable, which values the two value edits show, and the data file's choice.
#pragma once
#include <optional>
#include <string>

#include "numbering_script.h"

namespace kx::morvex {

// Texts of the two value labels (string numbers).
constexpr int kFromText = 75, kToText = 76, kDigitsText = 98, kCountText = 99;

struct NumberingControls {
    int firstLabel, secondLabel;  // texts of labels 11031 and 11032
    int first, second;            // what edits 11027 and 11033 show
    bool valuesEnabled;           // 11027, 11033
    bool stepEnabled;             // 11039
    bool openShown;               // "打开..." 11006
    bool okEnabled;               // 11000
    bool layoutEnabled;           // the six imposition edits, the unit combo, rounded corners
};

class NumberingPanel {
public:
    // The controls after opening or a change of type or output mode.
    NumberingControls refresh() const;

    // The data-file dialog closed (OK is disabled while it is open): with a path, the path is
    // kept and OK enabled; cancelled, OK stays disabled and an earlier path is still kept.
    // Returns whether OK is enabled.
    bool dataFileChosen(const std::optional<std::u16string>& path);

    // OK: the edits' values become both the from/to and the digits/count values.
    NumberingValues accept(int first, int second);

    NumberingValues values;  // type, output, step, imposition, texts as the controls hold them

private:
    int from_ = 1, to_ = 100, digits_ = 6, count_ = 100;
};

}  // namespace kx::morvex
