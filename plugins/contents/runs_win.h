// The plug-in's runs as it sends them to InDesign: script bodies from the plug-in's resources,
// texts in the panel's language, and the collation table ahead of every script that sorts.
#pragma once
#include <string>
#include <vector>

#include "convert_script.h"
#include "parameters.h"

namespace kx::contents {

// `codes` are the panel's condition codes. The runner's result is not used.
void sendContentsRun(const Parameters& p, const std::vector<std::u16string>& codes);
void sendIndexRun(const Parameters& p, const std::vector<std::u16string>& codes);
// Converts InDesign's selection; false when it held nothing to convert.
bool sendConversion(const Parameters& p, const Conversion& c);

}  // namespace kx::contents
