// The five inventory kinds and what each one is made of.
#pragma once

#include "core/inventory/table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace tallyvane {

enum class InventoryKind { Models = 0, Textures = 1, Documents = 2, Scripts = 3, Gbs = 4 };

inline constexpr std::size_t kKindCount = 5;

struct KindInfo {
    InventoryKind kind;
    char letter;                             // M, T, D, L, G: carried by every control of the kind
    RecordLayout layout;                     // model or document
    std::string_view cliName;                // models, textures, docs, scripts, gbs
    bool scansResourceFolders;               // M, T: Resourcen and/or Resourcen.unp by the source
                                             // choice; the others walk the base directory itself
    std::span<const std::string_view> masks; // file masks in scan order
    std::string_view initialStatement;       // the query's statement before any filter
};

const KindInfo& kindInfo(InventoryKind kind);

// All five, in their order (that of the window's tabs).
std::span<const KindInfo> allKinds();

std::optional<InventoryKind> kindFromCliName(std::string_view name);

// One value per kind, looked up by the kind; iterates in the kinds' order.
template <typename T>
class PerKind {
public:
    T& operator[](InventoryKind kind) { return values_.at(static_cast<std::size_t>(kind)); }
    const T& operator[](InventoryKind kind) const {
        return values_.at(static_cast<std::size_t>(kind));
    }
    void fill(const T& value) { values_.fill(value); }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

private:
    std::array<T, kKindCount> values_{};
};

} // namespace tallyvane
