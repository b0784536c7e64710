#include "win_file_layer_win.h"

#include <windows.h>

namespace kx::morvex {

namespace {
const wchar_t* wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
}  // namespace

bool WinFileLayer::exists(const std::u16string& path) { return GetFileAttributesW(wide(path)) != INVALID_FILE_ATTRIBUTES; }

bool WinFileLayer::isFolder(const std::u16string& path) {
    const DWORD a = GetFileAttributesW(wide(path));
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<DirEntry> WinFileLayer::list(const std::u16string& folder) {
    std::vector<DirEntry> out;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(wide(joinPath(folder, u"*.*", u'\\')), &found);
    if (search == INVALID_HANDLE_VALUE) return out;
    do {
        const std::u16string name(reinterpret_cast<const char16_t*>(found.cFileName));
        if (name == u"." || name == u"..") continue;
        const int64_t written = static_cast<int64_t>(static_cast<uint64_t>(found.ftLastWriteTime.dwHighDateTime) << 32 |
                                                     found.ftLastWriteTime.dwLowDateTime);
        out.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, written,
                       static_cast<uint64_t>(found.nFileSizeHigh) << 32 | found.nFileSizeLow});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return out;
}

bool WinFileLayer::copy(const std::u16string& from, const std::u16string& to) {
    return CopyFileW(wide(from), wide(to), FALSE) != 0;
}

bool WinFileLayer::rename(const std::u16string& from, const std::u16string& to) {
    return MoveFileExW(wide(from), wide(to), 0) != 0;  // without MOVEFILE_REPLACE_EXISTING
}

bool WinFileLayer::createFolder(const std::u16string& path) { return CreateDirectoryW(wide(path), nullptr) != 0; }

}  // namespace kx::morvex
