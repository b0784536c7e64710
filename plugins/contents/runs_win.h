// The plug-in's runs as it sends them to InDesign: script bodies from the plug-in's resources,
// texts in the panel's language, and the collation table ahead of every script that sorts.
#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "convert_script.h"
#include "parameters.h"
#include "reading_list.h"

namespace kx::contents {

// The reading list's good lines for an index run or a conversion, read afresh from its file;
// none without one. Malformed lines (text 61, naming them) and a file that cannot be read (62)
// are asked about over `owner`, OK or Cancel: OK goes on with the good lines or without the
// list, Cancel gives nullopt and the run does not happen.
std::optional<std::vector<ReadingEntry>> readingsForRun(HWND owner, const Parameters& p);

// `codes` are the panel's condition codes. The runner's result is not used.
void sendContentsRun(const Parameters& p, const std::vector<std::u16string>& codes);
void sendIndexRun(const Parameters& p, const std::vector<std::u16string>& codes,
                  const std::vector<ReadingEntry>& readings);
// Converts InDesign's selection; false when it held nothing to convert.
bool sendConversion(const Parameters& p, const Conversion& c, const std::vector<ReadingEntry>& readings);

}  // namespace kx::contents
