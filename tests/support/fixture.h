// Fixture builders for the tests: temporary folders, files and registry files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Writes bytes to a file, creating missing folders.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// Creates empty files under root, with the folders they need; a path ending in "/"
// makes just the folder.
void makeTree(const std::filesystem::path& root, std::initializer_list<std::string_view> paths);

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// Whether the tests run with the rights to write into read-only folders (root).
bool runningAsRoot();

} // namespace tallyvane::test
