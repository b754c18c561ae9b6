// Initialisation files ("profile" files) with the semantics of the Windows profile
// functions the program relies on:
//  - section and key names match without regard to letter case;
//  - blanks around a value are ignored when reading, and a value enclosed in a
//    matching pair of quotes loses them;
//  - the first of two equal sections or keys wins when reading;
//  - writing one key replaces its line, or adds it after the last entry of its
//    section, or adds the section at the end of the file, or creates the file; every
//    other line stays byte for byte as it was; new lines end in CR LF;
//  - a file that starts with a UTF-16LE byte-order mark is read and written as UTF-16LE;
//    one that starts with a UTF-8 byte-order mark is read and written as UTF-8, and keeps
//    its mark; any other file is in the system's 8-bit code page (see codepage.h), and
//    its texts are converted from and to the program's UTF-8;
//  - a write replaces the file whole (see replacefile.h): when it fails, the file is as
//    it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tallyvane::platform {

// The Windows functions read into a caller's buffer; the program's buffers hold 2047
// characters and a terminator.
inline constexpr std::size_t kProfileValueLimit = 2047;

// Reads a key from the contents of a profile file. Nothing when the section or key
// is missing. The value is cut to maxChars characters.
std::optional<std::string> profileLookup(std::string_view contents, std::string_view section,
                                         std::string_view key,
                                         std::size_t maxChars = kProfileValueLimit);

// Returns contents with the key set to value (see the rules above).
std::string profileAssign(std::string_view contents, std::string_view section, std::string_view key,
                          std::string_view value);

// The decoded contents of a profile file, read once for several lookups. A missing
// or unreadable file reads as empty, so every lookup gives its fallback.
class ProfileContents {
public:
    static ProfileContents load(const std::filesystem::path& path);
    // Contents already decoded to UTF-8.
    explicit ProfileContents(std::string text) : text_(std::move(text)) {}

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback,
                           std::size_t maxChars = kProfileValueLimit) const;
    int readInteger(std::string_view section, std::string_view key, int fallback) const;

private:
    std::optional<std::string> lookup(std::string_view section, std::string_view key,
                                      std::size_t maxChars) const;

    std::string text_;
    bool eightBit_ = false; // text_ holds the file's bytes in the system's code page
};

class ProfileFile {
public:
    explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    bool exists() const;

    // The value of the key, or fallback when the file, the section or the key is
    // missing or the file cannot be read.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback,
                           std::size_t maxChars = kProfileValueLimit) const;

    // Like readString, then read as an integer (see parseInteger); fallback when the
    // value is missing or not an integer.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;

    // Writes one key. False when the file cannot be read back or written; the file is
    // then as it was.
    bool writeString(std::string_view section, std::string_view key, std::string_view value) const;

    // Writes several keys of one section, in their order, in one replacement of the file:
    // all of them or, when it fails, none. A missing file starts from the contents of
    // startFrom when that file exists (its other lines carry over).
    bool writeStrings(std::string_view section,
                      std::span<const std::pair<std::string_view, std::string_view>> entries,
                      const std::filesystem::path* startFrom = nullptr) const;

private:
    std::filesystem::path path_;
};

} // namespace tallyvane::platform
