// Makes a call this program (or a DLL it loaded) imports from a system DLL observable: replaces
// the address in the module's import table, so the code under test calls the replacement.
#pragma once

namespace test {

// Returns the address that was replaced, or null when the module does not import it. `module`
// is the loaded module's handle; null means the program itself.
void* replaceImport(const char* dll, const char* function, void* replacement, void* module = nullptr);

}  // namespace test
