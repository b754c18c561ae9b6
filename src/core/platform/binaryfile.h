// Unbuffered binary files: the export files the program writes and the self-deleting
// work files that large exports stream through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tallyvane::platform {

// One open file. Every operation reports failure by its result; errorText() then holds
// the system's reason. The file is closed when the object goes away.
class BinaryFile {
public:
    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(BinaryFile&& other) noexcept;
    BinaryFile& operator=(BinaryFile&& other) noexcept;
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Creates the file for writing, replacing an existing one (its contents are dropped).
    bool create(const std::filesystem::path& path);

    // Creates a new file for writing; fails when the name is taken already.
    bool createNew(const std::filesystem::path& path);

    // Creates a work file for reading and writing in the system's temporary folder, its
    // name starting with prefix. Nothing is left on disk once the file is closed.
    bool createTemporary(std::string_view prefix);

    // Opens an existing file for reading. On Windows others may still delete it meanwhile
    // (an interruption's handler removes a work file the program is reading).
    bool openForReading(const std::filesystem::path& path);

    bool isOpen() const { return handle_ != kNoHandle; }

    // Appends bytes at the end of what was written so far.
    bool write(std::string_view bytes);

    // Overwrites bytes at an offset inside what was written so far.
    bool writeAt(std::uint64_t offset, std::string_view bytes);

    // Reads up to size bytes from an offset; returns how many were read (0 at the end),
    // or -1 on failure.
    std::int64_t readAt(std::uint64_t offset, char* buffer, std::size_t size);

    // The number of bytes written so far (the end of the file).
    std::uint64_t size() const { return size_; }

    // Asks the system to put what was written on the disk; false when it reports an error.
    bool syncToDisk();

    // Closes the file; false when the system reports an error on closing.
    bool close();

    // The system's text for the last failure of this object.
    const std::string& errorText() const { return error_; }

private:
    // A file descriptor on POSIX, a HANDLE on Windows; -1 when closed (both systems'
    // invalid value).
    using Handle = std::intptr_t;
    static constexpr Handle kNoHandle = -1;
    Handle handle_ = kNoHandle;
    std::uint64_t size_ = 0;
    std::string error_;

    enum class Creation { replaceExisting, onlyNew };
    // Opens path for writing (the system's half): kNoHandle on failure, with the
    // system's reason not yet taken, so fail() can read it next.
    static Handle openForWriting(const std::filesystem::path& path, Creation creation);
    // Takes handle as the open file (written from its start); records the failure when it
    // is kNoHandle.
    bool adopt(Handle handle);
    void fail();
};

} // namespace tallyvane::platform
