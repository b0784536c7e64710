// The file tools' duplicate pass against the plain transcription of the pass as first written,
// in the same run: camera names cleared of numbers (IMG_0001.JPG ... all become img_.jpg, the
// worst case) and distinct names, at 2,000, 20,000 and 100,000 files. Prints milliseconds, the
// ratio transcription / pass, and each one's growth from the size before. The transcription is
// skipped where its quadratic growth predicts more than three minutes.
//   build/native/tests/native/rename_pass_bench
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "rename_pass_transcription.h"
#include "rename_rules.h"

using namespace kx::morvex;

namespace {
std::vector<FileInfo> camera(size_t n) {
    std::vector<FileInfo> out;
    for (size_t i = 0; i < n; ++i) out.push_back({u"IMG_.JPG", u"IMG_.JPG", u"d", 0, 0});  // rule 6 leaves this
    return out;
}

std::vector<FileInfo> distinct(size_t n) {
    std::vector<FileInfo> out;
    for (size_t i = 0; i < n; ++i) {
        const std::string s = "photo " + std::to_string(i * 7919 % 1000003) + ".jpg";
        out.push_back({{s.begin(), s.end()}, {s.begin(), s.end()}, u"d", 0, 0});
    }
    return out;
}

template <class Pass>
double millis(std::vector<FileInfo> files, Pass pass) {
    const auto start = std::chrono::steady_clock::now();
    pass(files);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

int main() {
    const size_t sizes[] = {2000, 20000, 100000};
    constexpr double kBudgetMs = 180000;
    for (auto [label, make] : {std::pair{"camera names cleared of numbers", camera}, std::pair{"distinct names", distinct}}) {
        std::printf("%s\n%8s %12s %14s %10s %12s %14s\n", label, "files", "pass ms", "transcr. ms", "ratio", "pass growth",
                    "transcr. growth");
        double lastPass = 0, lastPlain = 0;
        size_t lastSize = 0;
        for (size_t n : sizes) {
            const double pass = millis(make(n), makeNamesUnique);
            const double scale = lastSize ? static_cast<double>(n) / lastSize : 0;
            const bool runPlain = lastPlain == 0 ? n <= 20000 : lastPlain * scale * scale < kBudgetMs;
            const double plain = runPlain ? millis(make(n), kx::test::transcribedPass) : 0;
            std::printf("%8zu %12.1f ", n, pass);
            if (runPlain) std::printf("%14.1f %10.0f ", plain, plain / pass);
            else std::printf("%14s %10s ", "(skipped)", "-");
            std::printf("%12s %14s\n", lastPass ? std::to_string(pass / lastPass).substr(0, 5).c_str() : "-",
                        lastPlain && runPlain ? std::to_string(plain / lastPlain).substr(0, 6).c_str() : "-");
            lastPass = pass;
            lastPlain = runPlain ? plain : 0;
            lastSize = n;
        }
    }
    return 0;
}
