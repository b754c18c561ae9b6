/*
 * Holds the fixed table of the five inventory kinds and the lookups over it. Models and Textures
 * share the model layout and the query ordered by Modelname. Documents, Scripts and Gbs share the
 * document layout and the query ordered by Docname.
 */
#include "core/inventory/kinds.h"

#include <array>

namespace tallyvane {

namespace {

constexpr std::array<std::string_view, 1> kModelMasks = {"*.3dm"};
constexpr std::array<std::string_view, 4> kTextureMasks = {"*.dds", "*.png", "*.tga", "*.bmp"};
constexpr std::array<std::string_view, 1> kDocumentMasks = {"*.pdf"};
constexpr std::array<std::string_view, 1> kScriptMasks = {"*.lua"};
constexpr std::array<std::string_view, 1> kGbsMasks = {"*.gbs"};

constexpr std::string_view kModelStatement = "SELECT * FROM Models ORDER BY Modelname";
constexpr std::string_view kDocumentStatement = "SELECT * FROM Models ORDER BY Docname";

// kindInfo indexes this array by the enum value without a check, so the rows must stay in
// enumerator order, from Models = 0 to Gbs = 4.
const std::array<KindInfo, kKindCount> kKinds = {{
    {InventoryKind::Models, 'M', RecordLayout::Model, "models", true, kModelMasks, kModelStatement},
    {InventoryKind::Textures, 'T', RecordLayout::Model, "textures", true, kTextureMasks,
     kModelStatement},
    {InventoryKind::Documents, 'D', RecordLayout::Document, "docs", false, kDocumentMasks,
     kDocumentStatement},
    {InventoryKind::Scripts, 'L', RecordLayout::Document, "scripts", false, kScriptMasks,
     kDocumentStatement},
    {InventoryKind::Gbs, 'G', RecordLayout::Document, "gbs", false, kGbsMasks, kDocumentStatement},
}};

} // namespace

const KindInfo& kindInfo(InventoryKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

std::span<const KindInfo> allKinds() {
    return kKinds;
}

// Compares names exactly, with case, so "Models" or an unknown name gives nullopt.
std::optional<InventoryKind> kindFromCliName(std::string_view name) {
    for (const KindInfo& info : kKinds) {
        if (info.cliName == name) {
            return info.kind;
        }
    }
    return std::nullopt;
}

} // namespace tallyvane
