// The font check against the whole-file byte-pattern scan it replaces, over the Debian font
// files tools/setup.sh installs: ~100 files (TrueType, OpenType, collections up to 21 MB and
// Type 1), checked 25, 50 and 100 at a time; both from the page cache (every file is read once
// before timing). Also counts the files on which the two disagree.
//   build/native/tests/native/font_permission_bench [FONT_FOLDER (/usr/share/fonts)] [ROUNDS (5)]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "font_permission.h"

namespace fs = std::filesystem;

namespace {

// The scan the check replaces: by extension, the whole file read, a fixed byte pattern
// searched (TrueType: weight 400 and width 5 just before the field; OpenType: subscript sizes
// 650 and 600 just after it), protected unless the two bytes found are 00 08.
bool patternScanProtected(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext != ".ttf" && ext != ".otf") return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::vector<unsigned char> b(size_t(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(b.size()));
    if (b.size() < 600) return false;
    for (size_t i = 0; i + 7 <= b.size(); ++i) {
        if (ext == ".ttf" && b[i] == 0x01 && b[i + 1] == 0x90 && b[i + 2] == 0x00 && b[i + 3] == 0x05)
            return !(b[i + 4] == 0x00 && b[i + 5] == 0x08);
        if (ext == ".otf" && b[i + 2] == 0x02 && b[i + 3] == 0x8A && b[i + 4] == 0x02 && b[i + 5] == 0x58)
            return !(b[i] == 0x00 && b[i + 1] == 0x08);
    }
    return false;
}

bool checkProtected(const fs::path& path) {
    return kx::morvex::classifyFontFile(path).verdict == kx::morvex::FontVerdict::Protected;
}

template <typename Check>
double bestSeconds(const std::vector<fs::path>& files, int rounds, Check check, int& protectedCount) {
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        protectedCount = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const fs::path& file : files) protectedCount += check(file);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "/usr/share/fonts";
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<fs::path> all;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".ttf" || ext == ".otf" || ext == ".ttc" || ext == ".t1"))
            all.push_back(entry.path());
    }
    std::sort(all.begin(), all.end());
    // About 100 files spread evenly over the folder, so each subset keeps the mix.
    std::vector<fs::path> files;
    for (size_t i = 0; i < std::min<size_t>(all.size(), 100); ++i) files.push_back(all[i * all.size() / std::min<size_t>(all.size(), 100)]);
    if (files.size() < 25) {
        std::fprintf(stderr, "only %zu font files in %s (run tools/setup.sh)\n", files.size(), folder.c_str());
        return 1;
    }

    uintmax_t bytes = 0;
    int disagree = 0;
    for (const fs::path& file : files) {
        bytes += fs::file_size(file);
        disagree += patternScanProtected(file) != checkProtected(file);
    }
    std::printf("%zu files, %.1f MB; the pattern scan disagrees with the check on %d\n", files.size(),
                bytes / 1e6, disagree);
    for (size_t n : {files.size() / 4, files.size() / 2, files.size()}) {
        std::vector<fs::path> subset;
        for (size_t i = 0; i < files.size() && subset.size() < n; i += files.size() / n) subset.push_back(files[i]);
        int scanProtected = 0, checkCount = 0;
        const double scan = bestSeconds(subset, rounds, patternScanProtected, scanProtected);
        const double check = bestSeconds(subset, rounds, checkProtected, checkCount);
        std::printf("%3zu files: pattern scan %8.2f ms (%d protected), check %6.2f ms (%d protected), ratio %.0fx\n",
                    subset.size(), scan * 1e3, scanProtected, check * 1e3, checkCount, scan / check);
    }
    return 0;
}
