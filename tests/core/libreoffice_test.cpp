// A real spreadsheet application opens the formatted workbook: LibreOffice converts
// it headless to PDF and to CSV. scripts/test.sh installs libreoffice-calc for this
// test; a build without it skips the test.
#include "core/export/formatted/formattedexport.h"
#include "support/fixture.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace tallyvane;
using tallyvane::test::makeTable;
using tallyvane::test::readFile;
using tallyvane::test::shellQuote;
using tallyvane::test::TempDir;

namespace {

// Returns the first of two fixed install locations that exists, or an empty string, which makes
// the test skip.
std::string findSoffice() {
    for (const char* candidate : {"/usr/bin/soffice", "/usr/local/bin/soffice"}) {
        if (std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

} // namespace

// Exports two model records with catalogue, row colours and link colour on, then has soffice
// convert the workbook; a valid PDF and a CSV with the expected cells show the application read
// it.
TEST(LibreOffice, OpensTheFormattedWorkbook) {
    const std::string soffice = findSoffice();
    if (soffice.empty()) {
        GTEST_SKIP() << "LibreOffice is not installed (apt-get install libreoffice-calc); "
                        "the formatted workbook was not opened by a spreadsheet application";
    }
    TempDir dir;
    Query query(RecordLayout::Model);
    query.setTable(makeTable(RecordLayout::Model,
                             {{"Haus_01.3dm", "Resourcen/Immobilien", "/sim/Resourcen/Immobilien/",
                               "/katalog/ImgGross/Haus_01.jpg"},
                              {"Brücke.3dm", "Resourcen/Gleisobjekte",
                               "/sim/Resourcen/Gleisobjekte/", "/katalog/ImgGross/Brücke.jpg"}}));
    query.setStatement("SELECT * FROM Models ORDER BY Modelname");
    query.open();
    FormattedExportRequest request = formattedRequest(InventoryKind::Models);
    request.query = &query;
    request.worksheetName = "KVZ 17";
    request.fileName = (dir / "models.xlsx").string();
    request.settings.UseCatalogue = 1;
    request.settings.UseRowColors = 1;
    request.settings.UseLinkColor = 1;
    FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
    runFormattedExport(builder, request);

    // Converts the workbook into dir; true when LibreOffice reports success.
    const auto convert = [&](const std::string& format) {
        // A separate profile inside dir keeps the run apart from the user's own LibreOffice
        // settings; paths are shell-quoted, output is discarded and an exit status of 0 counts as
        // success.
        const std::string command =
            soffice + " --headless --norestore -env:UserInstallation=file://" +
            (dir / "profile").string() + " --convert-to " + shellQuote(format) + " --outdir " +
            shellQuote(dir.path().string()) + " " + shellQuote(request.fileName) +
            " >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    };
    ASSERT_TRUE(convert("pdf"));
    // The converted file takes the workbook's name with the new extension.
    const std::string pdf = readFile(dir / "models.pdf");
    // A real PDF starts with "%PDF-" and is well over 1000 bytes.
    ASSERT_GT(pdf.size(), 1000u);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");

    // Comma-separated, double quotes, UTF-8.
    ASSERT_TRUE(convert("csv:Text - txt - csv (StarCalc):44,34,76"));
    const std::string csv = readFile(dir / "models.csv");
    EXPECT_NE(csv.find("KVZ Model Inventory"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Search filter : None"), std::string::npos) << csv;
    // The title row as CSV still lists the header of the hidden Link column.
    EXPECT_NE(csv.find("Model filename (3dm),Resource path,File path,Link,Image link"),
              std::string::npos)
        << csv;
    // The hyperlink cell shows the path of the hidden column once the application has
    // calculated it.
    EXPECT_NE(csv.find("Brücke.3dm,Resourcen/Gleisobjekte,/sim/Resourcen/Gleisobjekte/,"
                       "/katalog/ImgGross/Brücke.jpg,/katalog/ImgGross/Brücke.jpg"),
              std::string::npos)
        << csv;
    // The footer survives the conversion as well.
    EXPECT_NE(csv.find("Created by Tallyvane - The Tallyvane authors 2019-2025"), std::string::npos)
        << csv;
}
