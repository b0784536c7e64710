#include "export_script.h"

#include <set>

#include "script_pieces.h"
#include "script_text.h"

namespace kx::morvex {

const char* exportFormatName(ExportFormat f) {
    static const char* const kNames[kExportFormatCount] = {"pdf", "jpg", "html", "eps", "txt"};
    return kNames[static_cast<int>(f)];
}

int exportRefusal(ExportSource source, bool sourceIsFolder, bool destinationIsFolder, std::u16string_view sourceText,
                  std::u16string_view destinationText) {
    if (source == ExportSource::Folder && !sourceIsFolder) return 143;
    if (!destinationIsFolder) return 124;
    if (sourceText == destinationText) return 144;
    return 0;
}

namespace {
std::u16string folderLine(std::u16string_view destination) {
    return u"var afolder=kxFolder(\"" + scriptText(destination) + u"\");";
}
}  // namespace

std::u16string documentExportRun(std::u16string_view body, ExportFormat f, int param, std::u16string_view destination,
                                 bool allOpen) {
    std::u16string out = script_pieces::file_paths + std::u16string(body);
    if (f == ExportFormat::Pdf) out += fillFormat(u"var param=%d;\n", {param});
    return out + folderLine(destination) + u"\n" + (allOpen ? u"main(true);" : u"main(false);");
}

std::u16string fileExportRun(std::u16string_view body, ExportFormat f, int param, std::u16string_view file,
                             std::u16string_view destination) {
    std::u16string out = f == ExportFormat::Pdf ? fillFormat(u"var param=%d;", {param}) : u"";
    return out + u"var afile=kxFile(\"" + scriptText(file) + u"\");" + folderLine(destination) + script_pieces::file_paths +
           std::u16string(body) + u"kxExportFile();";
}

std::vector<std::u16string> presetNames(std::u16string_view result) {
    std::vector<std::u16string> out;
    for (size_t from = 0, bar; (bar = result.find(u'|', from)) != std::u16string_view::npos; from = bar + 1)
        out.emplace_back(result.substr(from, bar - from));
    return out;
}

int exportedCount(std::u16string_view result) {
    if (result.empty()) return 0;
    int n = 0;
    for (char16_t c : result) {
        if (c < u'0' || c > u'9') return 0;
        if (n < 1000000) n = n * 10 + (c - u'0');
    }
    return n;
}

bool isDocumentFile(std::u16string_view name) {
    const size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos) return false;
    const std::u16string_view ext = name.substr(dot + 1);
    const char16_t* want = u"INDD";
    if (ext.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        const char16_t c = ext[i] >= u'a' && ext[i] <= u'z' ? ext[i] - u'a' + u'A' : ext[i];
        if (c != want[i]) return false;
    }
    return true;
}

namespace {
void collect(FileLayer& fs, const std::u16string& folder, std::set<std::u16string>& searched,
             std::vector<std::u16string>& out) {
    if (!searched.insert(fs.identity(folder)).second) return;
    for (const DirEntry& e : fs.list(folder)) {
        const std::u16string path = joinPath(folder, e.name, fs.separator());
        if (!e.folder) {
            if (isDocumentFile(e.name)) out.push_back(path);
        } else if (!e.sheltered) {
            collect(fs, path, searched, out);
        }
    }
}
}  // namespace

std::vector<std::u16string> collectDocuments(FileLayer& fs, const std::u16string& folder) {
    std::vector<std::u16string> out;
    std::set<std::u16string> searched;
    collect(fs, folder, searched, out);
    return out;
}

}  // namespace kx::morvex
