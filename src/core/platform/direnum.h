// Reading the entries of one folder, as the folder walkers need them.
//
// The platform's own enumeration (FindFirstFile and its family on Windows, getdents
// elsewhere) is read in one go and the folder closed again at once, so a walk keeps at
// most one folder open at a time. A listing object is reused from folder to folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tallyvane::platform {

enum class EntryKind : std::uint8_t {
    File,      // a file, or a link to one
    Directory, // a folder, or a link to one
    Other      // anything else (a link to nowhere, a device, a pipe): neither of the above
};

// Identifies a folder whatever path or link leads to it.
struct FolderId {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    bool operator==(const FolderId&) const = default;
};

// A folder kept open after its listing was read, so that its subfolders can be opened
// relative to it (quicker than from the full path). Where the platform has no such
// thing it stays empty and full paths serve.
class FolderHandle {
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle&& other) noexcept : native_(other.native_) { other.native_ = -1; }
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    bool valid() const { return native_ >= 0; }

private:
    friend class FolderListing;
    long long native_ = -1;
};

class FolderListing {
public:
    // Reads every entry of the folder (but "." and ".."). False, with no entries, when
    // the folder cannot be opened or read.
    bool read(const std::string& folder) { return read(folder, nullptr, {}, nullptr); }

    // The same for the folder at the relative path `below` (one name, or several joined
    // by the separator) inside parent, when parent is open: folder is its full path all
    // the same. Opened so, a folder is read whatever the length of its full path. With
    // keep, the folder stays open in it afterwards.
    bool read(const std::string& folder, const FolderHandle* parent, std::string_view below,
              FolderHandle* keep);

    // Why the last read failed (a generic error code: permission denied, no such file or
    // directory, not a directory, or an input/output error for any other reason).
    std::error_code error() const { return error_; }

    std::size_t size() const { return entries_.size(); }
    std::string_view name(std::size_t i) const {
        return std::string_view(names_).substr(entries_[i].nameOffset, entries_[i].nameLength);
    }
    EntryKind kind(std::size_t i) const { return entries_[i].kind; }
    // Hidden entry: the hidden attribute on Windows, a name starting with "." elsewhere.
    bool hidden(std::size_t i) const { return (entries_[i].flags & kHidden) != 0; }
    // System entry: the system attribute on Windows; there is none elsewhere.
    bool system(std::size_t i) const { return (entries_[i].flags & kSystem) != 0; }
    // The folder that was read.
    FolderId id() const { return id_; }

    // Puts the given entry positions into the order in which the platform lists a
    // folder: on Windows the file system's own order; elsewhere ascending byte order of
    // the upper-cased names (ties by the names as stored), the order NTFS returns.
    void sortAsListed(std::vector<std::uint32_t>& positions) const;

private:
    static constexpr std::uint8_t kHidden = 1;
    static constexpr std::uint8_t kSystem = 2;
    struct Entry {
        std::uint32_t nameOffset;
        std::uint32_t nameLength;
        EntryKind kind;
        std::uint8_t flags;
    };
    void add(std::string_view name, EntryKind kind, std::uint8_t flags);

    std::string names_;
    std::vector<Entry> entries_;
    FolderId id_;
    std::error_code error_;
    // Scratch space reused between folders.
    std::vector<char> buffer_;
    mutable std::string keys_;
    mutable std::vector<std::uint32_t> keyOffsets_;
};

} // namespace tallyvane::platform
