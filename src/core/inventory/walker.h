// Depth-first walk of a folder tree in the order the inventories are built in.
#pragma once

#include "core/platform/direnum.h"
#include "core/platform/wildcard.h"

#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace tallyvane {

class FolderVisitor {
public:
    virtual ~FolderVisitor() = default;

    // The walk has entered a folder (its path ends with the separator). Return false
    // to skip the folder's files; its subfolders are walked all the same.
    virtual bool enterFolder(const std::string& folder) = 0;

    // A file of the folder last entered whose name matches the mask at position mask.
    // Files come in the platform's listing order; a name matching several masks is
    // reported once per mask.
    virtual void file(std::size_t mask, std::string_view name, platform::EntryKind kind) = 0;

    // A folder of the walk (its path ends with the separator) that could not be read,
    // with the reason; the walk goes on without it. Reported where the walk would have
    // entered it.
    virtual void unreadableFolder(const std::string& folder, std::error_code error) {
        (void)folder;
        (void)error;
    }
};

// Walks root (a folder path ending with the separator) and everything below it: first
// the files of a folder, then, for each of its subfolders in listing order, everything
// under that subfolder. Files are the entries that are not folders (hidden ones
// included, system ones not); a subfolder is entered unless it is hidden, a system
// folder or its name starts with ".". A folder that cannot be read contributes nothing.
// The walk keeps its own stack, so the depth of the tree is not limited, and it never
// enters a folder that is already on the path from root to the current folder (a link
// leading back up the tree).
//
// With more than one thread, helper threads read folders ahead while the calling thread
// reports them; the visitor is called on the calling thread only, with exactly the calls
// and in exactly the order of the walk with one thread. An exception from the visitor
// (or a failure to allocate) stops the helpers and reaches the caller.
void walkFolderTree(const std::string& root, std::span<const platform::WildcardPattern> masks,
                    FolderVisitor& visitor, unsigned threads = 1);

// The threads a walk uses on this machine: one per core (up to four), one on a machine
// with a single core.
unsigned walkThreads();

// The walk with threads helpers beside the calling thread (walkFolderTree with more
// than one thread).
void walkFolderTreeInParallel(const std::string& root,
                              std::span<const platform::WildcardPattern> masks,
                              FolderVisitor& visitor, unsigned threads);

} // namespace tallyvane
