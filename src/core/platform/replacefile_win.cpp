#include "core/platform/replacefile.h"

#include "core/platform/files.h"
#include "core/platform/wintext.h"

#include <windows.h>

namespace tallyvane::platform {

namespace {

std::wstring wideOf(const std::filesystem::path& path) {
    return apiPath(pathToUtf8(path));
}

} // namespace

bool ReplacementFile::prepare(const std::filesystem::path& target) {
    place_ = target;
    const std::wstring wide = wideOf(place_);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // Only a missing file (or folder on the way, which the temporary file then reports)
        // is one to create; any other reason is reported as it is.
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            error_ = systemErrorText(error);
            return false;
        }
    } else {
        // A file the user marked read-only is refused as the system refuses to open it for
        // writing, also where that open would be granted (an administrator under Wine,
        // which keeps the mark as the Unix file's permissions).
        if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            error_ = systemErrorText(ERROR_ACCESS_DENIED);
            return false;
        }
        // The program replaces only files it may write: a read-only file, a file another
        // program holds locked, or a folder is refused with the system's reason.
        HANDLE probe = CreateFileW(wide.c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (probe == INVALID_HANDLE_VALUE) {
            error_ = systemErrorText(GetLastError());
            return false;
        }
        const DWORD type = GetFileType(probe);
        CloseHandle(probe);
        if (type != FILE_TYPE_DISK) {
            // A device: nothing to put in its place.
            if (!file_.create(place_)) {
                error_ = file_.errorText();
                return false;
            }
            direct_ = true;
            return true;
        }
    }
    std::filesystem::path folder = place_.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = folder / pathFromUtf8(temporaryName());
        if (createNoted(name)) {
            temporary_ = std::move(name);
            return true;
        }
        // Only a name already taken is worth another try.
        if (GetFileAttributesW(wideOf(name).c_str()) == INVALID_FILE_ATTRIBUTES) {
            error_ = file_.errorText();
            return false;
        }
    }
    error_ = systemErrorText(ERROR_FILE_EXISTS);
    return false;
}

bool ReplacementFile::flushHandedOver() {
    HANDLE h =
        CreateFileW(wideOf(temporary_).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        error_ = systemErrorText(GetLastError());
        return false;
    }
    const BOOL flushed = FlushFileBuffers(h);
    if (!flushed) {
        error_ = systemErrorText(GetLastError());
    }
    CloseHandle(h);
    return flushed != 0;
}

bool ReplacementFile::moveIntoPlace() {
    if (!MoveFileExW(wideOf(temporary_).c_str(), wideOf(place_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error_ = systemErrorText(GetLastError());
        return false;
    }
    return true;
}

void ReplacementFile::removeTemporary() {
    DeleteFileW(wideOf(temporary_).c_str());
}

} // namespace tallyvane::platform
