// The five inventory kinds and what each one is made of.
#pragma once

#include "inventory/table.h"

#include <optional>
#include <span>
#include <string_view>

namespace tallyvane {

// The kind's number is the page index of its tab.
enum class InventoryKind { Models = 0, Textures = 1, Documents = 2, Scripts = 3, Gbs = 4 };

inline constexpr std::size_t kKindCount = 5;

struct KindInfo {
    InventoryKind kind;
    char letter;                             // M, T, D, L, G: carried by every control of the kind
    int pageIndex;                           // 0 ... 4
    RecordLayout layout;                     // model or document
    std::string_view cliName;                // models, textures, docs, scripts, gbs
    bool scansResourceFolders;               // M, T: Resourcen and/or Resourcen.unp by the source
                                             // choice; the others walk the base directory itself
    std::span<const std::string_view> masks; // file masks in scan order
    std::string_view initialStatement;       // the query's statement before any filter
};

const KindInfo& kindInfo(InventoryKind kind);

// All five, in page order.
std::span<const KindInfo> allKinds();

std::optional<InventoryKind> kindFromPage(int pageIndex);
std::optional<InventoryKind> kindFromCliName(std::string_view name);

} // namespace tallyvane
