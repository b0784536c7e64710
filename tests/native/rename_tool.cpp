// The file tools driven as their controls drive them, for tests and by hand:
//   rename_tool SOURCE ACTION...
// SOURCE is a folder, or "-" for names read from standard input (one a line, no folder).
// Actions, in order: subfolders=0|1, sort=name|date|size, rule=N (selects the rule; its defaults
// apply), first=TEXT, second=TEXT, update, restore, edit=ROW:TEXT, delete=ROW, target=DIR, and
// last plan or execute (Yes to the warning).
// Prints the list's rows tab-separated (index, name, new name, folder; rules 10 and 11: index,
// folder name); after plan "SOURCE<TAB>DESTINATION" per operation, touching nothing; after
// execute one line "renamed N", "copied N" or "created N". Rows count from 1.
#include <ctime>
#include <iostream>
#include <random>
#include <string>

#include "compose_args.h"
#include "file_names.h"
#include "file_tools.h"
#include "std_file_layer.h"

using namespace kx::morvex;
using kx::test::fromUtf8;
using kx::test::toUtf8;

namespace {
int usage(const std::string& why) {
    std::cerr << "rename_tool: " << why << "\n";
    return 2;
}

CivilDate today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* t = std::localtime(&now);
    return {t->tm_year + 1900, t->tm_mon + 1, t->tm_mday};
}

void printRows(const FileTools& tools, int rule) {
    std::string out;
    if (rule == kDateFolders || rule == kNumberFolders) {
        for (size_t i = 0; i < tools.folders.size(); ++i) out += std::to_string(i + 1) + "\t" + toUtf8(tools.folders[i]) + "\n";
    } else {
        for (size_t i = 0; i < tools.files.size(); ++i) {
            const FileInfo& f = tools.files[i];
            out += std::to_string(i + 1) + "\t" + toUtf8(f.name) + "\t" + toUtf8(f.newName) + "\t" + toUtf8(f.folder) + "\n";
        }
    }
    std::cout << out;
}

// ROW:TEXT with ROW counted from 1; false when it is not.
bool row(const std::string& value, size_t& index, std::string& text) {
    const size_t colon = value.find(':');
    const int64_t n = fieldInteger(fromUtf8(value.substr(0, colon)));
    if (n < 1) return false;
    index = static_cast<size_t>(n - 1);
    text = colon == std::string::npos ? "" : value.substr(colon + 1);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("SOURCE expected");
    kx::test::StdFileLayer layer;
    FileTools tools;
    const std::string source = argv[1];
    if (source == "-") {
        tools.source = u"-";
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) tools.files.push_back({fromUtf8(line), fromUtf8(line), u"", 0, 0});
        }
    } else {
        tools.source = fromUtf8(source);
        tools.reload(layer);
    }
    int rule = 0;
    RuleFields fields = ruleDefaults(rule, today());
    std::mt19937 rng(static_cast<uint32_t>(std::time(nullptr)));
    const RandomSource random = [&] { return static_cast<uint32_t>(rng()); };
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t eq = arg.find('=');
        const std::string key = arg.substr(0, eq), value = eq == std::string::npos ? "" : arg.substr(eq + 1);
        size_t index = 0;
        std::string text;
        if (key == "subfolders") {
            tools.subfolders = value == "1";
            if (source != "-") tools.reload(layer);
        } else if (key == "sort") {
            if (value != "name" && value != "date" && value != "size") return usage("sort=name|date|size");
            tools.sort(value == "name" ? SortKey::Name : value == "date" ? SortKey::Date : SortKey::Size);
        } else if (key == "rule") {
            rule = static_cast<int>(fieldInteger(fromUtf8(value)));
            if (rule < 0 || rule >= kRuleCount) return usage("rule=0..11");
            fields = ruleDefaults(rule, today());
            if (rule == kDateFolders || rule == kNumberFolders) tools.folders.clear();
        } else if (key == "first") {
            fields.first = fromUtf8(value);
        } else if (key == "second") {
            fields.second = fromUtf8(value);
        } else if (arg == "update") {
            tools.update(rule, fields, random);
        } else if (arg == "restore") {
            tools.restore();
        } else if (key == "edit") {
            if (!row(value, index, text)) return usage("edit=ROW:TEXT");
            tools.edit(index, fromUtf8(text));
        } else if (key == "delete") {
            if (!row(value, index, text)) return usage("delete=ROW");
            tools.remove(index);
        } else if (key == "target") {
            tools.target = fromUtf8(value);
        } else if (arg == "plan" || arg == "execute") {
            if (i + 1 != argc) return usage(arg + " comes last");
            const Work work = tools.work(rule);
            const auto ops = plan(layer, work, tools.source, tools.target, tools.files, tools.folders);
            if (arg == "plan") {
                std::string out;
                for (const Operation& op : ops) out += toUtf8(op.source) + "\t" + toUtf8(op.destination) + "\n";
                std::cout << out;
            } else {
                const char* verb = work == Work::CreateFolders ? "created " : work == Work::Copy ? "copied " : "renamed ";
                std::cout << verb << execute(layer, work, ops) << "\n";
            }
            return 0;
        } else {
            return usage("unknown action " + arg);
        }
    }
    printRows(tools, rule);
    return 0;
}
