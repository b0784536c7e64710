// Composes a contents run the way the panel does, for the ExtendScript tests:
//   contents_compose BODY.jsx [setting=value | condition=value]...
// Settings: limit file delsym confirst foot deldup pid cid (integers), name (the output type's
// name, default 目录). Conditions, added in order through the panel's rules: size, colour,
// keywords, regex (the typed text), pstyle, cstyle (ENTRY:TEXT, the style list's entry).
// Prints the script, UTF-8, on stdout; refused conditions are left out as the panel leaves them.
#include <iostream>
#include <string>

#include "compose_tool_support.h"
#include "contents_script.h"

using namespace kx::contents;
using kx::test::toUtf8;

namespace {
int usage(const std::string& why) {
    std::cerr << "contents_compose: " << why << "\n";
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("BODY.jsx expected");
    std::u16string body;
    if (!kx::test::readUtf8File(argv[1], body)) return usage(std::string("cannot read ") + argv[1]);

    Parameters p;
    std::u16string name = u"目录";
    Conditions conditions;
    const std::string wrong = kx::test::takeArguments(argc, argv, 2, [&](const std::string& key, const std::u16string& value) {
        if (key != "name") return kx::test::applyPanelArgument(key, value, p, conditions);
        name = value;
        return true;
    });
    if (!wrong.empty()) return usage(wrong);
    std::cout << toUtf8(contentsRun(body, p, conditions.codes(), name).script);
    return 0;
}
