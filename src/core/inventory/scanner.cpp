#include "core/inventory/scanner.h"

#include "core/inventory/catalogue.h"
#include "core/inventory/walker.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"
#include "core/platform/wildcard.h"

#include <array>

namespace tallyvane {

namespace {

constexpr std::array<std::string_view, 15> kExclusionWords = {
    "Anlagen",       "Blocks",      "Bodenbilder", "Cabins",     "Categories",
    "Doc",           "Environment", "Filters",     "HeightMaps", "Horizons",
    "MissingModels", "Omegas",      "Parallels",   "Sounds",     "SysModels"};

// Whether a text is longer than a field holds (bytes first: never fewer than characters).
bool longerThanField(std::string_view text) {
    return text.size() > kFieldCharacters && platform::characterCount(text) > kFieldCharacters;
}

// Collects the records of one scan root, one list of rows per mask, into a shared
// builder; the scan joins the lists in the order of the inventory.
class RecordCollector : public FolderVisitor {
public:
    // direct: the records go straight into the builder, in the order they are found (one
    // mask and one root); otherwise they are kept per mask until the scan ends.
    RecordCollector(InventoryKind kind, const ScanOptions& options, InventoryTableBuilder& builder,
                    std::size_t maskCount, bool direct, ScanProgress& progress)
        : kind_(kind), modelLayout_(kindInfo(kind).layout == RecordLayout::Model), direct_(direct),
          pictureLinks_(options.useCatalogue &&
                        (kind == InventoryKind::Textures ||
                         (kind == InventoryKind::Models && !options.catalogueRoot.empty()))),
          options_(options), builder_(builder), rows_(maskCount), progress_(progress) {
        baseWithSeparator_ = platform::withOneSeparator(options.baseDirectory);
    }

    bool enterFolder(const std::string& folder) override {
        ++progress_.folders;
        if (options_.onProgress) {
            options_.onProgress(progress_);
        }
        folder_ = folder;
        folderStored_ = false;
        if (modelLayout_) {
            // The folder relative to the base directory, without the separator at its end.
            std::string_view relative = folder;
            if (relative.starts_with(baseWithSeparator_)) {
                relative.remove_prefix(baseWithSeparator_.size());
            }
            if (!relative.empty()) {
                relative.remove_suffix(1);
            }
            path_ = relative;
            storedPath_ = platform::firstCharacters(path_, kFieldCharacters);
            pathWasCut_ = storedPath_.size() != path_.size();
        }
        return kind_ != InventoryKind::Textures || !isExcludedTextureFolder(folder);
    }

    void file(std::size_t mask, std::string_view name, platform::EntryKind entryKind) override {
        ++progress_.files;
        if (!folderStored_) {
            storeFolder();
        }
        const FieldRef nameRef = builder_.addText(name);
        switch (kind_) {
        case InventoryKind::Models: {
            FieldRef link{};
            bool linkCut = false;
            if (pictureLinks_) {
                link_ = linkFolder_;
                appendCataloguePictureName(link_,
                                           platform::firstCharacters(name, kFieldCharacters));
                if (platform::fileExists(link_)) {
                    link = builder_.addText(link_);
                    linkCut = longerThanField(link_);
                }
            }
            noteCut(linkCut || folderCut_ || longerThanField(name));
            add(mask, {nameRef, pathRef_, folderRef_, link});
            break;
        }
        case InventoryKind::Textures: {
            FieldRef link{};
            bool linkCut = false;
            if (pictureLinks_) {
                link_ = linkFolder_;
                link_ += name;
                // The walk has just listed the file: unless the stored path was cut, its
                // kind already says whether it exists as a file.
                const bool exists = pathWasCut_ ? platform::fileExists(link_)
                                                : entryKind == platform::EntryKind::File;
                if (exists) {
                    link = builder_.addText(link_);
                    linkCut = longerThanField(link_);
                }
            }
            noteCut(linkCut || folderCut_ || longerThanField(name));
            add(mask, {nameRef, pathRef_, folderRef_, link});
            break;
        }
        default: {
            link_ = folder_;
            link_ += name;
            const FieldRef linkRef = builder_.addText(link_);
            noteCut(longerThanField(link_) || longerThanField(name));
            add(mask, {nameRef, folderRef_, linkRef});
            break;
        }
        }
    }

    void unreadableFolder(const std::string& folder, std::error_code error) override {
        const bool absentRoot = folder == root_ && (error == std::errc::no_such_file_or_directory ||
                                                    error == std::errc::not_a_directory);
        if (absentRoot || !options_.onUnreadableFolder) {
            return;
        }
        std::string_view shown = folder;
        if (shown.size() > 1) {
            shown.remove_suffix(1); // the separator
        }
        options_.onUnreadableFolder(std::string(shown), error);
    }

    // The walk of root (ending with the separator) is next.
    void startRoot(const std::string& root) { root_ = root; }

    // The records kept for a mask (none when they went straight into the builder); handed
    // out once.
    std::vector<FieldRef> takeRows(std::size_t mask) { return std::move(rows_[mask]); }

private:
    void add(std::size_t mask, std::initializer_list<FieldRef> row) {
        if (direct_) {
            builder_.appendRow(std::span<const FieldRef>(row.begin(), row.size()));
        } else {
            rows_[mask].insert(rows_[mask].end(), row);
        }
    }

    // Reports the row being added when one of its fields was cut.
    void noteCut(bool cut) {
        if (cut && options_.onFieldCut) {
            options_.onFieldCut();
        }
    }

    // The texts a folder's records share are stored once, with its first record; the
    // links of its records differ only by the file's name.
    void storeFolder() {
        folderRef_ = builder_.addText(folder_);
        folderCut_ = longerThanField(folder_);
        if (modelLayout_) {
            pathRef_ = builder_.addText(path_); // keeps the whole path when it is cut
        }
        if (pictureLinks_) {
            linkFolder_ = kind_ == InventoryKind::Models
                              ? largeCatalogueFolder(options_.catalogueRoot, storedPath_)
                              : textureFile(options_.baseDirectory, storedPath_, {});
        }
        folderStored_ = true;
    }

    InventoryKind kind_;
    bool modelLayout_;
    bool direct_;
    bool pictureLinks_; // models and textures link to a picture when it exists
    const ScanOptions& options_;
    InventoryTableBuilder& builder_;
    std::vector<std::vector<FieldRef>> rows_;
    ScanProgress& progress_; // shared by the collectors of one scan
    std::string baseWithSeparator_;
    std::string root_;
    std::string folder_;
    bool folderStored_ = false;
    FieldRef folderRef_;
    bool folderCut_ = false;      // Directory (and so Path) was cut
    std::string path_;            // the folder below the base directory (models, textures)
    std::string_view storedPath_; // its first 500 characters, as Path stores it
    FieldRef pathRef_;
    bool pathWasCut_ = false;
    std::string linkFolder_; // a picture link without the file's part
    std::string link_;       // the link of the current file
};

} // namespace

std::vector<std::string> scanRoots(InventoryKind kind, std::string_view baseDirectory,
                                   ResourceSource source) {
    // One separator after the installation folder, also where it was stored with one.
    const auto root = [&](std::string_view folder) {
        std::string path = platform::withOneSeparator(baseDirectory);
        if (!folder.empty()) {
            path += folder;
            path += platform::kPathSeparator;
        }
        return path;
    };
    if (baseDirectory.empty()) {
        return {}; // no installation folder: not the root of the file system either
    }
    if (!kindInfo(kind).scansResourceFolders) {
        return {root("")};
    }
    std::vector<std::string> roots;
    if (source == ResourceSource::Resourcen || source == ResourceSource::Both) {
        roots.push_back(root("Resourcen"));
    }
    if (source == ResourceSource::ResourcenUnp || source == ResourceSource::Both) {
        roots.push_back(root("Resourcen.unp"));
    }
    return roots;
}

std::shared_ptr<const InventoryTable> scanInventory(InventoryKind kind,
                                                    const ScanOptions& options) {
    const KindInfo& info = kindInfo(kind);
    std::vector<platform::WildcardPattern> masks;
    for (const std::string_view mask : info.masks) {
        masks.emplace_back(mask);
    }
    InventoryTableBuilder builder(info.layout);
    ScanProgress progress;
    std::vector<std::unique_ptr<RecordCollector>> collectors;
    const unsigned threads = options.threads == 0 ? walkThreads() : options.threads;
    const std::vector<std::string> roots = scanRoots(kind, options.baseDirectory, options.source);
    const bool direct = masks.size() == 1 && roots.size() == 1;
    for (const std::string& root : roots) {
        collectors.push_back(std::make_unique<RecordCollector>(kind, options, builder, masks.size(),
                                                               direct, progress));
        collectors.back()->startRoot(root);
        walkFolderTree(root, masks, *collectors.back(), threads);
    }
    if (!direct) {
        // Mask by mask, root by root: all DDS textures of both sources before the PNG ones.
        std::vector<std::vector<FieldRef>> kept;
        std::size_t refs = 0;
        for (std::size_t m = 0; m < masks.size(); ++m) {
            for (const auto& collector : collectors) {
                kept.push_back(collector->takeRows(m));
                refs += kept.back().size();
            }
        }
        builder.reserveRows(refs / builder.fieldCount());
        for (std::vector<FieldRef>& rows : kept) {
            builder.appendRows(rows);
            rows = {};
        }
    }
    return builder.build();
}

std::span<const std::string_view> textureExclusionWords() {
    return kExclusionWords;
}

bool isExcludedTextureFolder(std::string_view folderPath) {
    static const std::vector<std::string> upperWords = [] {
        std::vector<std::string> words;
        for (const std::string_view word : kExclusionWords) {
            words.push_back(platform::toUpper(word));
        }
        return words;
    }();
    const std::string upper = platform::toUpper(folderPath);
    for (const std::string& word : upperWords) {
        if (upper.find(word) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace tallyvane
