/*
 * Lists a folder's entries on Windows with the same interface as the POSIX version. read first
 * opens the folder with CreateFileW only to confirm it is a folder and to read its volume serial
 * and file index as the identity. It then enumerates "folder\*" with FindFirstFileExW and passes
 * each entry to add with hidden and system flags. System errors go through readError, so callers
 * see the same generic codes as on POSIX. FolderHandle holds no system handle here.
 */
#include "core/platform/direnum.h"

#include "core/platform/wintext.h"

#include <algorithm>
#include <windows.h>

namespace tallyvane::platform {

namespace {

// The system's reason as the generic code the other systems give.
std::error_code readError(DWORD error) {
    // Codes not listed here all become io_error.
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_DIRECTORY:
        return std::make_error_code(std::errc::not_a_directory);
    default:
        return std::make_error_code(std::errc::io_error);
    }
}

} // namespace

namespace {

// Closes a find handle when the read ends, however it ends.
struct FindHandle {
    // INVALID_HANDLE_VALUE means no search is open.
    HANDLE handle;
    ~FindHandle() {
        if (handle != INVALID_HANDLE_VALUE) {
            FindClose(handle);
        }
    }
};

} // namespace

FolderHandle::~FolderHandle() = default;

// native_ never holds an open handle here, so the move only transfers the value and marks other as
// -1.
FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    native_ = other.native_;
    other.native_ = -1;
    return *this;
}

// FindFirstFile takes full paths only: parent and keep are not used here.
bool FolderListing::read(const std::string& folder, const FolderHandle*, std::string_view,
                         FolderHandle*) {
    // Cleared first so every failure leaves an empty listing with a zero identity.
    names_.clear();
    entries_.clear();
    id_ = {};
    error_.clear();
    std::wstring wide = apiPath(folder);
    // Access 0 with FILE_FLAG_BACKUP_SEMANTICS opens a folder just to query it, and the share
    // flags keep others from being blocked.
    const HANDLE handle =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error_ = readError(GetLastError());
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL known = GetFileInformationByHandle(handle, &info);
    // Only the information is needed, so the handle is closed at once.
    CloseHandle(handle);
    // A path naming a file gives not_a_directory; a failed query gives the system's reason.
    if (!known || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error_ =
            known ? std::make_error_code(std::errc::not_a_directory) : readError(GetLastError());
        return false;
    }
    // The 64-bit file index is nFileIndexHigh shifted up 32 bits, joined with nFileIndexLow.
    id_ = {info.dwVolumeSerialNumber,
           (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};

    // The separator is added only when missing: "C:\data" becomes "C:\data\*", while "C:\" becomes
    // "C:\*".
    if (!wide.empty() && wide.back() != L'\\' && wide.back() != L'/') {
        wide += L'\\';
    }
    wide += L'*';
    WIN32_FIND_DATAW data{};
    // The names are matched by the walker, so every entry is read, in the order the file
    // system gives them.
    const FindHandle find{FindFirstFileExW(wide.c_str(), FindExInfoBasic, &data,
                                           FindExSearchNameMatch, nullptr,
                                           FIND_FIRST_EX_LARGE_FETCH)};
    if (find.handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // No match at all counts as an empty folder, not an error.
        if (error == ERROR_FILE_NOT_FOUND) {
            return true;
        }
        error_ = readError(error);
        return false;
    }
    do {
        const std::wstring_view wideName(data.cFileName);
        // Inside the do-while, continue jumps to the condition, so FindNextFileW still runs for
        // skipped names.
        if (wideName.empty() || wideName == L"." || wideName == L"..") {
            continue;
        }
        const DWORD attributes = data.dwFileAttributes;
        // Every entry that is not a folder counts as File; there is no Other kind here.
        const EntryKind kind =
            (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Directory : EntryKind::File;
        std::uint8_t flags = 0;
        if (attributes & FILE_ATTRIBUTE_HIDDEN) {
            flags |= kHidden;
        }
        if (attributes & FILE_ATTRIBUTE_SYSTEM) {
            flags |= kSystem;
        }
        add(fromWide(wideName), kind, flags);
    } while (FindNextFileW(find.handle, &data));
    // The loop ends when FindNextFileW fails; only ERROR_NO_MORE_FILES means the end, and any
    // other code discards the partial listing.
    if (const DWORD error = GetLastError(); error != ERROR_NO_MORE_FILES) {
        error_ = readError(error);
        names_.clear();
        entries_.clear();
        return false;
    }
    return true;
}

// Positions follow the read order, so ascending positions give the file system's order.
void FolderListing::sortAsListed(std::vector<std::uint32_t>& positions) const {
    // The file system's own order is the order of reading.
    std::sort(positions.begin(), positions.end());
}

} // namespace tallyvane::platform
