#include "text_file_win.h"

#include <vector>

#include "controls_win.h"
#include "file_bytes_win.h"
#include "plugin_module_win.h"
#include "script_text.h"
#include "text_decode.h"

namespace kx::quellin {

namespace {
constexpr int kInvalidFileText = 303;

// The system's ANSI code page, strictly; on failure the offset of the first character that
// does not convert (found character by character, only then).
Decoded windowsAnsi(std::string_view bytes) {
    Decoded d;
    const int size = static_cast<int>(bytes.size());
    const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (units > 0 || size == 0) {
        d.text.resize(static_cast<size_t>(units));
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), size, reinterpret_cast<wchar_t*>(d.text.data()), units);
        d.ok = true;
        return d;
    }
    for (int i = 0; i < size;) {
        const int length = IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(bytes[i])) ? 2 : 1;
        if (i + length > size || MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data() + i, length, nullptr, 0) == 0) {
            d.badOffset = static_cast<size_t>(i);
            return d;
        }
        i += length;
    }
    return d;  // the whole does not convert though every character does: report its start
}
}  // namespace

TextFile readTextFile(const std::wstring& path) {
    TextFile f;
    const std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) return f;
    DecodedFile d = decodeText(*bytes, windowsAnsi);
    f.status = d.ok ? TextFile::Status::Read : TextFile::Status::Invalid;
    f.text = std::move(d.text);
    f.badOffset = d.badOffset;
    return f;
}

void showInvalidFile(HWND owner, const std::wstring& path, size_t offset) {
    const std::u16string name = toU16(path.substr(path.find_last_of(L"\\/") + 1));
    say(owner, fillFormat(toU16(text(kInvalidFileText)), {name, static_cast<int>(offset)}), MB_OK | MB_ICONWARNING);
}

int say(HWND owner, std::u16string_view message, UINT buttons) {
    return MessageBoxW(owner, toWide(message).c_str(), text(11).c_str(), buttons);
}

}  // namespace kx::quellin
