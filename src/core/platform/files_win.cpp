#include "platform/files.h"

#include <windows.h>

namespace tallyvane::platform {

std::filesystem::path executableDirectory() {
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (n == 0) {
        return std::filesystem::current_path();
    }
    return std::filesystem::path(std::wstring(buffer, n)).parent_path();
}

} // namespace tallyvane::platform
