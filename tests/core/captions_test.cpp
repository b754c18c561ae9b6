// Column lists and captions of the export writers per tab, language and command.
#include "core/export/captions.h"

#include <gtest/gtest.h>

using tallyvane::applyExportCaptions;
using tallyvane::ExportColumn;
using tallyvane::ExportCommand;
using tallyvane::initialExportColumns;
using tallyvane::InventoryKind;
using tallyvane::RecordLayout;

namespace {

// Keeps only the captions, in column order, so a whole list can be compared with one vector.
std::vector<std::string> captionsOf(const std::vector<ExportColumn>& columns) {
    std::vector<std::string> out;
    for (const auto& c : columns) {
        out.push_back(c.caption);
    }
    return out;
}

// Builds the starting columns for the command from the layout that kindInfo gives for the kind,
// then overwrites their captions for the language; catalogue is handed on to applyExportCaptions.
std::vector<std::string> captionsFor(InventoryKind kind, const char* language,
                                     ExportCommand command, bool catalogue) {
    const auto layout = kindInfo(kind).layout;
    auto columns = initialExportColumns(command, layout);
    applyExportCaptions(columns, kind, language, command, catalogue);
    return captionsOf(columns);
}

} // namespace

// These are the starting lists before any language is applied. A model record has four columns and
// a document record three, without the resource path, and the CSV and workbook captions differ.
// Every workbook column for models starts visible, with widths 75, 75, 85 and 150.
TEST(ExportCaptions, InitialColumnLists) {
    const auto csvModel = initialExportColumns(ExportCommand::Csv, RecordLayout::Model);
    EXPECT_EQ(
        captionsOf(csvModel),
        (std::vector<std::string>{"Model filename (3dm)", "Resource path", "Directory", "Link"}));
    const auto csvDoc = initialExportColumns(ExportCommand::Csv, RecordLayout::Document);
    EXPECT_EQ(captionsOf(csvDoc),
              (std::vector<std::string>{"Model filename (3dm)", "Directory", "Link"}));
    // The first field of a document record is Docname, though its caption still reads as a
    // model's.
    EXPECT_EQ(csvDoc[0].field, "Docname");
    const auto bookModel = initialExportColumns(ExportCommand::Workbook, RecordLayout::Model);
    EXPECT_EQ(captionsOf(bookModel),
              (std::vector<std::string>{"Modelname", "Path", "Directory", "Link"}));
    std::vector<int> widths;
    for (const auto& c : bookModel) {
        widths.push_back(c.width);
        EXPECT_TRUE(c.visible);
    }
    EXPECT_EQ(widths, (std::vector<int>{75, 75, 85, 150}));
    const auto bookDoc = initialExportColumns(ExportCommand::Workbook, RecordLayout::Document);
    EXPECT_EQ(bookDoc[0].field, "Docname");
    // A document's second workbook column is 85 wide, the same as a model's Directory column.
    EXPECT_EQ(bookDoc[1].width, 85);
}

// For models and textures, the last caption becomes an image link only when catalogue is true;
// documents keep their document link even then. For models, the third column reads as a file path
// once a language is applied. An unknown language such as XXX gives the English captions.
TEST(ExportCaptions, PerTabLanguageAndCommand) {
    using V = std::vector<std::string>;
    const auto csv = ExportCommand::Csv;
    const auto book = ExportCommand::Workbook;
    const struct {
        InventoryKind kind;
        const char* language;
        ExportCommand command;
        bool catalogue;
        V captions;
    } cases[] = {
        {InventoryKind::Models,
         "ENG",
         csv,
         false,
         {"Model filename (3dm)", "Resource path", "File path", "Link"}},
        {InventoryKind::Models,
         "GER",
         book,
         true,
         {"Modelldateiname (3dm)", "Ressourcenpfad", "Dateipfad", "Bildlink"}},
        {InventoryKind::Models,
         "FRA",
         csv,
         true,
         {"Nom de fichier du mod\xC3\xA8le (3dm)", "Chemin de la ressource", "Chemin du fichier",
          "Lien image"}},
        {InventoryKind::Textures,
         "ENG",
         book,
         true,
         {"Texture filename (bmp - dds - tga - png)", "Resource path", "File path", "Image link"}},
        {InventoryKind::Textures,
         "GER",
         csv,
         false,
         {"Texturdateiname (bmp - dds - tga - png)(3dm)", "Ressourcenpfad", "Dateipfad", "Link"}},
        // The documents' second column differs between the two commands.
        {InventoryKind::Documents,
         "ENG",
         csv,
         false,
         {"Document filename (pdf)", "Resource path", "Document link"}},
        {InventoryKind::Documents,
         "ENG",
         book,
         false,
         {"Document filename (pdf)", "File path", "Document link"}},
        {InventoryKind::Documents,
         "GER",
         book,
         true,
         {"Dokumentdateiname (pdf)", "Dateipfad", "Dokumentlink"}},
        {InventoryKind::Scripts,
         "FRA",
         csv,
         false,
         {"Nom de fichier de script (LUA)", "Chemin de la ressource",
          "Lien vers le fichier de script"}},
        {InventoryKind::Scripts,
         "FRA",
         book,
         false,
         {"Nom de fichier du document (LUA)", "Chemin du fichier",
          "Lien vers le fichier de script"}},
        {InventoryKind::Scripts,
         "GER",
         csv,
         false,
         {"Skriptdateiname (LUA)", "Ressourcenpfad", "Skriptdatei-Link"}},
        {InventoryKind::Gbs,
         "ENG",
         csv,
         false,
         {"GBS-filename (GBS)", "Resource path", "GBS-file link"}},
        {InventoryKind::Gbs,
         "FRA",
         book,
         false,
         {"Nom de fichier GBS (GBS)", "Chemin du fichier", "Lien vers le fichier GBS"}},
        {InventoryKind::Gbs,
         "GER",
         book,
         false,
         {"GBS-Dateiname (GBS)", "Dateipfad", "GBS-Datei-Link"}},
        {InventoryKind::Models,
         "XXX",
         csv,
         false,
         {"Model filename (3dm)", "Resource path", "File path", "Link"}},
    };
    for (const auto& c : cases) {
        // The trace names the kind and language, so a failing row can be found.
        SCOPED_TRACE(std::string(kindInfo(c.kind).cliName) + " " + c.language);
        EXPECT_EQ(captionsFor(c.kind, c.language, c.command, c.catalogue), c.captions);
    }
}

TEST(ExportCaptions, TheImageLinkCaptionStaysUntilOverwritten) {
    // The second call, with catalogue false, overwrites the first three captions in English but
    // leaves the fourth column's German Bildlink from the first call.
    auto columns = initialExportColumns(ExportCommand::Csv, RecordLayout::Model);
    applyExportCaptions(columns, InventoryKind::Models, "GER", ExportCommand::Csv, true);
    applyExportCaptions(columns, InventoryKind::Models, "ENG", ExportCommand::Csv, false);
    EXPECT_EQ(captionsOf(columns),
              (std::vector<std::string>{"Model filename (3dm)", "Resource path", "File path",
                                        "Bildlink"}));
}
