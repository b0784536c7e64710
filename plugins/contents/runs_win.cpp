#include "runs_win.h"

#include <windows.h>

#include "collation_loader.h"
#include "controls_win.h"
#include "file_bytes_win.h"
#include "script_text.h"
#include "plugin_ids.h"
#include "plugin_module_win.h"
#include "plugin_state.h"
#include "script_resource_win.h"

namespace kx::contents {

namespace {
constexpr int kMalformedLinesText = 61, kUnreadableListText = 62, kTipsCaption = 11;

bool goOn(HWND owner, const std::u16string& question) {
    return MessageBoxW(owner, toWide(question).c_str(), text(kTipsCaption).c_str(), MB_OKCANCEL) == IDOK;
}

// The index texts live here while a run uses views of them.
struct IndexTextStore {
    std::u16string index = toU16(text(22)), symbols = toU16(text(47)), english = toU16(text(48)),
                   chinese = toU16(text(49)), strokes = toU16(text(50));
    IndexTexts views() const { return {index, symbols, english, chinese, strokes}; }
};

std::u16string sendWithCollation(const ScriptCall& call) {
    return runWithCollation([](std::u16string_view script, std::u16string_view undo) { return plugin().run(script, undo); },
                            scriptResource, call.script, call.undoName);
}
}  // namespace

std::optional<std::vector<ReadingEntry>> readingsForRun(HWND owner, const Parameters& p) {
    if (p.readingList.empty()) return std::vector<ReadingEntry>{};
    const std::optional<std::string> bytes = readFileBytes(toWide(p.readingList));
    if (!bytes) {
        if (!goOn(owner, toU16(text(kUnreadableListText)))) return std::nullopt;
        return std::vector<ReadingEntry>{};
    }
    ReadingList list = parseReadingList(*bytes);
    if (!list.malformed.empty() &&
        !goOn(owner, fillFormat(toU16(text(kMalformedLinesText)), {malformedLinesText(list.malformed)})))
        return std::nullopt;
    return std::move(list.entries);
}

void sendContentsRun(const Parameters& p, const std::vector<std::u16string>& codes) {
    const ScriptCall call = contentsRun(scriptResource(IDR_CONTENTS_JSX), p, codes, toU16(text(21)));
    plugin().run(call.script, call.undoName);
}

void sendIndexRun(const Parameters& p, const std::vector<std::u16string>& codes,
                  const std::vector<ReadingEntry>& readings) {
    const std::u16string index = scriptResource(IDR_INDEX_JSX), contents = scriptResource(IDR_CONTENTS_JSX);
    const IndexTextStore texts;
    sendWithCollation(indexRun({index, contents}, p, codes, texts.views(), readings));
}

bool sendConversion(const Parameters& p, const Conversion& c, const std::vector<ReadingEntry>& readings) {
    const std::u16string index = scriptResource(IDR_INDEX_JSX), contents = scriptResource(IDR_CONTENTS_JSX),
                         convert = scriptResource(IDR_CONVERT_JSX), contentsName = toU16(text(21)),
                         undoName = toU16(text(37));
    const IndexTextStore texts;
    const ConversionTexts t{contentsName, texts.views(), undoName};
    return sendWithCollation(conversionRun({index, contents}, convert, p, c, t, readings)) == kConverted;
}

}  // namespace kx::contents
