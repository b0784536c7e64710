// 转曲导出: the script of 导出转曲的PDF.
#pragma once
#include <string>
#include <string_view>

namespace kx::quellin {

struct OutlineExport {
    std::u16string preset;     // "" for 无
    int colourMode = 0;        // 0 CMYK, 1 RGB, 2 GRAY
    int markWeight = 0;        // the mark weight list's entry
    bool allPages = true;
    std::u16string pageRange;  // as typed, when not all pages
    bool onePerPage = false, cropMarks = true, documentBleed = false;
    std::u16string pdfPath;    // the file chosen
};

// The settings, every text in its literal, then the file-path piece and `body`.
std::u16string outlineExportScript(const OutlineExport& e, std::u16string_view body);

}  // namespace kx::quellin
