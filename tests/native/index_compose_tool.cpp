// Composes an index run or a conversion the way the panel does, for the ExtendScript tests:
//   index_compose JSX_DIR [setting=value | condition=value | text=value]...
// JSX_DIR holds index.jsx, contents.jsx and convert.jsx. Settings (integers): limit file delsym
// foot pid cid column excsymbol sort confirst names; readings=FILE reads a reading list as the
// panel does (its malformed lines' numbers go to stderr); convert=0|1 composes a conversion in that mode,
// with sort and file as the dialog's choices, instead of an index run. Conditions as for
// contents_compose: size, colour, keywords, regex (the typed text), pstyle, cstyle (ENTRY:TEXT).
// Texts, Simplified Chinese unless given: name (索引), contents (目录), symbols, english, chinese
// (the group headers), strokes (画).
// Prints the script, UTF-8, on stdout; refused conditions are left out as the panel leaves them.
// index_compose JSX_DIR --hex composes one script per line of stdin (compose_tool_support.h).
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "compose_tool_support.h"
#include "convert_script.h"
#include "index_script.h"
#include "reading_list.h"

using namespace kx::contents;

int main(int argc, char** argv) {
    const std::string dir = argc < 2 ? "" : argv[1];
    std::u16string indexBody, contentsBody, convertBody;
    if (dir.empty() || !kx::test::readUtf8File(dir + "/index.jsx", indexBody) ||
        !kx::test::readUtf8File(dir + "/contents.jsx", contentsBody) ||
        !kx::test::readUtf8File(dir + "/convert.jsx", convertBody)) {
        std::cerr << "index_compose: a JSX_DIR with the three bodies expected\n";
        return 2;
    }
    const IndexBodies bodies{indexBody, contentsBody};
    return kx::test::runComposeTool("index_compose", argc, argv, 2, [&](const auto& args, std::string& wrong) {
        Parameters p;
        std::map<std::string, std::u16string> texts = {
            {"name", u"索引"}, {"contents", u"目录"}, {"symbols", u"------------符号------------"},
            {"english", u"------------英文------------"}, {"chinese", u"------------中文------------"},
            {"strokes", u"画"}};
        int convert = -1;
        Conditions conditions;
        std::vector<ReadingEntry> readings;
        wrong = kx::test::takeArguments(args, [&](const std::string& key, const std::u16string& value) {
            if (key == "convert") {
                convert = kx::parseInteger(value);
            } else if (key == "readings") {
                std::ifstream file(kx::test::toUtf8(value), std::ios::binary);
                if (!file) return false;
                const ReadingList list = parseReadingList(std::string(std::istreambuf_iterator<char>(file), {}));
                readings = list.entries;
                for (int line : list.malformed) std::cerr << "malformed line " << line << "\n";
            } else if (texts.count(key)) {
                texts[key] = value;
            } else {
                return kx::test::applyPanelArgument(key, value, p, conditions);
            }
            return true;
        });
        const IndexTexts indexTexts{texts["name"], texts["symbols"], texts["english"], texts["chinese"],
                                    texts["strokes"]};
        if (convert < 0) return indexRun(bodies, p, conditions.codes(), indexTexts, readings).script;
        Conversion c{convert == 1 ? ConversionMode::IndexToContents : ConversionMode::ContentsToIndex, p.sortOrder,
                     p.outputToFile != 0};
        return conversionRun(bodies, convertBody, p, c, {texts["contents"], indexTexts, u"目录索引转换"}, readings)
            .script;
    });
}
