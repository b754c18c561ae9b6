/*
 * Builds the default column list for exporting a table, then puts language-specific captions on
 * it. initialExportColumns gives the columns for a command and record layout; applyExportCaptions
 * afterwards overwrites the captions of the first four from the texts kept under the tab's export
 * button.
 */
#include "core/export/captions.h"

#include "core/texts/texts.h"

#include <array>

namespace tallyvane {

std::vector<ExportColumn> initialExportColumns(ExportCommand command, RecordLayout layout) {
    // Only Csv is tested; every other command gets the second set, whose entries carry two more
    // values each.
    if (command == ExportCommand::Csv) {
        if (layout == RecordLayout::Model) {
            return {{"Modelname", "Model filename (3dm)"},
                    {"Path", "Resource path"},
                    {"Directory", "Directory"},
                    {"Link", "Link"}};
        }
        return {{"Docname", "Model filename (3dm)"}, {"Directory", "Directory"}, {"Link", "Link"}};
    }
    if (layout == RecordLayout::Model) {
        return {{"Modelname", "Modelname", true, 75},
                {"Path", "Path", true, 75},
                {"Directory", "Directory", true, 85},
                {"Link", "Link", true, 150}};
    }
    return {{"Docname", "Docname", true, 75},
            {"Directory", "Directory", true, 85},
            {"Link", "Link", true, 150}};
}

void applyExportCaptions(std::vector<ExportColumn>& columns, InventoryKind kind,
                         std::string_view language, ExportCommand command, bool useCatalogue) {
    // The captions are kept under the tab's export button for the command.
    std::string button = "B";
    button.push_back(kindInfo(kind).letter);
    button.append(command == ExportCommand::Csv ? "ExportCSV" : "ExportExcel");
    // Any language other than GER or FRA, the empty one included, is looked up as ENG.
    if (language != "GER" && language != "FRA") {
        language = "ENG";
    }
    constexpr std::array<texts::What, 4> kColumns = {texts::What::Column1, texts::What::Column2,
                                                     texts::What::Column3, texts::What::Column4};
    for (std::size_t i = 0; i < columns.size() && i < kColumns.size(); ++i) {
        // A column skipped here, or whose text is not found, keeps the caption it had.
        if (i == 3 && !useCatalogue) {
            continue; // "Image link" only while the catalogue is in use
        }
        if (const auto text = texts::lookup("ExportColumns", language, button, kColumns[i])) {
            columns[i].caption = std::string(*text);
        }
    }
}

} // namespace tallyvane
