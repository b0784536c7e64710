// COM registration of the stand-in: one class per InDesign ProgID, served by this exe.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace kx::standin {

// Entry `index` of the InDesign ProgID list.
std::wstring progIdText(int index);
// Class id served under that entry.
CLSID classIdAt(int index);

// List indices of the given ProgIDs (case-insensitive), or of the whole list when `names` is
// empty. Fails on a name that is not an InDesign ProgID and reports it in `unknown`.
bool selectProgIds(const std::vector<std::wstring>& names, std::vector<int>& indices,
                   std::wstring& unknown);

// Writes ProgID -> CLSID -> LocalServer32 = `exePath`; rewriting an existing entry is harmless.
LSTATUS registerClasses(const std::vector<int>& indices, const std::wstring& exePath);
// Removes the ProgID and CLSID keys; entries already absent are fine.
LSTATUS unregisterClasses(const std::vector<int>& indices);

}  // namespace kx::standin
