// The ANSI code page of a Chinese Windows (936, GBK) natively, through iconv.
#pragma once
#include "text_decode.h"

namespace kx::quellin {

// A strict converter from `codePage` (936 → "CP936") to UTF-16.
AnsiConverter iconvConverter(int codePage);

}  // namespace kx::quellin
