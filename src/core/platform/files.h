// Whole-file reads and writes and the folder of the running program.
//
// The program holds paths as UTF-8 text. On Windows a std::filesystem::path made from a
// std::string takes it in the system's 8-bit code page, so text paths become path objects
// through pathFromUtf8 (the std::string overloads below do it), never by conversion.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::platform {

// A path object for a UTF-8 text path, and back.
std::filesystem::path pathFromUtf8(std::string_view text);
std::string pathToUtf8(const std::filesystem::path& path);

// The file's bytes, or nothing when it cannot be opened or read.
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

// Whether a path names an existing folder.
bool directoryExists(const std::filesystem::path& path);
inline bool directoryExists(const std::string& utf8Path) {
    return directoryExists(pathFromUtf8(utf8Path));
}

// The system's text for the last failed file operation (errno on POSIX).
std::string lastErrorText();

} // namespace tallyvane::platform
