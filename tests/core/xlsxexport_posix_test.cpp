// What real readers (Python's zipfile and openpyxl, unzip) make of the workbooks; they
// run on the POSIX build machine.
#include "core/export/simple/simpleworkbookwriter.h"

#include "support/fixture.h"
#include "support/rows.h"
#include "support/workbook.h"

#include <gtest/gtest.h>

using tallyvane::MemoryRowSource;
using tallyvane::SimpleWorkbookWriter;
using tallyvane::test::modelFields;
using tallyvane::test::numberedModelRows;
using tallyvane::test::readWorkbookWithPython;
using tallyvane::test::runXlsx;
using tallyvane::test::splitLines;
using tallyvane::test::TempDir;
using tallyvane::test::workbookRowLine;
using tallyvane::test::xlsxModelColumns;

// Four rows cover backslashes, XML-special characters, a leading blank, a tab, multi-byte
// sequences, a control byte and a lone high byte; each value must come back from the Python reader
// in its own column.
TEST(XlsxExport, RealReadersFindEveryValueInPlace) {
    TempDir dir;
    // The first string of the last row is split after "\x01" because a hex escape keeps running
    // through hex digits, and the c of ctl is one.
    const std::vector<std::vector<std::string>> data = {
        {"Haus_01.3dm", "Resourcen\\Immobilien", "D:\\Sim\\", ""},
        {"A&B.3dm", "<x>", "50%", "\"quoted\" it's"},
        {" lead", "\xC3\xA4pfel \xC3\x9F", "45\xC2\xB0 Kurve", "tab\there"},
        {"\x01"
         "ctl",
         "\xE0\xB0\xB0", "\xE4 latin", "a;b"},
    };
    MemoryRowSource rows(modelFields(), data);
    SimpleWorkbookWriter writer(xlsxModelColumns());
    runXlsx(writer, rows, dir / "real.xlsx");

    const auto result = readWorkbookWithPython(dir / "real.xlsx");
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // After the three check lines the reader sees the caption row, then the blank second row, then
    // the data; an empty value reads as no cell, "\x01" comes back as %01 and the lone byte \xE4
    // as \xC3\xA4.
    const std::vector<std::string> expected = {
        "testzip ok",
        "xml ok",
        "SMExport 5.0 (b56)|Sheet2|Sheet3",
        workbookRowLine({"Modelname", "Path", "Directory", "Link"}),
        workbookRowLine({std::nullopt, std::nullopt, std::nullopt, std::nullopt}),
        workbookRowLine({"Haus_01.3dm", "Resourcen\\Immobilien", "D:\\Sim\\", std::nullopt}),
        workbookRowLine({"A&B.3dm", "<x>", "50%", "\"quoted\" it's"}),
        workbookRowLine({" lead", "\xC3\xA4pfel \xC3\x9F", "45\xC2\xB0 Kurve", "tab\there"}),
        workbookRowLine({"%01ctl", "\xE0\xB0\xB0", "\xC3\xA4 latin", "a;b"}),
    };
    EXPECT_EQ(splitLines(result.out), expected);

    // unzip -tq tests every entry quietly; 2>&1 puts its complaints into out, so they show in the
    // failure message.
    const auto unzip =
        tallyvane::test::runCommand("unzip -tq '" + (dir / "real.xlsx").string() + "' 2>&1");
    EXPECT_EQ(unzip.exitCode, 0) << unzip.out;
}

TEST(XlsxExport, RealReadersOpenLargeAndStoppedRuns) {
    TempDir dir;
    MemoryRowSource rows(modelFields(), numberedModelRows(10500));
    SimpleWorkbookWriter writer(xlsxModelColumns());
    runXlsx(writer, rows, dir / "large.xlsx");
    const auto all = splitLines(readWorkbookWithPython(dir / "large.xlsx").out);
    // Three check lines, then the caption row and the blank row, then one line per data row.
    ASSERT_EQ(all.size(), 3u + 2u + 10500u);
    EXPECT_EQ(all[0], "testzip ok");
    EXPECT_EQ(all[1], "xml ok");
    EXPECT_EQ(all.back(), workbookRowLine({"Name10499.3dm", "Resourcen\\Dir10499",
                                           "C:\\KVZ\\Resourcen\\Dir10499\\", "L10499"}));

    // The same writer and source run again; cancelling when the handler sees row 1 keeps only the
    // first data row.
    writer.setProgressHandler(
        [](std::size_t row, std::size_t, bool& cancel) { cancel = row == 1; });
    runXlsx(writer, rows, dir / "cancelled.xlsx");
    const auto cancelled = splitLines(readWorkbookWithPython(dir / "cancelled.xlsx").out);
    ASSERT_EQ(cancelled.size(), 3u + 2u + 1u);
    // Name0 has no link, so its last column reads as empty.
    EXPECT_EQ(cancelled.back(), workbookRowLine({"Name0.3dm", "Resourcen\\Dir0",
                                                 "C:\\KVZ\\Resourcen\\Dir0\\", std::nullopt}));
}
