/*
 * Gives the Windows versions of the file helpers. Each path goes from UTF-8 through apiPath to a
 * wide string for the W functions, so long paths work too. Failures are read with GetLastError,
 * and their texts come from systemErrorText, which lastErrorText and createFolders report.
 */
#include "core/platform/files.h"

#include "core/platform/wintext.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <system_error>

namespace tallyvane::platform {

std::filesystem::path executableDirectory() {
    // 32768 wide characters holds the longest path the wide functions take.
    wchar_t buffer[32768];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    if (n == 0) {
        return std::filesystem::current_path();
    }
    return std::filesystem::path(std::wstring(buffer, n)).parent_path();
}

namespace {

DWORD attributesOf(const std::filesystem::path& path) {
    // INVALID_FILE_ATTRIBUTES is returned for a missing or unreachable path.
    return GetFileAttributesW(apiPath(pathToUtf8(path)).c_str());
}

} // namespace

bool fileExists(const std::filesystem::path& path) {
    const DWORD attributes = attributesOf(path);
    // Anything that exists and is not a folder counts as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool directoryExists(const std::filesystem::path& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    const HANDLE file = CreateFileW(apiPath(pathToUtf8(path)).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    // Read straight into the result, sized by the file (which may still change meanwhile).
    LARGE_INTEGER expected{};
    // A known size below 2^40 sets the first read to size + 1; otherwise the first read is 64 KiB.
    std::size_t room = GetFileSizeEx(file, &expected) && expected.QuadPart < (1LL << 40)
                           ? static_cast<std::size_t>(expected.QuadPart) + 1
                           : 65536;
    std::string bytes;
    std::size_t have = 0;
    DWORD error = ERROR_SUCCESS;
    for (;;) {
        bytes.resize(have + room);
        DWORD done = 0;
        // ReadFile takes a DWORD length, so each call asks for at most 1 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
        if (!ReadFile(file, bytes.data() + have, chunk, &done, nullptr)) {
            error = GetLastError();
            break;
        }
        have += done;
        // A successful read of zero bytes means the end of the file.
        if (done == 0) {
            break;
        }
        // After a short read the room left shrinks by what arrived, so the buffer's size stays the
        // same; for a 10-byte file, room 11 reads 10, room becomes 1, and the next read returns 0.
        room = done < chunk ? room - done : std::max<std::size_t>(65536, have);
    }
    CloseHandle(file);
    if (error != ERROR_SUCCESS) {
        // CloseHandle may change the last error, so the read's own code is put back.
        SetLastError(error); // for lastErrorText
        return std::nullopt;
    }
    bytes.resize(have);
    return bytes;
}

std::string lastErrorText() {
    return systemErrorText(GetLastError());
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(apiPath(pathToUtf8(path)).c_str(), GetFileExInfoStandard, &data)) {
        return std::nullopt;
    }
    // The time is the FILETIME value as one 64-bit count of 100-nanosecond intervals.
    return FileStamp{(static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                     static_cast<std::int64_t>(
                         (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                         data.ftLastWriteTime.dwLowDateTime)};
}

bool createFolders(const std::filesystem::path& folder, std::string* error) {
    // An empty path ends the recursion at the top of a relative path.
    if (folder.empty() || directoryExists(folder)) {
        return true;
    }
    // The folders above first; the root of a drive or share always exists or never will.
    const std::filesystem::path parent = folder.parent_path();
    // At a root such as "C:\" the parent path is the path itself, which also ends the recursion.
    if (parent != folder && !parent.empty() && !createFolders(parent, error)) {
        return false;
    }
    if (CreateDirectoryW(apiPath(pathToUtf8(folder)).c_str(), nullptr) ||
        directoryExists(folder)) { // made meanwhile by someone else
        return true;
    }
    if (error != nullptr) {
        // A file where a folder should be is said as elsewhere ("Not a directory").
        const DWORD code = GetLastError();
        *error = code == ERROR_ALREADY_EXISTS ? std::generic_category().message(ENOTDIR)
                                              : systemErrorText(code);
    }
    return false;
}

std::string openablePathText(const std::filesystem::path& path) {
    // Long paths come back in the "\\?\" form that apiPath gives, as UTF-8.
    return fromWide(apiPath(pathToUtf8(path)));
}

std::filesystem::path shellPath(const std::filesystem::path& path) {
    const std::wstring wide = apiPath(pathToUtf8(path));
    // When apiPath gives no "\\?\" form, the path is returned unchanged.
    if (!wide.starts_with(LR"(\\?\)")) {
        return path; // short enough as it is
    }
    // If the buffer is too small, GetShortPathNameW returns the size it needs, which is not below
    // the buffer's size, so that case keeps the path.
    std::wstring shortName(wide.size() + 1, L'\0');
    const DWORD n =
        GetShortPathNameW(wide.c_str(), shortName.data(), static_cast<DWORD>(shortName.size()));
    if (n == 0 || n >= shortName.size()) {
        return path;
    }
    shortName.resize(n);
    // Without its prefix, as the shell takes paths: a UNC path gets its two backslashes back.
    std::wstring plain =
        shortName.starts_with(LR"(\\?\UNC\)") ? L"\\\\" + shortName.substr(8) : shortName.substr(4);
    // A short form still at MAX_PATH or longer is of no use to the shell, so the original path is
    // kept.
    if (plain.size() >= MAX_PATH) {
        return path;
    }
    return std::filesystem::path(plain);
}

std::optional<std::filesystem::path> userConfigDirectory() {
    wchar_t buffer[32768];
    const DWORD n =
        GetEnvironmentVariableW(L"APPDATA", buffer, static_cast<DWORD>(std::size(buffer)));
    // A result of 0 means APPDATA is unset; a result at the buffer's size or above means it did
    // not fit.
    if (n == 0 || n >= std::size(buffer)) {
        return std::nullopt;
    }
    return std::filesystem::path(std::wstring(buffer, n));
}

} // namespace tallyvane::platform
