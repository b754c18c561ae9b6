/*
 * Looks up the formatted workbook's captions for one tab and language in the "DBExportExcel"
 * interface texts.
 */
#include "core/export/formatted/formattedtexts.h"

#include "core/inventory/kinds.h"
#include "core/program/programinfo.h"
#include "core/texts/texts.h"

namespace tallyvane {

FormattedTexts formattedTexts(InventoryKind kind, std::string_view language) {
    // Any other code, the empty one included, reads as "ENG".
    if (language != "GER" && language != "FRA") {
        language = "ENG";
    }
    const char letter = kindInfo(kind).letter;
    // Keys marked perTab get the kind's letter appended, giving each tab its own caption; a text
    // that is not found becomes an empty view.
    const auto text = [&](std::string key, bool perTab = false) {
        if (perTab) {
            key.push_back(letter);
        }
        return texts::lookup("DBExportExcel", language, key, texts::What::Caption)
            .value_or(std::string_view{});
    };
    FormattedTexts t;
    t.title = text("Title", true);
    t.searchLabel = text("SearchLabel");
    t.noFilter = text("NoFilter");
    t.categoryLabel = text("CategoryLabel");
    t.allCategories = text("AllCategories");
    t.sortLabel = text("SortLabel");
    t.sortOnName = text("SortName", true);
    t.sortOnPath = text("SortPath");
    t.nameTitle = text("NameTitle", true);
    t.pathTitle = text("ResourcePath");
    t.directoryTitle = text("FilePath");
    t.linkTitle = text("LinkTitle", true);
    // Only the footer is joined from parts, so it is owned; the other members stay views.
    t.footer = std::string(text("Footer")) + " " + std::string(kProgramSignature);
    return t;
}

} // namespace tallyvane
