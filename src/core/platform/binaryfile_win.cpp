/*
 * Implements BinaryFile on Windows. The HANDLE is stored as an integer in handle_, positioned I/O
 * passes the offset in an OVERLAPPED structure on each call, and fail() turns GetLastError into
 * text. Paths go through pathToUtf8 and apiPath before CreateFileW. Temporary files are deleted
 * when their handle closes, so no file is left behind.
 */
#include "core/platform/binaryfile.h"

#include "core/platform/files.h"
#include "core/platform/wintext.h"

#include <windows.h>

#include <string>

namespace tallyvane::platform {

namespace {

// Turns the integer kept in handle_ back into the HANDLE the API expects.
HANDLE asHandle(std::intptr_t h) {
    return reinterpret_cast<HANDLE>(h);
}

// Splits a 64-bit offset into the two DWORD halves. For example, 0x100000010 gives Offset 0x10 and
// OffsetHigh 1.
OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    where.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return where;
}

} // namespace

void BinaryFile::fail() {
    error_ = systemErrorText(GetLastError());
}

BinaryFile::Handle BinaryFile::openForWriting(const std::filesystem::path& path,
                                              Creation creation) {
    // A new file may be read and written by others meanwhile: a writer that opens the
    // file by its name (ReplacementFile::handOver) shares it.
    const bool onlyNew = creation == Creation::onlyNew;
    const DWORD sharing =
        onlyNew ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : FILE_SHARE_READ;
    // CREATE_NEW fails when the file exists; CREATE_ALWAYS creates it or truncates an existing
    // one.
    HANDLE h = CreateFileW(apiPath(pathToUtf8(path)).c_str(), GENERIC_WRITE, sharing, nullptr,
                           onlyNew ? CREATE_NEW : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return h == INVALID_HANDLE_VALUE ? kNoHandle : reinterpret_cast<Handle>(h);
}

bool BinaryFile::openForReading(const std::filesystem::path& path) {
    close();
    // Every kind of sharing is granted, so a file that another handle is writing, renaming or
    // deleting can still be opened for reading.
    HANDLE h = CreateFileW(apiPath(pathToUtf8(path)).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return adopt(h == INVALID_HANDLE_VALUE ? kNoHandle : reinterpret_cast<Handle>(h));
}

bool BinaryFile::syncToDisk() {
    if (!FlushFileBuffers(asHandle(handle_))) {
        fail();
        return false;
    }
    return true;
}

bool BinaryFile::createTemporary(std::string_view prefix) {
    close();
    wchar_t folder[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0) {
        fail();
        return false;
    }
    // Each byte of prefix becomes one wide character unchanged.
    const std::wstring widePrefix(prefix.begin(), prefix.end());
    wchar_t name[MAX_PATH + 1];
    // With a unique number of 0, GetTempFileNameW creates an empty file to reserve the name. That
    // file is why a later failure must delete it.
    if (GetTempFileNameW(folder, widePrefix.c_str(), 0, name) == 0) {
        fail();
        return false;
    }
    // No sharing, and FILE_FLAG_DELETE_ON_CLOSE removes the file once the handle closes.
    HANDLE h = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fail();
        DeleteFileW(name);
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(h);
    size_ = 0;
    return true;
}

bool BinaryFile::writeAt(std::uint64_t offset, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        OVERLAPPED where = at(offset);
        // Each WriteFile call takes at most 0x40000000 bytes so the count fits a DWORD. For
        // example, 3 GiB left is written in three calls.
        const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD done = 0;
        if (!WriteFile(asHandle(handle_), p, chunk, &done, &where)) {
            fail();
            return false;
        }
        // The offset advances by what was actually written, and each round builds a fresh
        // OVERLAPPED from it.
        p += done;
        offset += done;
        left -= done;
    }
    return true;
}

std::int64_t BinaryFile::readAt(std::uint64_t offset, char* buffer, std::size_t size) {
    OVERLAPPED where = at(offset);
    // A single read of at most 0x40000000 bytes, so a larger request returns a short count.
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD done = 0;
    if (!ReadFile(asHandle(handle_), buffer, chunk, &done, &where)) {
        // Reading at or past the end reports ERROR_HANDLE_EOF; it is turned into a count of 0, as
        // on POSIX.
        if (GetLastError() == ERROR_HANDLE_EOF) {
            return 0;
        }
        fail();
        return -1;
    }
    return done;
}

bool BinaryFile::close() {
    if (handle_ == kNoHandle) {
        return true;
    }
    const BOOL ok = CloseHandle(asHandle(handle_));
    // Cleared whether or not CloseHandle succeeded.
    handle_ = kNoHandle;
    if (!ok) {
        fail();
        return false;
    }
    return true;
}

} // namespace tallyvane::platform
