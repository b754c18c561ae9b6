/*
 * Test helpers that build and inspect files, folders, registry export text, shell quoting and
 * environment state. TempDir makes a uniquely named folder under the system's temporary folder
 * and, on destruction, makes the read-only folders inside it writable again before removing
 * everything. The file helpers read and write raw bytes, and paths enter and leave as UTF-8
 * through the platform's path conversions. TemporaryFolder saves each temporary-folder variable
 * before overriding it, and its destructor puts every saved value back.
 */
#include "support/fixture.h"

#include "core/platform/files.h"
#include "core/platform/paths.h"

#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace tallyvane::test {

TempDir::TempDir() {
    std::random_device rd;
    std::mt19937_64 rng(rd());
    const auto base = std::filesystem::temp_directory_path();
    // Up to 100 random names are tried. create_directory returns false for a name that already
    // exists, so a folder that is already there is never reused. The error_code keeps each failed
    // attempt from throwing, and only the hundredth failure ends in the exception.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("tallyvane-test-" + std::to_string(rng()));
        std::error_code ec;
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    // Read-only folders made by a test must become writable again to be removed. Only
    // real folders: changing the permissions of a link changes what it leads to (a device,
    // a folder outside), and the files in a folder need none to be removed.
    std::error_code ignored;
    if (std::filesystem::symlink_status(path_, ignored).type() ==
        std::filesystem::file_type::directory) {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    // The walk uses an error_code because a destructor must not throw, so a failure simply stops
    // it. Links to folders are not followed, so nothing outside path_ is reached.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // symlink_status sees a link to a folder as a link, so the permissions of its target stay
        // as they are.
        if (it->symlink_status(ignored).type() == std::filesystem::file_type::directory) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    // Any error is dropped, so a folder that cannot be removed is left behind silently.
    std::filesystem::remove_all(path_, ec);
}

// Each line ends in "\r\n", so comparisons against a written file are byte for byte.
const char* const kFreshSettingsFile = "[User]\r\n"
                                       "Language=GER\r\n"
                                       "UseCatalogue=0\r\n"
                                       "ExportSimple=0\r\n"
                                       "UseHints=1\r\n"
                                       "CloseConfirmOn=1\r\n"
                                       "UseRowColors=0\r\n"
                                       "UseRowScreenColors=1\r\n"
                                       "UseLinkColor=0\r\n"
                                       "RowColor1=$00FFF1E6\r\n"
                                       "RowColor2=$00FFFFFF\r\n"
                                       "TxtColor1=$00000000\r\n"
                                       "TxtColor2=$00000000\r\n"
                                       "SelectedWinVersion=0\r\n";

// The name is converted from UTF-8, so names beyond ASCII give the right path on every platform.
std::filesystem::path TempDir::operator/(std::string_view name) const {
    return path_ / platform::pathFromUtf8(name);
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has no folder to make, so the call is skipped. If the folders cannot be
    // made, create_directories throws.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    // Binary mode keeps "\r\n" exactly as given, and trunc replaces anything the file held before.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + utf8(file));
    }
}

void makeTree(const std::filesystem::path& root, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        const std::filesystem::path full = root / platform::pathFromUtf8(path);
        // The trailing '/' is checked on the UTF-8 text, before conversion. For example, "a/b/"
        // makes the folders a and a/b, and "a/c.txt" makes a with an empty c.txt.
        if (path.ends_with('/')) {
            std::filesystem::create_directories(full);
        } else {
            writeFile(full, "");
        }
    }
}

std::string readFile(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty stream buffer, so nothing is inserted and the
    // result is "".
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

namespace {
// Doubles backslashes and escapes quotes as a .reg string needs: C:\KVZ becomes C:\\KVZ.
std::string regEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out;
}
} // namespace

std::string registryText(const std::vector<std::pair<int, std::string>>& versions,
                         const std::optional<std::string>& catalogueData) {
    // The header is followed by a blank line, and every line ends in "\r\n".
    std::string text = "Windows Registry Editor Version 5.00\r\n\r\n";
    for (const auto& [number, directory] : versions) {
        // Each version number gets ".00" appended, so 17 gives a key ending in "KVZ 17.00\KVZR".
        text += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ " + std::to_string(number) +
                ".00\\KVZR]\r\n\"Directory\"=\"" + regEscaped(directory) + "\"\r\n\r\n";
    }
    if (catalogueData) {
        text += "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n"
                "\"Data\"=\"" +
                regEscaped(*catalogueData) + "\"\r\n";
    }
    return text;
}

// The text goes inside single quotes. Each quote in it closes the quoting, adds an escaped quote
// and reopens it, so it's becomes 'it'\''s'.
std::string shellQuote(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out.push_back(c);
        }
    }
    return out + "'";
}

std::optional<std::string> textAt(const platform::Registry& registry, platform::RootKey root,
                                  const std::string& key, const std::string& value) {
    // An open failure of any kind gives nullopt. Otherwise the result is whatever readText
    // returns.
    auto k = registry.open(root, key, platform::kKeyAllAccess);
    if (!k) {
        return std::nullopt;
    }
    return k->readText(value);
}

std::string readAll(std::FILE* stream) {
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t n;
    // Reads in 4096-byte chunks until fread returns 0; end of stream and a read error end the loop
    // alike.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), stream)) > 0) {
        out.append(buffer.data(), n);
    }
    return out;
}

// Replaces every '/' with the separator, so "a/b" becomes "a\b" where the separator is '\'.
std::string native(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '/') {
            c = platform::kPathSeparator;
        }
    }
    return out;
}

std::string utf8(const std::filesystem::path& path) {
    return platform::pathToUtf8(path);
}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& folder) {
    for (const std::string& name : temporaryFolderVariables()) {
        // The old value, or its absence, is saved before it is replaced.
        saved_.emplace_back(name, environmentVariable(name));
        setEnvironmentVariable(name, utf8(folder));
    }
}

TemporaryFolder::~TemporaryFolder() {
    for (const auto& [name, value] : saved_) {
        // A saved nullopt unsets the variable again, so one that was unset before ends up unset.
        setEnvironmentVariable(name, value);
    }
}

// Counts direct entries only, not recursively. directory_iterator throws when the folder cannot be
// opened.
std::size_t entriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

} // namespace tallyvane::test
