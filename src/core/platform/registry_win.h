// Opening a key of the Windows registry, as the program's registry does it.
#pragma once

#include <windows.h>

namespace tallyvane::platform {

// A function with RegOpenKeyExW's form: the system's own, or a stand-in.
using KeyOpener = LSTATUS(WINAPI*)(HKEY root, LPCWSTR path, DWORD options, REGSAM access,
                                   PHKEY key);

// Opens a key with the access asked for. The program only reads, but asks for full
// access; a user without administrator rights gets no full access to the machine's keys
// (ERROR_ACCESS_DENIED), and is then asked for reading only, in the same registry view.
LSTATUS openRegistryKey(KeyOpener open, HKEY root, LPCWSTR path, REGSAM access, PHKEY key);

} // namespace tallyvane::platform
