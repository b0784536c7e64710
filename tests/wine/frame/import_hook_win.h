// Makes a call this program imports from a system DLL observable: replaces the address in the
// program's import table, so the code under test calls the replacement.
#pragma once

namespace test {

// Returns the address that was replaced, or null when the program does not import it.
void* replaceImport(const char* dll, const char* function, void* replacement);

}  // namespace test
