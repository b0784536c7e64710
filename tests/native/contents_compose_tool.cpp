// Composes a contents run the way the panel does, for the ExtendScript tests:
//   contents_compose BODY.jsx [setting=value | condition=value]...
// Settings: limit file delsym confirst foot deldup pid cid (integers), name (the output type's
// name, default 目录). Conditions, added in order through the panel's rules: size, colour,
// keywords, regex (the typed text), pstyle, cstyle (ENTRY:TEXT, the style list's entry).
// Prints the script, UTF-8, on stdout; refused conditions are left out as the panel leaves them.
// contents_compose BODY.jsx --hex composes one script per line of stdin (compose_tool_support.h).
#include <iostream>
#include <string>

#include "compose_tool_support.h"
#include "contents_script.h"

using namespace kx::contents;

int main(int argc, char** argv) {
    std::u16string body;
    if (argc < 2 || !kx::test::readUtf8File(argv[1], body)) {
        std::cerr << "contents_compose: a readable BODY.jsx expected\n";
        return 2;
    }
    return kx::test::runComposeTool("contents_compose", argc, argv, 2, [&](const auto& args, std::string& wrong) {
        Parameters p;
        std::u16string name = u"目录";
        Conditions conditions;
        wrong = kx::test::takeArguments(args, [&](const std::string& key, const std::u16string& value) {
            if (key != "name") return kx::test::applyPanelArgument(key, value, p, conditions);
            name = value;
            return true;
        });
        return contentsRun(body, p, conditions.codes(), name).script;
    });
}
