// The text-tools plug-in's own code on the command line, for the ExtendScript tests, the
// benchmark and checks by hand. All text is UTF-8.
//   quellin_tool book FILE [cp=936]            the clean text of a book source file
//   quellin_tool replace FILE [doc=] [hidden=] [master=] [foot=] [cp=]
//                                              the script 确定 sends for the table FILE
//   quellin_tool grep-list                     the catalogue: category, entry, ID form,
//                                              standard form, three descriptions (tab-separated)
//   quellin_tool grep-send TEXT                the script 表达式应用到ID sends
//   quellin_tool transfer FILE OUTDIR          the runs of 导入ID for FILE as OUTDIR/001.jsx...,
//                                              printing "file TAB undo name" per run
//   quellin_tool width [full=] [doc=] [space=] [punct=] [letters=] [digits=]
//                                              the script 转为全角 (full=1) or 转为半角 sends
//   quellin_tool separators add|clear [doc=] [tables=] [sep=] [prefix=]
//                                              the script 添加分隔符 or 清除分隔符 sends
//   quellin_tool orphans [target=] [style=] [restore=]
//                                              the script 确定 (restore=0) or 恢复 of 禁止孤字 sends
// Exit codes: 0 done; 1 cannot open the file; 2 invalid bytes (offset on stderr); 3 nothing to
// send; 4 wrong arguments.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "ansi_iconv.h"
#include "book_text.h"
#include "compose_args.h"
#include "grep_catalogue.h"
#include "orphans_script.h"
#include "quellin_script.h"
#include "replace_list.h"
#include "text_decode.h"
#include "width_script.h"

using namespace kx::quellin;
using kx::test::fromUtf8;
using kx::test::toUtf8;

namespace {

enum Exit { kDone = 0, kCannotOpen = 1, kInvalid = 2, kNothing = 3, kUsage = 4 };

int usage(const std::string& why) {
    std::cerr << "quellin_tool: " << why << "\n";
    return kUsage;
}

std::u16string body(const char* name) {
    std::u16string text;
    if (!kx::test::readUtf8File(std::string(KX_QUELLIN_JSX_DIR "/") + name, text))
        throw std::runtime_error(std::string("missing body ") + name);
    return text;
}

// Reads and decodes FILE as the panel does; sets `exit` when that fails.
bool readText(const std::string& path, int codePage, std::u16string& text, int& exit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << path << "\n";
        exit = kCannotOpen;
        return false;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    DecodedFile d = decodeText(bytes.str(), iconvConverter(codePage));
    if (!d.ok) {
        std::cerr << path << ": invalid bytes at offset " << d.badOffset << "\n";
        exit = kInvalid;
        return false;
    }
    text = std::move(d.text);
    return true;
}

int flag(const std::u16string& v) { return v == u"1" ? 1 : 0; }

int book(int argc, char** argv) {
    int codePage = 936, exit = kDone;
    const std::string wrong = kx::test::takeArguments(argc, argv, 3, [&](const std::string& k, const std::u16string& v) {
        if (k != "cp") return false;
        codePage = std::stoi(toUtf8(v));
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::u16string text;
    if (!readText(argv[2], codePage, text, exit)) return exit;
    std::cout << toUtf8(cleanBookText(text));
    return kDone;
}

int replace(int argc, char** argv) {
    int codePage = 936, exit = kDone;
    ReplaceOptions o;
    const std::string wrong = kx::test::takeArguments(argc, argv, 3, [&](const std::string& k, const std::u16string& v) {
        if (k == "doc") o.wholeDocument = flag(v);
        else if (k == "hidden") o.hiddenLayers = flag(v);
        else if (k == "master") o.masterPages = flag(v);
        else if (k == "foot") o.footnotes = flag(v);
        else if (k == "cp") codePage = std::stoi(toUtf8(v));
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::u16string text;
    if (!readText(argv[2], codePage, text, exit)) return exit;
    const auto commands = parseReplaceList(text);
    if (commands.empty()) return kNothing;
    std::cout << toUtf8(replaceScript(commands, o, body("batch_replace.jsx")));
    return kDone;
}

int grepList() {
    for (int c = 0; c < kGrepCategories; ++c) {
        int i = 0;
        for (const GrepEntry& e : grepEntries(c)) {
            std::cout << c << '\t' << i++ << '\t' << toUtf8(std::u16string(e.idForm)) << '\t'
                      << toUtf8(std::u16string(e.standardForm));
            for (int language = 1; language <= 3; ++language)
                std::cout << '\t' << toUtf8(std::u16string(grepDescription(e, language)));
            std::cout << '\n';
        }
    }
    return kDone;
}

int grepSend(const char* expression) {
    const std::u16string script = grepSendScript(fromUtf8(expression), body("grep_find.jsx"));
    if (script.empty()) return kNothing;
    std::cout << toUtf8(script);
    return kDone;
}

int transfer(const std::string& path, const std::string& outDir) {
    int exit = kDone;
    std::u16string text;
    if (!readText(path, 936, text, exit)) return exit;
    const auto runs = bookTransfer(withCrLf(cleanBookText(text)), body("import_book.jsx"), u"导入书版");
    if (runs.empty()) return kNothing;
    for (size_t i = 0; i < runs.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%03zu.jsx", i + 1);
        std::ofstream out(outDir + "/" + name, std::ios::binary);
        out << toUtf8(runs[i].script);
        if (!out) return usage("cannot write " + outDir + "/" + name);
        std::cout << name << '\t' << toUtf8(runs[i].undoName) << '\n';
    }
    return kDone;
}

int width(int argc, char** argv) {
    WidthOptions o;
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& k, const std::u16string& v) {
        if (k == "full") o.toFull = flag(v);
        else if (k == "doc") o.wholeDocument = flag(v);
        else if (k == "space") o.spaces = flag(v);
        else if (k == "punct") o.punctuation = flag(v);
        else if (k == "letters") o.letters = flag(v);
        else if (k == "digits") o.digits = flag(v);
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::cout << toUtf8(widthScript(o, body("convert_width.jsx")));
    return kDone;
}

int separators(int argc, char** argv) {
    const std::string which = argv[2];
    if (which != "add" && which != "clear") return usage("separators add|clear");
    SeparatorOptions o;
    const std::string wrong = kx::test::takeArguments(argc, argv, 3, [&](const std::string& k, const std::u16string& v) {
        if (k == "doc") o.wholeDocument = flag(v);
        else if (k == "tables") o.tablesOnly = flag(v);
        else if (k == "sep") o.separator = std::stoi(toUtf8(v));
        else if (k == "prefix") o.prefix = std::stoi(toUtf8(v));
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    const std::u16string b = body("separators.jsx");
    std::cout << toUtf8(which == "add" ? addSeparatorsScript(o, b) : clearSeparatorsScript(o, b));
    return kDone;
}

int orphans(int argc, char** argv) {
    OrphanOptions o;
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& k, const std::u16string& v) {
        if (k == "target") o.target = std::stoi(toUtf8(v));
        else if (k == "style") o.styleEntry = std::stoi(toUtf8(v));
        else if (k == "restore") o.restore = flag(v);
        else return false;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::cout << toUtf8(noOrphansScript(o, body("no_orphans.jsx")));
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    try {
        if (verb == "book" && argc >= 3) return book(argc, argv);
        if (verb == "replace" && argc >= 3) return replace(argc, argv);
        if (verb == "grep-list" && argc == 2) return grepList();
        if (verb == "grep-send" && argc == 3) return grepSend(argv[2]);
        if (verb == "transfer" && argc == 4) return transfer(argv[2], argv[3]);
        if (verb == "width") return width(argc, argv);
        if (verb == "separators" && argc >= 3) return separators(argc, argv);
        if (verb == "orphans") return orphans(argc, argv);
    } catch (const std::exception& e) {
        return usage(e.what());
    }
    return usage("book FILE [cp=N] | replace FILE [doc= hidden= master= foot= cp=] | grep-list | grep-send TEXT | transfer FILE OUTDIR"
                 " | width [full= doc= space= punct= letters= digits=] | separators add|clear [doc= tables= sep= prefix=]"
                 " | orphans [target= style= restore=]");
}
