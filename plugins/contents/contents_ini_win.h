// The parameters in contents.ini, in plugins\contents below the host program's folder.
#pragma once
#include "parameters.h"

namespace kx::contents {

// Missing file or keys give the defaults; the style parameters always start as defaults.
Parameters loadParameters();
// Creates plugins\contents when it is missing; a folder that cannot be written keeps nothing. The
// file is kept in UTF-16, so that the reading list's path keeps every character.
void saveParameters(const Parameters& p);

}  // namespace kx::contents
