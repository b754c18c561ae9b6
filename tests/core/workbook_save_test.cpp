// Saving the built-in engine's workbook where the path holds characters beyond ASCII.
// The program passes paths as UTF-8 text; on Windows they must reach the file system as
// such (not in the 8-bit code page), and libxlsxwriter must get the UTF-8 name it expects.
// Runs on Windows (under Wine) as on Linux; the cells are read back by the Linux tests.
#include "core/export/formatted/builtinspreadsheet.h"
#include "core/platform/files.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace tallyvane::automation;
using tallyvane::platform::pathToUtf8;
using tallyvane::test::readFile;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

TEST(WorkbookSave, NamesBeyondAsciiInFolderAndFile) {
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {
        {"Mappe Ä", "Übersicht.xlsx"},
        {"Ausgabe", "Gebäude €.xlsx"},
        {"日本", "モデル.xlsx"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto folder = dir / c.folder;
        const auto file = folder / tallyvane::platform::pathFromUtf8(c.name);
        writeFile(file, "older");
        auto app = startBuiltInSpreadsheet();
        app->setDisplayAlerts(false);
        Worksheet& sheet = app->addWorkbook(xlWBATWorksheet).worksheet(1);
        sheet.range("A1", "A1")->setValue("Zug");
        sheet.saveAs(pathToUtf8(file), xlOpenXMLWorkbook);
        EXPECT_EQ(readFile(file).substr(0, 4), std::string("PK\x03\x04", 4)) << c.name;
        // The workbook replaced the file, and no temporary file is left beside it.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(pathToUtf8(entry.path().filename()));
        }
        EXPECT_EQ(names, std::vector<std::string>{c.name});
    }
}

TEST(WorkbookSave, AMissingFolderBeyondAsciiIsNamedInTheMessage) {
    TempDir dir;
    const std::string file = pathToUtf8(dir / "Fehlt Ö" / "a.xlsx");
    auto app = startBuiltInSpreadsheet();
    Worksheet& sheet = app->addWorkbook(xlWBATWorksheet).worksheet(1);
    try {
        sheet.saveAs(file, xlOpenXMLWorkbook);
        FAIL() << "saved into a missing folder";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
}
