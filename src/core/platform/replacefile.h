// Writing a file so that it appears whole or not at all.
//
// The bytes go to a temporary file in the target's folder, which takes the target's
// place in one rename once it is complete and on the disk. Until then, and whenever
// anything fails, the target keeps its old contents byte for byte and the temporary file
// is removed. Every file the program writes (exports, settings, the preview picture)
// goes through here.
#pragma once

#include "core/platform/binaryfile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tallyvane::platform {

// The temporary file's name: this prefix, six letters or digits and ".tmp", whatever the
// target is called, so any name the file system takes for the target can be written.
inline constexpr std::string_view kReplacementPrefix = ".~tv";
inline constexpr std::size_t kReplacementNameLength = 14;

class ReplacementFile {
public:
    ReplacementFile() = default;
    ~ReplacementFile(); // discards what was not committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Starts replacing target. An existing target must be one the program may write
    // (a read-only or locked file, or a folder, is refused with the system's reason);
    // then the temporary file is created beside it. A link is followed: the file it leads
    // to is replaced, the link stays. A target that is not a file at all (a device, a
    // pipe) cannot be replaced: it is written directly. False, with errorText(), when
    // the target cannot be written.
    bool open(const std::filesystem::path& target);

    bool isOpen() const { return file_.isOpen() || !temporary_.empty(); }

    // The temporary file, open for writing.
    BinaryFile& file() { return file_; }

    // For writers that open the file by its name themselves: closes the program's own
    // handle and returns the temporary file's path; commit() then takes what they wrote.
    std::filesystem::path handOver();

    // The temporary file ("" when writing directly or when nothing is open).
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    // Puts the written file in the target's place: flushed to the disk, closed, renamed
    // over the target. False, with errorText(), when any step fails: the temporary file
    // is removed and the target is as it was.
    bool commit();

    // Closes and removes the temporary file; the target stays as it was.
    void discard();

    // The system's text for the last failure.
    const std::string& errorText() const { return error_; }

private:
    // A temporary file's name: the prefix, six letters or digits, ".tmp".
    static std::string temporaryName();
    bool flushTemporary();
    // Creates the temporary file, noted for removal on an interruption (tempfiles.h).
    bool createNoted(const std::filesystem::path& name);
    // The per-system steps (replacefile_posix.cpp, replacefile_win.cpp).
    bool prepare(const std::filesystem::path& target);
    bool flushHandedOver(); // a temporary file that another writer filled by its name
    bool moveIntoPlace();
    void removeTemporary();

    BinaryFile file_;
    std::filesystem::path place_;     // the file to replace (a link followed)
    std::filesystem::path temporary_; // empty when writing directly
    bool direct_ = false;
    bool handedOver_ = false;
    int noted_ = -1; // the temporary file's slot for removal on an interruption
    std::string error_;
};

// Replaces the file's contents with bytes, whole or not at all. False when it cannot be
// written; then the file is as it was and *error (when given) holds the system's reason.
bool replaceFileContents(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

// Whether the program can replace this file: an existing regular file it may write, or a
// missing one, in a folder that takes a new file. The check leaves no trace.
bool canReplaceFile(const std::filesystem::path& target);

} // namespace tallyvane::platform
