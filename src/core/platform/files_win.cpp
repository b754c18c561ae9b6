#include "platform/files.h"

#include "platform/wintext.h"

#include <windows.h>

#include <iterator>

namespace tallyvane::platform {

std::filesystem::path executableDirectory() {
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (n == 0) {
        return std::filesystem::current_path();
    }
    return std::filesystem::path(std::wstring(buffer, n)).parent_path();
}

namespace {

DWORD attributesOf(const std::filesystem::path& path) {
    return GetFileAttributesW(apiPath(pathToUtf8(path)).c_str());
}

} // namespace

bool fileExists(const std::filesystem::path& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool directoryExists(const std::filesystem::path& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::filesystem::path> userConfigDirectory() {
    wchar_t buffer[32768];
    const DWORD n =
        GetEnvironmentVariableW(L"APPDATA", buffer, static_cast<DWORD>(std::size(buffer)));
    if (n == 0 || n >= std::size(buffer)) {
        return std::nullopt;
    }
    return std::filesystem::path(std::wstring(buffer, n));
}

} // namespace tallyvane::platform
