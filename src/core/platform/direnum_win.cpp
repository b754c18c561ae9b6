#include "platform/direnum.h"

#include <algorithm>
#include <windows.h>

namespace tallyvane::platform {

namespace {

std::wstring widen(const std::string& text) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

std::string narrow(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) {
        return {};
    }
    std::string out(static_cast<std::size_t>(n - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace

FolderHandle::~FolderHandle() = default;

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    native_ = other.native_;
    other.native_ = -1;
    return *this;
}

// FindFirstFile takes full paths only: parent and keep are not used here.
bool FolderListing::read(const std::string& folder, const FolderHandle*, std::string_view,
                         FolderHandle*) {
    names_.clear();
    entries_.clear();
    id_ = {};
    std::wstring wide = widen(folder);
    const HANDLE handle =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const BOOL known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known) {
        return false;
    }
    id_ = {info.dwVolumeSerialNumber,
           (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};

    if (!wide.empty() && wide.back() != L'\\' && wide.back() != L'/') {
        wide += L'\\';
    }
    wide += L'*';
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileExW(wide.c_str(), FindExInfoBasic, &data,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    do {
        const std::string name = narrow(data.cFileName);
        if (name.empty() || name == "." || name == "..") {
            continue;
        }
        const DWORD attributes = data.dwFileAttributes;
        const EntryKind kind =
            (attributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Directory : EntryKind::File;
        std::uint8_t flags = 0;
        if (attributes & FILE_ATTRIBUTE_HIDDEN) {
            flags |= kHidden;
        }
        if (attributes & FILE_ATTRIBUTE_SYSTEM) {
            flags |= kSystem;
        }
        add(name, kind, flags);
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return true;
}

void FolderListing::sortAsListed(std::vector<std::uint32_t>& positions) const {
    // The file system's own order is the order of reading.
    std::sort(positions.begin(), positions.end());
}

} // namespace tallyvane::platform
