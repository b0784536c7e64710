// The file tools' work on disk, planned in full before anything is touched and then carried out
// through a small file layer (Win32 in the plug-in, the standard library in the native tests).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rename_rules.h"

namespace kx::morvex {

struct DirEntry {
    std::u16string name;
    bool folder;
    int64_t lastWrite;
    uint64_t size;
    bool sheltered = false;  // a folder marked hidden, system, temporary or read-only
};

class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Path separator: "\\" on Windows.
    virtual char16_t separator() const = 0;
    virtual bool exists(const std::u16string& path) = 0;
    virtual bool isFolder(const std::u16string& path) = 0;
    // The folder's entries in the order the file system gives them ("." and ".." left out).
    virtual std::vector<DirEntry> list(const std::u16string& folder) = 0;
    // A text naming the folder itself, the same for every path that leads to it (links); its path
    // where the layer cannot tell.
    virtual std::u16string identity(const std::u16string& folder) { return folder; }
    // Copies, replacing an existing destination.
    virtual bool copy(const std::u16string& from, const std::u16string& to) = 0;
    // Renames; never replaces an existing file.
    virtual bool rename(const std::u16string& from, const std::u16string& to) = 0;
    virtual bool createFolder(const std::u16string& path) = 0;
};

// folder + name, with one separator between them.
std::u16string joinPath(const std::u16string& folder, const std::u16string& name, char16_t separator);

// Appends the files of `folder` (and, with `subfolders`, of its subfolders where they appear) to
// `files`. Nothing when the path is empty or no folder.
void enumerate(FileLayer& fs, const std::u16string& folder, bool subfolders, std::vector<FileInfo>& files);

struct Operation {
    std::u16string source, destination;
};

enum class Work { CreateFolders, Copy, Rename };

// What executing would do, in order: folders to create (source empty), files to copy, or files
// to rename (each from its old to its new name; the executor goes through temporary names).
// A new name stands as Windows stores it (storedName: "README." is README), so a file whose new
// name is its own is not renamed, one whose new name is dots and spaces alone is left out, and
// copies that would land on a name already written in this run (names compared ignoring case)
// get the duplicate pass's numbering, with a number free in the target folder too.
std::vector<Operation> plan(FileLayer& fs, Work work, const std::u16string& sourcePath, const std::u16string& targetPath,
                            const std::vector<FileInfo>& files, const std::vector<std::u16string>& folders);

// Carries out a plan made for `work`; returns how many folders were created, files copied or
// files renamed. Renames go in two phases: every file to a unique temporary name in its folder,
// then to its new name; a file whose new name is refused returns to its old one, so every file
// ends under its new or its old name, whatever order the names chain or swap in.
int64_t execute(FileLayer& fs, Work work, const std::vector<Operation>& operations);

}  // namespace kx::morvex
