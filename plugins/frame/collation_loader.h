// Sending a script that needs the reading and stroke collation table (dd) and the word readings
// (rd) in the engine kestrixindex: the contents plug-in's index runs and conversions and the text
// tools' paragraph sort. Both live in InDesign until it quits, so they are sent only when the
// engine lacks them or holds those of another build: on the first run after InDesign started, not
// on every run.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace kx {

// Runs one script in InDesign under an undo name and returns its text result.
using ScriptRunner = std::function<std::u16string(std::u16string_view script, std::u16string_view undoName)>;
// The text of one of the table's resources (collation_ids.h).
using ResourceText = std::function<std::u16string(int id)>;

// Sends the check; unless it answers "1", dd's twelve chunks and then the readings' chunks in
// order (each its own call, empty undo name); then `script` under `undoName`, whose result is
// returned. A resource id without text (`text` gives "") ends the readings' chunks. InDesign out
// of reach answers "" everywhere: the chunks go out and the script does nothing.
std::u16string runWithCollation(const ScriptRunner& run, const ResourceText& text, std::u16string_view script,
                                std::u16string_view undoName);

}  // namespace kx
