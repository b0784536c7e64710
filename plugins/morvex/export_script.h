// 批量导出: the checks before a run, the scripts it sends and the document files of a folder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "file_plan.h"

namespace kx::morvex {

enum class ExportSource { Folder = 0, OpenDocuments = 1, CurrentDocument = 2 };
enum class ExportFormat { Pdf = 0, Jpg, Html, Eps, Txt };
constexpr int kExportFormatCount = 5;

// Name of a format's piece: "pdf" … "txt" (export_<name>, sent before the shared export_run).
const char* exportFormatName(ExportFormat f);

// The message that refuses a run (143 no source folder, 124 no destination, 144 the same path), 0
// when it may go ahead. The two texts are compared as they stand, whatever the source.
int exportRefusal(ExportSource source, bool sourceIsFolder, bool destinationIsFolder, std::u16string_view sourceText,
                  std::u16string_view destinationText);

// The run for open documents (all) or the current one: the file-path piece, the body (the format's
// piece, then the shared run), `param` (PDF only), `afolder`, the call of main. Its answer is the
// count of documents exported. `afile` and `afolder` are made through the file-path piece.
std::u16string documentExportRun(std::u16string_view body, ExportFormat f, int param, std::u16string_view destination,
                                 bool allOpen);

// The run for one document file: `param` (PDF only), `afile`, `afolder`, the file-path piece, the
// body, the call of kxExportFile. It answers "1" when the file was exported.
std::u16string fileExportRun(std::u16string_view body, ExportFormat f, int param, std::u16string_view file,
                             std::u16string_view destination);

// The preset query's names as the parameter list takes them: every field before a "|", empty
// ones included, so that entry 4 + k is preset k as InDesign listed it.
std::vector<std::u16string> presetNames(std::u16string_view result);

// A document run's answer as a count (0 when it is not a number).
int exportedCount(std::u16string_view result);

// Whether a file name is an InDesign document's: the text after its last "." is INDD in any case.
bool isDocumentFile(std::u16string_view name);

// The document files under `folder`, in the order the file system gives them, each subfolder's at
// the place it was met. A folder that is hidden, system, temporary or read-only is not searched,
// nor any folder searched already (a link leading back), nor one the layer cannot list.
std::vector<std::u16string> collectDocuments(FileLayer& fs, const std::u16string& folder);

}  // namespace kx::morvex
