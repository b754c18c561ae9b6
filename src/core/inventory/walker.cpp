#include "core/inventory/walker.h"

#include "core/platform/paths.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tallyvane {

namespace {

struct PendingFolder {
    std::string path;
    std::size_t depth;     // number of folders above it on the walk path
    std::size_t nameStart; // where its own name begins in path
};

// The folders of the walk path stay open while their subfolders are read, down to this
// depth, so a subfolder opens relative to its parent; deeper ones open relative to the
// deepest folder held open, so no full path, however long, has to be opened.
constexpr std::size_t kHeldFolders = 64;

void walkSerially(const std::string& root, std::span<const platform::WildcardPattern> masks,
                  FolderVisitor& visitor) {
    platform::FolderListing listing;
    std::vector<PendingFolder> stack;
    std::vector<platform::FolderId> walkPath; // the folders from root to the current one
    std::vector<platform::FolderHandle> held; // open folders of the walk path (by depth)
    std::vector<std::size_t> heldPathSize;    // the length of each one's path
    std::vector<std::uint32_t> files;
    std::vector<std::uint32_t> folders;
    std::vector<std::uint64_t> maskBits;

    stack.push_back({root, 0, 0});
    while (!stack.empty()) {
        PendingFolder current = std::move(stack.back());
        stack.pop_back();
        walkPath.resize(current.depth);
        held.resize(std::min(current.depth, held.size()));
        heldPathSize.resize(held.size());
        // Opened relative to the nearest folder above it that is held open: its parent
        // down to the held depth, the deepest held folder below it.
        const platform::FolderHandle* parent = held.empty() ? nullptr : &held.back();
        const std::size_t from = held.empty() ? current.nameStart : heldPathSize.back();
        const std::string_view below =
            current.depth == 0
                ? std::string_view()
                : std::string_view(current.path).substr(from, current.path.size() - from - 1);
        platform::FolderHandle handle;
        if (!listing.read(current.path, current.depth > 0 ? parent : nullptr, below,
                          current.depth < kHeldFolders ? &handle : nullptr)) {
            visitor.unreadableFolder(current.path, listing.error());
            continue;
        }
        if (std::find(walkPath.begin(), walkPath.end(), listing.id()) != walkPath.end()) {
            continue; // reached again through a link: already being walked
        }
        walkPath.push_back(listing.id());

        const bool wantFiles = visitor.enterFolder(current.path);
        files.clear();
        folders.clear();
        maskBits.assign(wantFiles ? listing.size() : 0, 0);
        for (std::size_t i = 0; i < listing.size(); ++i) {
            if (listing.system(i)) {
                continue;
            }
            if (listing.kind(i) == platform::EntryKind::Directory) {
                if (!listing.hidden(i) && listing.name(i).front() != '.') {
                    folders.push_back(static_cast<std::uint32_t>(i));
                }
                continue;
            }
            if (!wantFiles) {
                continue;
            }
            std::uint64_t bits = 0;
            for (std::size_t m = 0; m < masks.size() && m < 64; ++m) {
                if (masks[m].matches(listing.name(i))) {
                    bits |= std::uint64_t{1} << m;
                }
            }
            if (bits != 0) {
                maskBits[i] = bits;
                files.push_back(static_cast<std::uint32_t>(i));
            }
        }

        listing.sortAsListed(files);
        for (const std::uint32_t i : files) {
            for (std::size_t m = 0; m < masks.size() && m < 64; ++m) {
                if ((maskBits[i] >> m) & 1) {
                    visitor.file(m, listing.name(i), listing.kind(i));
                }
            }
        }

        // Subfolders go on the stack last first, so the first one is walked next.
        listing.sortAsListed(folders);
        for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
            std::string path = current.path;
            path += listing.name(*it);
            path += platform::kPathSeparator;
            stack.push_back({std::move(path), current.depth + 1, current.path.size()});
        }
        if (held.size() == current.depth && !folders.empty() && handle.valid()) {
            held.push_back(std::move(handle));
            heldPathSize.push_back(current.path.size());
        }
    }
}

} // namespace

void walkFolderTree(const std::string& root, std::span<const platform::WildcardPattern> masks,
                    FolderVisitor& visitor, unsigned threads) {
    if (threads <= 1) {
        walkSerially(root, masks, visitor);
    } else {
        walkFolderTreeInParallel(root, masks, visitor, threads);
    }
}

} // namespace tallyvane
