// The formatted workbook as a reader sees it: each export is saved by the built-in
// engine and opened with openpyxl, and the cells are checked one by one.
#include "core/export/formatted/formattedexport.h"
#include "support/fixture.h"
#include "support/tables.h"
#include "support/xlsx_reader.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using tallyvane::test::openQuery;
using tallyvane::test::readXlsx;
using tallyvane::test::Rows;
using tallyvane::test::storedColumnWidth;
using tallyvane::test::TempDir;
using tallyvane::test::XlsxSheet;

namespace {

constexpr const char* kBand = "FFB8C9DA"; // 14338488 = $00DAC9B8
// Borders read back as style:colour, so this is a medium line in opaque black; elsewhere "-" reads
// as no border and "thin:-" as a thin line with no colour set.
constexpr const char* kMediumOutline = "medium:FF000000";

// Three records in the model layout: file name, resource path, file path and catalogue image link;
// the tests expect them in the sheet in this same order.
std::unique_ptr<Query> threeModels() {
    return openQuery(RecordLayout::Model,
                     {
                         {"Haus_01.3dm", "Resourcen\\Immobilien\\Haus",
                          "/sim/Resourcen/Immobilien/Haus/", "/katalog/ImgGross/Haus_01.jpg"},
                         {"Dach.3dm", "Resourcen\\Immobilien", "/sim/Resourcen/Immobilien/",
                          "/katalog/ImgGross/Dach.jpg"},
                         {"Zug.3dm", "Resourcen\\Rollmaterial", "/sim/Resourcen/Rollmaterial/",
                          "/katalog/ImgGross/Zug.jpg"},
                     });
}

// Three records in the document layout: file name, folder and full path, the full path being what
// the Link column and its HYPERLINK formula refer to.
std::unique_ptr<Query> threeDocuments() {
    return openQuery(RecordLayout::Document,
                     {
                         {"Anleitung.pdf", "/sim/Doku/", "/sim/Doku/Anleitung.pdf"},
                         {"Fahrplan.pdf", "/sim/Doku/Strecke/", "/sim/Doku/Strecke/Fahrplan.pdf"},
                         {"Zuege.pdf", "/sim/Doku/", "/sim/Doku/Zuege.pdf"},
                     });
}

// Starts from formattedRequest's defaults for the kind and stores only the query's address, so the
// query must outlive the request; the file goes to name inside dir and the tab must read "KVZ 16".
FormattedExportRequest request(InventoryKind kind, const Query& query, const TempDir& dir,
                               const std::string& name = "out.xlsx") {
    FormattedExportRequest r = formattedRequest(kind);
    r.query = &query;
    r.worksheetName = "KVZ 16";
    r.fileName = (dir / name).string();
    return r;
}

// EXPECT_FALSE rather than ASSERT, so the saved file is still read and checked when the builder
// stays connected after the export.
XlsxSheet exportAndRead(const FormattedExportRequest& r) {
    FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
    runFormattedExport(builder, r);
    EXPECT_FALSE(builder.connected());
    return readXlsx(r.fileName);
}

// The borders of a cell as left|top|bottom|right.
std::string edges(const std::string& l, const std::string& t, const std::string& b,
                  const std::string& r) {
    // For example edges("a", "b", "c", "d") gives "a|b|c|d", the same form as the borders field
    // read from the sheet.
    return l + "|" + t + "|" + b + "|" + r;
}

// Title cells: Arial 12 bold on the grey-blue band.
void expectTitleBand(const XlsxSheet& sheet, std::initializer_list<const char*> cells) {
    // SCOPED_TRACE puts the cell name in any failure, since the same four checks run on each cell.
    for (const char* cell : cells) {
        SCOPED_TRACE(cell);
        const auto c = sheet.at(cell);
        EXPECT_EQ(c.fill, kBand);
        EXPECT_EQ(c.fontName, "Arial");
        EXPECT_EQ(c.fontSize, "12");
        EXPECT_TRUE(c.bold);
    }
}

} // namespace

// With default settings the model sheet has three header lines, titles in row 7, a blank row 8,
// data from row 9 and the footer after one blank row.
TEST(FormattedWorkbook, ModelsWithoutCatalogue) {
    TempDir dir;
    auto data = threeModels();
    const XlsxSheet sheet = exportAndRead(request(InventoryKind::Models, *data, dir));

    EXPECT_EQ(sheet.name, "KVZ 16");
    const auto a1 = sheet.at("A1");
    EXPECT_EQ(a1.value, "KVZ Model Inventory");
    EXPECT_EQ(a1.fontName, "Arial");
    EXPECT_EQ(a1.fontSize, "16");
    EXPECT_TRUE(a1.bold);
    // Row 2 stays empty between the title and the filter lines.
    EXPECT_EQ(sheet.value("A2"), "");
    EXPECT_EQ(sheet.value("A3"), "Search filter : None");
    EXPECT_EQ(sheet.value("A4"), "Category filter : All categories");
    EXPECT_EQ(sheet.value("A5"), "Sort order : On model name");

    // Titles on the band with a medium black outline around A7:C7.
    EXPECT_EQ(sheet.value("A7"), "Model filename (3dm)");
    EXPECT_EQ(sheet.value("B7"), "Resource path");
    EXPECT_EQ(sheet.value("C7"), "File path");
    // "-" is how a missing border edge reads back.
    const auto none = std::string("-");
    // The outline boxes the three title cells as one: a left edge only on A7, a right edge only on
    // C7, top and bottom on all three.
    EXPECT_EQ(sheet.at("A7").borders, edges(kMediumOutline, kMediumOutline, kMediumOutline, none));
    EXPECT_EQ(sheet.at("B7").borders, edges(none, kMediumOutline, kMediumOutline, none));
    EXPECT_EQ(sheet.at("C7").borders, edges(none, kMediumOutline, kMediumOutline, kMediumOutline));
    expectTitleBand(sheet, {"A7", "B7", "C7"});
    EXPECT_EQ(sheet.at("B7").fontColor, "FF000000") << "the window-text colour shows as black";

    // Data rows 9 to 11 as text in Arial 10, nothing in D and E.
    EXPECT_EQ(sheet.value("A8"), "");
    // expected[r][c] is field c of record r; the image link, the fourth field, gets no column
    // without the catalogue.
    const char* expected[3][3] = {
        {"Haus_01.3dm", "Resourcen\\Immobilien\\Haus", "/sim/Resourcen/Immobilien/Haus/"},
        {"Dach.3dm", "Resourcen\\Immobilien", "/sim/Resourcen/Immobilien/"},
        {"Zug.3dm", "Resourcen\\Rollmaterial", "/sim/Resourcen/Rollmaterial/"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Column letter from the index and row from 9: r = 1, c = 2 gives "C10".
            const std::string cell =
                std::string(1, static_cast<char>('A' + c)) + std::to_string(9 + r);
            SCOPED_TRACE(cell);
            const auto got = sheet.at(cell);
            EXPECT_EQ(got.value, expected[r][c]);
            // "@" is the text number format, so names and paths stay as written and are not taken
            // for numbers or dates.
            EXPECT_EQ(got.numberFormat, "@");
            EXPECT_EQ(got.fontName, "Arial");
            EXPECT_EQ(got.fontSize, "10");
            EXPECT_FALSE(got.bold);
            EXPECT_EQ(got.fill, "-");
            EXPECT_EQ(got.borders, "-|-|-|-");
        }
        EXPECT_EQ(sheet.value("D" + std::to_string(9 + r)), "");
        EXPECT_EQ(sheet.value("E" + std::to_string(9 + r)), "");
    }
    EXPECT_EQ(sheet.value("D7"), "");
    EXPECT_EQ(sheet.value("E7"), "");
    // Three records fill rows 9 to 11, so row 12 is the gap and the footer sits at 9 + 3 + 1 = 13.
    EXPECT_EQ(sheet.value("A12"), "");
    const auto footer = sheet.at("A13");
    EXPECT_EQ(footer.value, "Created by Tallyvane - The Tallyvane authors 2019-2025");
    EXPECT_EQ(footer.fontName, "Arial");
    EXPECT_EQ(footer.fontSize, "12");
    EXPECT_TRUE(footer.bold);

    // Freezing at A8 keeps rows 1 to 7, header and titles, in view while the data scrolls.
    EXPECT_EQ(sheet.freeze, "A8");
    // The filter runs from the title row over blank row 8 to the last data row, across the three
    // visible columns only.
    EXPECT_EQ(sheet.autofilter, "A7:C11");
    for (const char* column : {"A", "B", "C"}) {
        SCOPED_TRACE(column);
        ASSERT_TRUE(sheet.columns.count(column));
        // storedColumnWidth gives the value the file keeps for a width of 70.
        EXPECT_DOUBLE_EQ(sheet.columns.at(column).width, storedColumnWidth(70));
        EXPECT_FALSE(sheet.columns.at(column).hidden);
    }
}

// UseCatalogue = 1 adds column D with the image path and column E with a formula that points at D
// in the same row.
TEST(FormattedWorkbook, ModelsWithCatalogueGetTheHiddenLinkAndHyperlinks) {
    TempDir dir;
    auto data = threeModels();
    FormattedExportRequest r = request(InventoryKind::Models, *data, dir);
    r.settings.UseCatalogue = 1;
    const XlsxSheet sheet = exportAndRead(r);

    EXPECT_EQ(sheet.value("D7"), "Link");
    EXPECT_EQ(sheet.value("E7"), "Image link");
    EXPECT_EQ(sheet.value("D9"), "/katalog/ImgGross/Haus_01.jpg");
    EXPECT_EQ(sheet.value("D11"), "/katalog/ImgGross/Zug.jpg");
    // Each formula names the D cell of its own row.
    EXPECT_EQ(sheet.value("E9"), "=HYPERLINK(D9)");
    EXPECT_EQ(sheet.value("E10"), "=HYPERLINK(D10)");
    EXPECT_EQ(sheet.value("E11"), "=HYPERLINK(D11)");
    // No formula is written past the last data row.
    EXPECT_EQ(sheet.value("E12"), "");
    // General, not "@", so the cell keeps a formula instead of showing it as text.
    EXPECT_EQ(sheet.at("E9").numberFormat, "General") << "the link column is not text";
    EXPECT_EQ(sheet.value("A13"), "Created by Tallyvane - The Tallyvane authors 2019-2025");

    // The band A7:E7: Arial 12 bold on the grey-blue, thin lines, and the builder's
    // medium outline around A7:D7 still in place.
    const std::string thin = "thin:-";
    expectTitleBand(sheet, {"A7", "B7", "C7", "D7", "E7"});
    // A7 keeps its medium left, top and bottom but takes the band's thin right edge; D7 holds the
    // medium right edge, so the outline ends at D, and E7 has thin lines only.
    EXPECT_EQ(sheet.at("A7").borders, edges(kMediumOutline, kMediumOutline, kMediumOutline, thin));
    EXPECT_EQ(sheet.at("D7").borders, edges(thin, kMediumOutline, kMediumOutline, kMediumOutline));
    EXPECT_EQ(sheet.at("E7").borders, edges(thin, thin, thin, thin));
    // F7 lies past the band and has no border.
    EXPECT_EQ(sheet.at("F7").borders, "-|-|-|-");

    ASSERT_TRUE(sheet.columns.count("D"));
    ASSERT_TRUE(sheet.columns.count("E"));
    // D is hidden, so the reader sees only the clickable link in E.
    EXPECT_TRUE(sheet.columns.at("D").hidden);
    EXPECT_FALSE(sheet.columns.at("E").hidden);
    EXPECT_GT(sheet.columns.at("D").width, 20) << "auto-fitted to the link paths";
    // E is exactly ten wider than the auto-fitted D.
    EXPECT_DOUBLE_EQ(sheet.columns.at("E").width, sheet.columns.at("D").width + 10);
    // The filter stops at D and leaves the link column E out.
    EXPECT_EQ(sheet.autofilter, "A7:D11");
    EXPECT_EQ(sheet.freeze, "A8");
}

// Documents have two header lines and no category line, so titles sit in row 6, data starts at 8
// and the footer is at 12, each one row above the model sheet.
TEST(FormattedWorkbook, DocumentsStartOneRowHigher) {
    TempDir dir;
    auto data = threeDocuments();
    const XlsxSheet sheet = exportAndRead(request(InventoryKind::Documents, *data, dir));

    EXPECT_EQ(sheet.value("A1"), "KVZ Documentation Inventory");
    EXPECT_EQ(sheet.value("A3"), "Search filter : None");
    EXPECT_EQ(sheet.value("A4"), "Sort order : On document name");
    EXPECT_EQ(sheet.value("A5"), "");
    EXPECT_EQ(sheet.value("A6"), "Document filename (pdf)");
    EXPECT_EQ(sheet.value("B6"), "File path");
    // The Link and Document link columns appear here without the test setting UseCatalogue.
    EXPECT_EQ(sheet.value("C6"), "Link");
    EXPECT_EQ(sheet.value("D6"), "Document link");
    EXPECT_EQ(sheet.value("A7"), "");
    EXPECT_EQ(sheet.value("A8"), "Anleitung.pdf");
    EXPECT_EQ(sheet.value("B9"), "/sim/Doku/Strecke/");
    EXPECT_EQ(sheet.value("C10"), "/sim/Doku/Zuege.pdf");
    for (int row = 8; row <= 10; ++row) {
        EXPECT_EQ(sheet.value("D" + std::to_string(row)),
                  "=HYPERLINK(C" + std::to_string(row) + ")");
    }
    EXPECT_EQ(sheet.value("D11"), "");
    EXPECT_EQ(sheet.value("A11"), "");
    EXPECT_EQ(sheet.value("A12"), "Created by Tallyvane - The Tallyvane authors 2019-2025");
    // Freeze below the title row; the filter spans title row 6 to data row 10 over A:B and the
    // hidden link column C.
    EXPECT_EQ(sheet.freeze, "A7");
    EXPECT_EQ(sheet.autofilter, "A6:C10");
    EXPECT_TRUE(sheet.columns.at("C").hidden);
    EXPECT_DOUBLE_EQ(sheet.columns.at("A").width, storedColumnWidth(70));
    EXPECT_DOUBLE_EQ(sheet.columns.at("B").width, storedColumnWidth(70));
    // As on the model sheet, the link column is ten wider than the hidden column it refers to.
    EXPECT_DOUBLE_EQ(sheet.columns.at("D").width, sheet.columns.at("C").width + 10);
    // C6 ends the medium outline, and its left edge is the band's thin line.
    EXPECT_EQ(sheet.at("C6").borders,
              edges("thin:-", kMediumOutline, kMediumOutline, kMediumOutline));
}

// With UseRowColors on, data rows alternate two fill and two text colours from the first data row;
// how far each reaches depends on kind, catalogue and link colour.
TEST(FormattedWorkbook, RowColoursFollowTheSheetRow) {
    struct Case {
        InventoryKind kind;
        int useCatalogue;
        int useLinkColor;
        std::string firstRow; // carries colour 1
        std::string fillEnd;  // last filled column
        std::string textEnd;  // last column with the text colour
    };
    // Documents start at row 8 and the others at 9; switching UseLinkColor on makes the fill reach
    // one column past the text colour, as the two document cases show.
    const Case cases[] = {
        {InventoryKind::Documents, 0, 0, "8", "C", "C"},
        {InventoryKind::Documents, 0, 1, "8", "D", "C"},
        {InventoryKind::Models, 0, 0, "9", "D", "C"}, // the fill reaches D though the sheet ends at
                                                      // C
        {InventoryKind::Models, 1, 1, "9", "E", "D"},
        {InventoryKind::Textures, 1, 0, "9", "D", "D"},
    };
    // Colour 1 keeps its default; the setting $00FFF1E6 has its three colour bytes reversed and FF
    // put in front, as with kBand.
    const std::string row1 = "FFE6F1FF"; // $00FFF1E6
    // Built from RowColor2 $00CCFFCC in the same way; its bytes read the same in either order.
    const std::string row2 = "FFCCFFCC";
    // A setting is $00BBGGRR, so $000000FF puts FF in the red place and comes back as FFFF0000.
    const std::string txt1 = "FFFF0000"; // $000000FF, red
    const std::string txt2 = "FF0000FF"; // $00FF0000, blue
    for (const Case& c : cases) {
        SCOPED_TRACE("tab " + std::string(1, kindInfo(c.kind).letter) + " catalogue " +
                     std::to_string(c.useCatalogue) + " link colour " +
                     std::to_string(c.useLinkColor));
        TempDir dir;
        // Every kind but Documents uses the model records, textures included.
        auto data = c.kind == InventoryKind::Documents ? threeDocuments() : threeModels();
        FormattedExportRequest r = request(c.kind, *data, dir);
        r.settings.UseCatalogue = c.useCatalogue;
        r.settings.UseRowColors = 1;
        r.settings.UseLinkColor = c.useLinkColor;
        r.settings.RowColor2 = "$00CCFFCC";
        r.settings.TxtColor1 = "$000000FF";
        r.settings.TxtColor2 = "$00FF0000";
        const XlsxSheet sheet = exportAndRead(r);
        // firstRow is parsed here so the three data rows can be counted from it.
        const int first = std::stoi(c.firstRow);
        for (int i = 0; i < 3; ++i) {
            const std::string row = std::to_string(first + i);
            // Even i takes colour 1: rows 9 and 11 for models, 8 and 10 for documents.
            const bool one = i % 2 == 0;
            for (char col = 'A'; col <= 'F'; ++col) {
                const std::string cell = std::string(1, col) + row;
                SCOPED_TRACE(cell);
                const auto got = sheet.at(cell);
                // Single letters compare in column order, so fillEnd "D" fills A to D and leaves E
                // and F without fill.
                EXPECT_EQ(got.fill, col <= c.fillEnd[0] ? (one ? row1 : row2) : "-");
                if (col <= c.textEnd[0]) {
                    EXPECT_EQ(got.fontColor, one ? txt1 : txt2);
                } else {
                    // Past textEnd the font colour must only differ from both row text colours.
                    EXPECT_NE(got.fontColor, txt1);
                    EXPECT_NE(got.fontColor, txt2);
                }
            }
        }
        // The row after the data is the blank gap and carries no fill.
        EXPECT_EQ(sheet.at("A" + std::to_string(first + 3)).fill, "-") << "no row after the data";
    }
}

// A3 to A5 show name filter, category and sort order in the interface language; kinds without a
// category line move the sort order to A4 and leave A5 empty.
TEST(FormattedWorkbook, HeaderLinesShowTheFilterState) {
    struct Case {
        InventoryKind kind;
        std::string language;
        std::string nameFilter;
        int category;
        int sort;
        std::string a3, a4, a5;
    };
    // A filter of spaces or a tab shows as none while " DACH " keeps its spaces, sort 0 leaves
    // nothing after the label, and category numbers 7 and 3 show as the names given.
    const Case cases[] = {
        {InventoryKind::Models, "ENG", "HAUS", 0, 1, "Search filter : HAUS",
         "Category filter : All categories", "Sort order : On model name"},
        {InventoryKind::Models, "ENG", "   ", 7, 2, "Search filter : None",
         "Category filter : Immobilien", "Sort order : On path"},
        {InventoryKind::Textures, "GER", " DACH ", 3, 0, "Suchfilter :  DACH ",
         "Kategoriefilter : Gleisobjekte Straßen", "Sortierung : "},
        {InventoryKind::Textures, "FRA", "", 0, 1, "Filtre de rechercher : Rien",
         "Filtre de catégorie : Toutes catégories", "Ordre de tri : Sur le nom de la texture"},
        {InventoryKind::Scripts, "GER", "\t", 0, 2, "Suchfilter : Keiner",
         "Sortierung : Nach Dateipfad", ""},
        {InventoryKind::Gbs, "FRA", "GBS", 0, 1, "Filtre de rechercher : GBS",
         "Ordre de tri : Sur le nom du fichier GBS", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a3);
        TempDir dir;
        // isModelLayout picks the records, so textures use the model rows and scripts and GBS the
        // document rows.
        auto data = isModelLayout(c.kind) ? threeModels() : threeDocuments();
        FormattedExportRequest r = request(c.kind, *data, dir);
        r.settings.Language = c.language;
        r.filter.nameFilter = c.nameFilter;
        r.filter.category = c.category;
        // c.sort is cast to SortOption as it stands.
        r.filter.sort = static_cast<SortOption>(c.sort);
        const XlsxSheet sheet = exportAndRead(r);
        EXPECT_EQ(sheet.value("A3"), c.a3);
        EXPECT_EQ(sheet.value("A4"), c.a4);
        EXPECT_EQ(sheet.value("A5"), c.a5);
    }
}

// Title, name column, link column and footer follow the language, SPA giving English text; model
// sheets use A7, E7 and A13, document sheets A6, D6 and A12.
TEST(FormattedWorkbook, TitlesAndFooterInTheInterfaceLanguage) {
    struct Case {
        InventoryKind kind;
        std::string language;
        std::string a1, name, link, footer;
    };
    const Case cases[] = {
        {InventoryKind::Textures, "GER", "KVZ-Textur-inventar",
         "Texturdateiname (bmp - dds - tga - png)(3dm)", "Bildlink",
         "Erstellt von Tallyvane - The Tallyvane authors 2019-2025"},
        {InventoryKind::Scripts, "FRA", "Inventaire de scripts LUA KVZ",
         "Nom de fichier du document (LUA)", "Lien vers le fichier de script",
         "Créé par Tallyvane - The Tallyvane authors 2019-2025"},
        {InventoryKind::Gbs, "ENG", "KVZ GBS Inventory", "GBS-filename (GBS)", "GBS-link",
         "Created by Tallyvane - The Tallyvane authors 2019-2025"},
        {InventoryKind::Models, "SPA", "KVZ Model Inventory", "Model filename (3dm)", "Image link",
         "Created by Tallyvane - The Tallyvane authors 2019-2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a1);
        TempDir dir;
        const bool model = isModelLayout(c.kind);
        auto data = model ? threeModels() : threeDocuments();
        FormattedExportRequest r = request(c.kind, *data, dir);
        r.settings.Language = c.language;
        // Set so that model sheets also have the link column in E.
        r.settings.UseCatalogue = 1;
        const XlsxSheet sheet = exportAndRead(r);
        EXPECT_EQ(sheet.value("A1"), c.a1);
        EXPECT_EQ(sheet.value(model ? "A7" : "A6"), c.name);
        EXPECT_EQ(sheet.value(model ? "E7" : "D6"), c.link);
        EXPECT_EQ(sheet.value(model ? "A13" : "A12"), c.footer);
    }
}

// Names ending in .xlsx in any letter case are written; other names neither throw nor leave a
// file, and the builder ends disconnected either way.
TEST(FormattedWorkbook, OnlyXlsxNamesAreSaved) {
    const struct {
        std::string name;
        bool saved;
    } cases[] = {{"a.xlsx", true}, {"b.XLSX", true}, {"c.XlSx", true},
                 {"d.xls", false}, {"e", false},     {"f.xlsx.csv", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto data = threeDocuments();
        FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
        EXPECT_NO_THROW(
            runFormattedExport(builder, request(InventoryKind::Scripts, *data, dir, c.name)));
        EXPECT_FALSE(builder.connected());
        // "f.xlsx.csv" is not saved, so only the last extension counts.
        EXPECT_EQ(std::filesystem::exists(dir / c.name), c.saved);
        if (c.saved) {
            EXPECT_EQ(readXlsx(dir / c.name).value("A1"), "KVZ LUA-Script Inventory");
        }
    }
}

// Forty-five records and a file already at the target name: the export overwrites it, and footer
// and filter follow the record count.
TEST(FormattedWorkbook, ManyRowsAndAnExistingFile) {
    TempDir dir;
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 45; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({"M" + n + ".3dm", "Resourcen\\F" + n, "/sim/F" + n + "/", ""});
    }
    auto data = openQuery(RecordLayout::Model, rows);
    FormattedExportRequest r = request(InventoryKind::Models, *data, dir);
    // The old content is no workbook, so the checks below pass only if the export replaced it.
    tallyvane::test::writeFile(r.fileName, "an older file");
    const XlsxSheet sheet = exportAndRead(r);
    for (int i = 0; i < 45; ++i) {
        const std::string row = std::to_string(9 + i);
        EXPECT_EQ(sheet.value("A" + row), "M" + std::to_string(i) + ".3dm");
        EXPECT_EQ(sheet.value("C" + row), "/sim/F" + std::to_string(i) + "/");
        EXPECT_EQ(sheet.at("B" + row).numberFormat, "@");
    }
    // Data ends at 9 + 45 - 1 = 53, so row 54 is the gap, 55 the footer and the filter runs
    // A7:C53.
    EXPECT_EQ(sheet.value("A54"), "");
    EXPECT_EQ(sheet.value("A55"), "Created by Tallyvane - The Tallyvane authors 2019-2025");
    EXPECT_EQ(sheet.autofilter, "A7:C53");
}

// The link column is as wide as the hidden Link column plus 10, but never wider than the
// widest column the application takes (255): a long link path still gives a workbook.
TEST(FormattedWorkbook, ALongLinkCapsTheLinkColumnAtTheWidestColumn) {
    // Each record has a link path over 255 characters: 3 + 300 + 4 = 307 for the model image link
    // and 5 + 240 + 14 = 259 for the document path.
    const struct {
        InventoryKind kind;
        std::vector<std::string> row;
        const char* linkColumn;
    } cases[] = {
        {InventoryKind::Models,
         {"Haus.3dm", "Resourcen\\Haus", "/sim/Haus/", "/k/" + std::string(300, 'g') + ".jpg"},
         "E"},
        {InventoryKind::Documents,
         {"Anleitung.pdf", "/sim/Doku/", "/sim/" + std::string(240, 'd') + "/Anleitung.pdf"},
         "D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kindInfo(c.kind).letter);
        TempDir dir;
        auto data = openQuery(c.kind == InventoryKind::Models ? RecordLayout::Model
                                                              : RecordLayout::Document,
                              {c.row});
        FormattedExportRequest r = request(c.kind, *data, dir);
        r.settings.UseCatalogue = 1;
        const XlsxSheet sheet = exportAndRead(r);
        // The width stored for 255, not the hidden column's width plus 10.
        EXPECT_DOUBLE_EQ(sheet.columns.at(c.linkColumn).width, storedColumnWidth(255));
    }
}
