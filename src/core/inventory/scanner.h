// Scans: building one inventory table from the simulator's folders.
#pragma once

#include "core/inventory/kinds.h"
#include "core/inventory/table.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tallyvane {

// The source choice of the models and textures tabs.
enum class ResourceSource { Resourcen = 1, ResourcenUnp = 2, Both = 3 };

// How far a scan has come: the folders entered and the files found so far.
struct ScanProgress {
    std::size_t folders = 0;
    std::size_t files = 0;
};

struct ScanOptions {
    std::string baseDirectory;                         // as discovery stored it
    ResourceSource source = ResourceSource::Resourcen; // models and textures only
    bool useCatalogue = false; // the setting UseCatalogue is 1: models and textures get links
    std::string catalogueRoot; // the catalogue tool's folder; empty when it is absent
    // Called each time the walk enters a folder, with the counts so far (may be empty). It
    // runs on the scanning thread between two folders: keep it short.
    std::function<void(const ScanProgress&)> onProgress;
    // Called for each folder the walk could not read (its path without the separator at
    // its end) with the reason, on the scanning thread in the order of the walk (may be
    // empty). A scan root that does not exist is not reported: it is absent, not
    // unreadable.
    std::function<void(const std::string& folder, std::error_code error)> onUnreadableFolder;
    // Called for each row that has a field cut to its first 500 characters (a path, a
    // folder or a link longer than that), on the scanning thread (may be empty).
    std::function<void()> onFieldCut;
    // Threads that read the folders (the rows come out the same with any number); 0 for
    // as many as the machine has cores.
    unsigned threads = 0;
};

// Walks the kind's folders and returns the new table generation, its rows in scan
// order: for every mask of the kind in turn, the files of each scan root in turn
// (Resourcen before Resourcen.unp), each root walked depth first. A base directory or
// root that does not exist contributes nothing.
std::shared_ptr<const InventoryTable> scanInventory(InventoryKind kind, const ScanOptions& options);

// The folders a scan of the kind starts in, each ending with the separator; none for an
// empty base directory (a version whose installation folder is not known). A base
// directory stored with a separator at its end is followed by no second one, so every
// Directory and Link of the scan has one separator after it.
std::vector<std::string> scanRoots(InventoryKind kind, std::string_view baseDirectory,
                                   ResourceSource source);

// The fifteen words that keep a folder's textures out of the texture inventory.
std::span<const std::string_view> textureExclusionWords();

// Whether a folder's full path contains one of the exclusion words, without regard to
// letter case. Its subfolders are walked all the same (and excluded by the same word).
bool isExcludedTextureFolder(std::string_view folderPath);

} // namespace tallyvane
