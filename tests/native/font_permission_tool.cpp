// tools/font-permission.sh: the plug-in's embedding check on font files, one line per file:
// VERDICT<TAB>FSTYPES<TAB>PATH, FSTYPES each face's 0x%04x joined by "," ("-" for a face
// without OS/2, "-" alone when the file was not parsed).
#include <cstdio>
#include <string>

#include "font_permission.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: font-permission FILE...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const kx::morvex::FontPermission result = kx::morvex::classifyFontFile(argv[i]);
        std::string types;
        for (const auto& fsType : result.fsTypes) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%04x", fsType ? *fsType : 0);
            types += (types.empty() ? "" : ",") + (fsType ? std::string(hex) : "-");
        }
        if (std::printf("%s\t%s\t%s\n", std::string(verdictName(result.verdict)).c_str(),
                        types.empty() ? "-" : types.c_str(), argv[i]) < 0)
            status = 1;
    }
    return std::fflush(stdout) == 0 ? status : 1;
}
