/*
 * Lists a folder's entries on POSIX systems and keeps their open descriptors where asked. read
 * opens the folder either by its full path or relative to a kept parent FolderHandle. It records
 * the folder's device and inode as its identity, then reads raw directory records with getdents64
 * into the reused buffer_ and passes each entry to add with its kind and a hidden flag. On any
 * failure error_ holds the errno code and the names and entries are empty. When keep is given, the
 * opened descriptor moves into it so later reads can open subfolders relative to it. sortAsListed
 * orders chosen entry positions by a key built with appendUpper.
 */
#include "core/platform/direnum.h"

#include "core/platform/text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane::platform {

namespace {

// Room for one getdents64 batch of records; a folder with more records than fit is read over
// several calls.
constexpr std::size_t kBufferSize = 64 * 1024;

// Closes a descriptor when the read ends, however it ends.
struct Descriptor {
    // -1 means nothing to close; read clears it to -1 when it hands the descriptor on, so the
    // destructor leaves that one open.
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// Used only for links and unknown record types, after fstatat has followed the entry to its
// target.
EntryKind kindOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) {
        return EntryKind::Directory;
    }
    return S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Other;
}

// O_DIRECTORY makes opening anything but a folder fail, and O_CLOEXEC keeps the descriptor out of
// started child processes.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens the folder at a relative path below an open folder. A path longer than the
// system takes in one call is opened a stretch at a time, each stretch relative to the
// folder the one before reached.
int openBelow(int parent, std::string_view below) {
    // Below this length the path is opened in one openat call relative to parent.
    constexpr std::size_t kStretch = PATH_MAX / 2;
    if (below.size() < kStretch) {
        return ::openat(parent, std::string(below).c_str(), kFolderFlags);
    }
    Descriptor at{-1};
    int from = parent;
    while (!below.empty()) {
        std::size_t cut = below.size();
        if (cut >= kStretch) {
            // Splits at the last slash within the stretch: if PATH_MAX is 4096, the stretch is
            // 2048, and a 3000-byte path whose last slash before 2048 is at 2000 opens its first
            // 2000 bytes, then the remaining 999 bytes relative to that folder.
            cut = below.rfind('/', kStretch);
            // A single component with no slash inside the stretch, or a slash only at the start,
            // cannot be split.
            if (cut == std::string_view::npos || cut == 0) {
                errno = ENAMETOOLONG;
                return -1;
            }
        }
        const int next = ::openat(from, std::string(below.substr(0, cut)).c_str(), kFolderFlags);
        if (next < 0) {
            return -1;
        }
        // Each intermediate folder is closed once the next one is open; parent is never closed,
        // since at starts at -1.
        if (at.fd >= 0) {
            ::close(at.fd);
        }
        at.fd = next;
        from = next;
        // On the last stretch cut equals the size, so cut + 1 would run past the end without the
        // min.
        below.remove_prefix(std::min(below.size(), cut + 1));
    }
    // Takes the descriptor out of at so its destructor leaves it open; on an early return the
    // destructor closes the intermediate one instead.
    const int fd = at.fd;
    at.fd = -1;
    return fd;
}

} // namespace

// native_ of -1 means the handle holds no descriptor.
FolderHandle::~FolderHandle() {
    if (native_ >= 0) {
        ::close(static_cast<int>(native_));
    }
}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Without this check a self-move would close the descriptor it is about to keep.
    if (this != &other) {
        if (native_ >= 0) {
            ::close(static_cast<int>(native_));
        }
        native_ = other.native_;
        other.native_ = -1;
    }
    return *this;
}

bool FolderListing::read(const std::string& folder, const FolderHandle* parent,
                         std::string_view below, FolderHandle* keep) {
    // Cleared first so every failure below leaves an empty listing with a zero identity.
    names_.clear();
    entries_.clear();
    id_ = {};
    error_.clear();
    Descriptor dir{-1};
    // The relative open needs a valid parent and a non-empty path below it; otherwise folder is
    // opened as a full path.
    if (parent != nullptr && parent->valid() && !below.empty()) {
        dir.fd = openBelow(static_cast<int>(parent->native_), below);
    } else {
        dir.fd = ::open(folder.c_str(), kFolderFlags);
    }
    if (dir.fd < 0) {
        error_ = std::error_code(errno, std::generic_category());
        return false;
    }
    struct stat st {};
    // fstat on the open descriptor gives the identity of the folder actually read.
    if (::fstat(dir.fd, &st) != 0) {
        error_ = std::error_code(errno, std::generic_category());
        return false;
    }
    id_ = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    buffer_.resize(kBufferSize);
    for (;;) {
        // Returns the byte count of whole records placed in the buffer, 0 at the end of the folder
        // and below 0 on failure.
        const ssize_t n = ::getdents64(dir.fd, buffer_.data(), buffer_.size());
        if (n == 0) {
            break;
        }
        // A failure partway discards the entries already read.
        if (n < 0) {
            error_ = std::error_code(errno, std::generic_category());
            names_.clear();
            entries_.clear();
            return false;
        }
        for (ssize_t pos = 0; pos < n;) {
            auto* d = reinterpret_cast<struct dirent64*>(buffer_.data() + pos);
            // The position advances before the skips below, so continue always moves on to the
            // next record.
            pos += d->d_reclen;
            const std::string_view entryName(d->d_name);
            if (entryName == "." || entryName == "..") {
                continue;
            }
            EntryKind kind;
            switch (d->d_type) {
            case DT_DIR:
                kind = EntryKind::Directory;
                break;
            case DT_REG:
                kind = EntryKind::File;
                break;
            case DT_LNK:
            // DT_UNKNOWN comes from file systems that do not fill d_type; fstatat with flags 0
            // follows links, and a broken link or a failed stat gives Other.
            case DT_UNKNOWN: {
                // Links count as what they point to, as the Windows enumeration reports
                // a link to a folder with the folder attribute.
                struct stat target {};
                kind = ::fstatat(dir.fd, d->d_name, &target, 0) == 0 ? kindOf(target)
                                                                     : EntryKind::Other;
                break;
            }
            default:
                kind = EntryKind::Other;
                break;
            }
            // Names starting with a dot are marked hidden.
            add(entryName, kind, entryName.front() == '.' ? kHidden : 0);
        }
    }
    // Assigning an empty FolderHandle first closes any descriptor keep already held; dir.fd is
    // then set to -1 so this one stays open.
    if (keep != nullptr) {
        *keep = FolderHandle();
        keep->native_ = dir.fd;
        dir.fd = -1;
    }
    return true;
}

void FolderListing::sortAsListed(std::vector<std::uint32_t>& positions) const {
    // With fewer than two positions there is nothing to order and no keys are built.
    if (positions.size() < 2) {
        return;
    }
    keys_.clear();
    // keys_ and keyOffsets_ are reused across calls; offsets are indexed by entry, so the table
    // covers every entry.
    keyOffsets_.resize(entries_.size() + 1);
    // Only the chosen entries get a key; keyOffsets_[i] .. [i + 1] is not used for others.
    for (const std::uint32_t i : positions) {
        keyOffsets_[i] = static_cast<std::uint32_t>(keys_.size());
        appendUpper(keys_, name(i));
        keys_.push_back('\0');
    }
    // Each key ends at the '\0' pushed after it, where the string_view constructor stops.
    auto key = [this](std::uint32_t i) { return std::string_view(keys_.data() + keyOffsets_[i]); };
    std::sort(positions.begin(), positions.end(), [&](std::uint32_t a, std::uint32_t b) {
        // Equal keys fall back to the names' byte order, so the result does not depend on the
        // order positions came in.
        const int byKey = key(a).compare(key(b));
        return byKey != 0 ? byKey < 0 : name(a) < name(b);
    });
}

} // namespace tallyvane::platform
