// Book text cleaning: the plug-in's linear scanner on generated book-like text of 5, 10 and 20 MB
// (UTF-8 size), against two baselines in the same run that apply the 13 tag and escape
// replacements of the cleaning in order: std::wregex (ECMAScript, as a straightforward
// implementation would) and `perl -CSD -pe`. The scanner also does the character replacements
// the baselines leave out. Prints milliseconds, MB/s and the ratios.
//   build/native/tests/native/book_text_bench [MB ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "book_text.h"
#include "compose_args.h"

namespace {

const wchar_t* const kPatterns[] = {
    LR"(\[[a-zA-Z0-9-*.，,；;+”"]+\])",       LR"(\[[A-Z0-9]+\([A-Z0-9!！#]*\])",  LR"(\[[A-Z0-9]+（[A-Z0-9!！#]*\])",
    LR"(\[[A-Z0-9]+\)[A-Z0-9!！#]*\])",       LR"(\[[A-Z0-9]+）[A-Z0-9!！#]*\])",  LR"(〖[a-zA-Z0-9-*.，,；;+”"]+〗)",
    LR"(〖[A-Z0-9]+\([A-Z0-9!！#]*〗)",        LR"(〖[A-Z0-9]+（[A-Z0-9!！#]*〗)",   LR"(〖[A-Z0-9]+\)[A-Z0-9!！#]*〗)",
    LR"(〖[A-Z0-9]+）[A-Z0-9!！#]*〗)",
};

// Lines of a typeset book: headings and body text with tags, full-width letters and digits,
// escaped brackets.
std::u16string bookText(size_t utf8Bytes) {
    const char16_t* const lines[] = {
        u"[BT1]第一章　总论\n",
        u"〖HT5\"〗本章讨论排版的基本原则，包括版心、字号与行距的选择，以及标点的处理。[FK(W!]\n",
        u"正文中出现的ＡＢＣ与１２３应转为半角，〓表示空格，\\[注\\]保留方括号。\n",
        u"[HT4F]〖ZK（1！#〗这是一段较长的叙述文字，用于模拟书稿中的普通段落内容，其中夹杂少量标记。\n",
        u"[H3〗不成对的标记与[保]这样的文字不被删除，竖线\\|照常保留。〖〗\n",
    };
    std::u16string text;
    size_t bytes = 0;
    for (size_t i = 0; bytes < utf8Bytes; ++i) {
        const std::u16string line = lines[i % 5];
        text += line;
        bytes += kx::test::toUtf8(line).size();
    }
    return text;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median of three runs: the scanner's runs are short enough for a busy machine to show.
double timeScanner(const std::u16string& text) {
    double ms[3];
    for (double& m : ms) {
        const auto start = std::chrono::steady_clock::now();
        const std::u16string clean = kx::quellin::cleanBookText(text);
        m = msSince(start);
        if (clean.size() > text.size()) std::abort();
    }
    std::sort(ms, ms + 3);
    return ms[1];
}

double timeRegex(const std::u16string& text) {
    std::wstring w(text.begin(), text.end());
    std::vector<std::wregex> patterns;
    for (const wchar_t* p : kPatterns) patterns.emplace_back(p);
    patterns.emplace_back(LR"(\\\|)");
    patterns.emplace_back(LR"(\\\[)");
    patterns.emplace_back(LR"(\\\])");
    const wchar_t* const replacements[] = {L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"|", L"[", L"]"};
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < patterns.size(); ++i) w = std::regex_replace(w, patterns[i], replacements[i]);
    return msSince(start);
}

// The same 13 substitutions in perl, line by line, on the text as a UTF-8 file.
double timePerl(const std::u16string& text) {
    const char* file = "/tmp/kx_book_bench.txt";
    std::ofstream(file, std::ios::binary) << kx::test::toUtf8(text);
    std::string program;
    for (const wchar_t* p : kPatterns) program += "s/" + kx::test::toUtf8(std::u16string(p, p + wcslen(p))) + "//g;";
    program += R"(s/\\\|/|/g;s/\\\[/[/g;s/\\\]/]/g;)";
    const std::string command = "perl -CSD -Mutf8 -pe '" + program + "' " + file + " > /dev/null";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "perl failed\n");
    const double ms = msSince(start);
    std::remove(file);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {5, 10, 20};
    // One run ahead of the table, so that the first size does not carry the heap's growth.
    kx::quellin::cleanBookText(bookText(static_cast<size_t>(sizes.back()) << 20));
    std::printf("%6s %12s %12s %12s %10s %10s %10s %10s\n", "MB", "scanner ms", "wregex ms", "perl ms", "scan MB/s",
                "wregex/x", "perl/x", "regex MB/s");
    for (int mb : sizes) {
        const std::u16string text = bookText(static_cast<size_t>(mb) << 20);
        const double scan = timeScanner(text), regex = timeRegex(text), perl = timePerl(text);
        std::printf("%6d %12.0f %12.0f %12.0f %10.1f %10.1f %10.1f %10.2f\n", mb, scan, regex, perl, mb / (scan / 1000),
                    regex / scan, perl / scan, mb / (regex / 1000));
        std::fflush(stdout);
    }
}
