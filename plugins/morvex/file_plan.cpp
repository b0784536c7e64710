#include "file_plan.h"

#include <unordered_map>
#include <unordered_set>

#include "file_names.h"

namespace kx::morvex {

std::u16string joinPath(const std::u16string& folder, const std::u16string& name, char16_t separator) {
    if (!folder.empty() && folder.back() == separator) return folder + name;
    return folder + separator + name;
}

void enumerate(FileLayer& fs, const std::u16string& folder, bool subfolders, std::vector<FileInfo>& files) {
    if (folder.empty() || !fs.isFolder(folder)) return;
    for (const DirEntry& e : fs.list(folder)) {
        if (!e.folder)
            files.push_back({e.name, e.name, folder, e.lastWrite, e.size});
        else if (subfolders)
            enumerate(fs, joinPath(folder, e.name, fs.separator()), true, files);
    }
}

namespace {
std::vector<Operation> planCopies(FileLayer& fs, const std::u16string& target, const std::vector<FileInfo>& files) {
    const char16_t sep = fs.separator();
    std::vector<Operation> out;
    std::unordered_set<std::u16string> written;        // lower-case names written in this run
    std::unordered_map<std::u16string, int64_t> used;  // largest number per reduced base written
    const auto remember = [&](const std::u16string& name) {
        const std::u16string lower = lowerCase(name);
        written.insert(lower);
        const ReducedBase r = reduceBase(splitName(lower).base);
        if (r.reduced) used[r.base] = std::max(used[r.base], r.number);
    };
    for (const FileInfo& f : files) {
        std::u16string name = storedName(f.newName);
        if (name.empty()) continue;
        if (written.count(lowerCase(name))) {
            const NameParts p = splitName(name);
            const ReducedBase r = reduceBase(p.base);
            const auto found = used.find(lowerCase(r.base));
            int64_t n = found == used.end() ? 0 : found->second;
            do {
                n = saturatingAdd(n, 1);
                name = storedName(r.base + u"_" + decimal(n) + u"." + p.extension);
            } while (n < INT64_MAX && (written.count(lowerCase(name)) || fs.exists(joinPath(target, name, sep))));
        }
        remember(name);
        out.push_back({joinPath(f.folder, f.name, sep), joinPath(target, name, sep)});
    }
    return out;
}
}  // namespace

std::vector<Operation> plan(FileLayer& fs, Work work, const std::u16string& sourcePath, const std::u16string& targetPath,
                            const std::vector<FileInfo>& files, const std::vector<std::u16string>& folders) {
    const char16_t sep = fs.separator();
    std::vector<Operation> out;
    switch (work) {
    case Work::CreateFolders:
        for (const std::u16string& name : folders) out.push_back({u"", joinPath(sourcePath, name, sep)});
        break;
    case Work::Copy:
        out = planCopies(fs, targetPath, files);
        break;
    case Work::Rename:
        for (const FileInfo& f : files) {
            const std::u16string name = storedName(f.newName);
            if (!name.empty() && name != f.name) out.push_back({joinPath(f.folder, f.name, sep), joinPath(f.folder, name, sep)});
        }
        break;
    }
    return out;
}

namespace {
// A name beside `path` that nothing has: path + ".kxtmp" + n.
std::u16string temporaryName(FileLayer& fs, const std::u16string& path) {
    for (int64_t n = 1;; ++n) {
        std::u16string candidate = path + u".kxtmp" + decimal(n);
        if (!fs.exists(candidate)) return candidate;
    }
}

int64_t renameAll(FileLayer& fs, const std::vector<Operation>& operations) {
    struct Moved {
        const Operation* op;
        std::u16string temporary;
    };
    std::vector<Moved> moved;
    for (const Operation& op : operations) {
        if (!fs.exists(op.source) || fs.isFolder(op.source)) continue;
        std::u16string temporary = temporaryName(fs, op.source);
        if (fs.rename(op.source, temporary)) moved.push_back({&op, std::move(temporary)});
    }
    int64_t renamed = 0;
    for (const Moved& m : moved) {
        if (fs.rename(m.temporary, m.op->destination))
            ++renamed;
        else
            fs.rename(m.temporary, m.op->source);
    }
    return renamed;
}
}  // namespace

int64_t execute(FileLayer& fs, Work work, const std::vector<Operation>& operations) {
    int64_t done = 0;
    switch (work) {
    case Work::CreateFolders:
        for (const Operation& op : operations)
            if (!fs.isFolder(op.destination) && fs.createFolder(op.destination)) ++done;
        break;
    case Work::Copy:
        for (const Operation& op : operations)
            if (fs.exists(op.source) && !fs.isFolder(op.source) && fs.copy(op.source, op.destination)) ++done;
        break;
    case Work::Rename:
        done = renameAll(fs, operations);
        break;
    }
    return done;
}

}  // namespace kx::morvex
