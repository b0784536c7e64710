#include "registration_win.h"

#include <objbase.h>

#include "progids.h"

namespace kx::standin {

namespace {

// Wine's COM looks classes up in HKEY_CLASSES_ROOT, which it keeps machine-wide only
// (per-user HKCU\Software\Classes entries are not seen there).
const HKEY kClassesRoot = HKEY_CLASSES_ROOT;

std::wstring classIdText(int index) {
    wchar_t text[40];
    StringFromGUID2(classIdAt(index), text, 40);
    return text;
}

LSTATUS setDefaultValue(const std::wstring& keyPath, const std::wstring& value) {
    HKEY key;
    LSTATUS status = RegCreateKeyExW(kClassesRoot, keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                     nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return status;
    status = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status;
}

LSTATUS deleteTree(const std::wstring& keyPath) {
    LSTATUS status = RegDeleteTreeW(kClassesRoot, keyPath.c_str());
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

}  // namespace

std::wstring progIdText(int index) {
    std::u16string_view id = progIdAt(index);
    return std::wstring(id.begin(), id.end());
}

CLSID classIdAt(int index) {
    // {4B585354-0000-4000-8000-0000000000nn}: "KXST" and the list index.
    return CLSID{0x4B585354, 0x0000, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, static_cast<BYTE>(index)}};
}

bool selectProgIds(const std::vector<std::wstring>& names, std::vector<int>& indices,
                   std::wstring& unknown) {
    indices.clear();
    if (names.empty()) {
        for (int i = 0; i < kProgIdCount; ++i) indices.push_back(i);
        return true;
    }
    for (const std::wstring& name : names) {
        int found = -1;
        for (int i = 0; i < kProgIdCount && found < 0; ++i) {
            if (CompareStringOrdinal(name.c_str(), -1, progIdText(i).c_str(), -1, TRUE) ==
                CSTR_EQUAL) {
                found = i;
            }
        }
        if (found < 0) {
            unknown = name;
            return false;
        }
        indices.push_back(found);
    }
    return true;
}

LSTATUS registerClasses(const std::vector<int>& indices, const std::wstring& exePath) {
    for (int index : indices) {
        const std::wstring progId = progIdText(index);
        const std::wstring classKey = L"CLSID\\" + classIdText(index);
        LSTATUS status = setDefaultValue(progId + L"\\CLSID", classIdText(index));
        if (status == ERROR_SUCCESS) status = setDefaultValue(classKey, L"Kestrix stand-in " + progId);
        if (status == ERROR_SUCCESS) status = setDefaultValue(classKey + L"\\ProgID", progId);
        if (status == ERROR_SUCCESS) {
            status = setDefaultValue(classKey + L"\\LocalServer32", L"\"" + exePath + L"\"");
        }
        if (status != ERROR_SUCCESS) return status;
    }
    return ERROR_SUCCESS;
}

LSTATUS unregisterClasses(const std::vector<int>& indices) {
    for (int index : indices) {
        LSTATUS status = deleteTree(progIdText(index));
        if (status == ERROR_SUCCESS) status = deleteTree(L"CLSID\\" + classIdText(index));
        if (status != ERROR_SUCCESS) return status;
    }
    return ERROR_SUCCESS;
}

}  // namespace kx::standin
