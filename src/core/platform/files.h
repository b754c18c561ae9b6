// Whole-file reads and writes and the folder of the running program.
//
// The program holds paths as UTF-8 text. On Windows a std::filesystem::path made from a
// std::string takes it in the system's 8-bit code page, so text paths become path objects
// through pathFromUtf8 (the std::string overloads below do it), never by conversion.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::platform {

// A path object for a UTF-8 text path, and back.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string pathToUtf8(const std::filesystem::path& path);

// Paths longer than the classic Windows limit of 260 characters: the functions here, the
// folder listings (direnum.h) and the file writers (binaryfile.h, replacefile.h) take
// them on Windows whatever the system's long-path setting (through the "\\?\" form).

// The file's bytes, or nothing (lastErrorText() then says why) when it cannot be opened
// or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);
inline std::optional<std::string> readWholeFile(const std::string& utf8Path) {
    return readWholeFile(pathFromUtf8(utf8Path));
}

// Replaces the file's contents (creating it), whole or not at all (see replacefile.h);
// false, with the file as it was, when it cannot be written.
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes);
inline bool writeWholeFile(const std::string& utf8Path, std::string_view bytes) {
    return writeWholeFile(pathFromUtf8(utf8Path), bytes);
}

// The folder that holds the running executable.
std::filesystem::path executableDirectory();

// The user's own folder for configuration files: on Linux $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config; on Windows the roaming application data folder. Nothing
// when the system names none.
std::optional<std::filesystem::path> userConfigDirectory();

// Whether the program can write this file, which it does by replacing it whole: an
// existing regular file that opens for writing, or a missing one, in a folder that takes
// a new file. The check leaves no trace: an existing file is opened without being
// changed, the temporary file made for the check is removed.
bool canWriteFile(const std::filesystem::path& file);

// Whether a path names an existing regular file (false for folders).
bool fileExists(const std::filesystem::path& path);
inline bool fileExists(const std::string& utf8Path) {
    return fileExists(pathFromUtf8(utf8Path));
}

// The size and time of last change of an existing file or folder; nothing when there is
// none. The time counts in the system's own units, for telling a changed file.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t changed = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const std::filesystem::path& path);

// Creates the folder and the folders missing above it. True when it exists as a folder
// afterwards; otherwise false and, when given, *error holds the system's reason.
bool createFolders(const std::filesystem::path& folder, std::string* error = nullptr);

// The path as UTF-8 text in a form the system's file functions open whatever its length:
// on Windows a path beyond the classic limit in the "\\?\" form (for libraries that
// open files by a UTF-8 name through the wide-character functions); elsewhere as it is.
std::string openablePathText(const std::filesystem::path& path);

// A path the system's shell can hand to the program it opens a file with, which may
// not take long paths: on Windows a path beyond the classic limit in its short (8.3)
// form, where the volume keeps such names and that form is short enough; otherwise, and
// elsewhere, as it is.
std::filesystem::path shellPath(const std::filesystem::path& path);

// Whether a path names an existing folder.
bool directoryExists(const std::filesystem::path& path);
inline bool directoryExists(const std::string& utf8Path) {
    return directoryExists(pathFromUtf8(utf8Path));
}

// The system's text for why the last readWholeFile failed.
std::string lastErrorText();

} // namespace tallyvane::platform
