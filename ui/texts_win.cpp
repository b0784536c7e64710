#include "texts_win.h"

#include "text_ids.h"

namespace ui {

std::wstring loadText(HINSTANCE module, int language, int n) {
    int id = kx::textResourceId(language, n);
    if (id == 0) return {};
    const wchar_t* text = nullptr;
    // Length 0 asks for a read-only pointer into the resource itself.
    int length = LoadStringW(module, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 && text ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

}  // namespace ui
