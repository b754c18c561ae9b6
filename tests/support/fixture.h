// Fixture builders for the tests: temporary folders, files and registry files.
#pragma once

#include "core/platform/registry.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallyvane::test {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a UTF-8 name inside the folder.
    std::filesystem::path operator/(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// The settings file the program writes from nothing with every default (German).
extern const char* const kFreshSettingsFile;

// Writes bytes to a file, creating missing folders.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// Creates empty files under root, with the folders they need; a path ending in "/"
// makes just the folder. The paths are UTF-8 text.
void makeTree(const std::filesystem::path& root, std::initializer_list<std::string_view> paths);

// A path written with "/" between its parts, in the platform's separator ("\" on
// Windows), as the scans build their paths.
std::string native(std::string_view path);

// The text of a path object as the program holds paths: UTF-8.
std::string utf8(const std::filesystem::path& path);

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// A registry file (Registry Editor export, version 5.00) with a key per installed
// simulator version (number, value "Directory") and, when given, the catalogue tool's
// key with its value "Data".
std::string registryText(const std::vector<std::pair<int, std::string>>& versions,
                         const std::optional<std::string>& catalogueData = std::nullopt);

// The text value of a registry key opened with full access; nothing when the key or the
// text is missing.
std::optional<std::string> textAt(const platform::Registry& registry, platform::RootKey root,
                                  const std::string& key, const std::string& value);

// Whether the tests run with the rights to write into read-only folders (root).
bool runningAsRoot();

// How many entries a folder holds (a kept target and no temporary file beside it: 1).
std::size_t entriesIn(const std::filesystem::path& folder);

// An environment variable of this process (nothing when unset), and setting or, with
// nothing, removing one.
std::optional<std::string> environmentVariable(const std::string& name);
void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value);

// Points the system's temporary folder somewhere else for the life of the object
// (TMPDIR on POSIX, TMP and TEMP on Windows).
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::filesystem::path& folder);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The environment variables that name the system's temporary folder.
std::vector<std::string> temporaryFolderVariables();

// Quotes a text for the shell.
std::string shellQuote(const std::string& text);

// Runs a shell command; returns its exit code (-1 when it could not be run or did not
// exit) and standard output.
struct CommandResult {
    int exitCode = -1;
    std::string out;
};
CommandResult runCommand(const std::string& command);

// Everything a stream gives until its end.
std::string readAll(std::FILE* stream);

} // namespace tallyvane::test
