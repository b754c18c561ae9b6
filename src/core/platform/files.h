// Whole-file reads and writes and the folder of the running program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::platform {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Replaces the file's contents (creating it); false when it cannot be written.
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The folder that holds the running executable.
std::filesystem::path executableDirectory();

// Whether a path names an existing regular file (false for folders).
bool fileExists(const std::filesystem::path& path);

// Whether a path names an existing folder.
bool directoryExists(const std::filesystem::path& path);

// The system's text for the last failed file operation (errno on POSIX).
std::string lastErrorText();

} // namespace tallyvane::platform
