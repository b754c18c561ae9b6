// The delimited text writer: file layout, file names, progress, the current row and errors.
#include "core/export/csv/csvwriter.h"

#include "core/platform/codepage.h"
#include "support/fixture.h"
#include "support/rows.h"
#include "support/textrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

using tallyvane::CsvWriter;
using tallyvane::ExportColumn;
using tallyvane::ExportError;
using tallyvane::platform::toSystemCodePage;
using tallyvane::test::documentFields;
using tallyvane::test::entriesIn;
using tallyvane::test::modelFields;
using tallyvane::test::Progress;
using tallyvane::test::readFile;
using tallyvane::test::RecordingRowSource;
using tallyvane::test::runText;
using tallyvane::test::TempDir;
using tallyvane::test::textModelColumns;
using tallyvane::test::writeFile;

// The values hold separators, leading and trailing blanks, quotes, a CR LF and non-ASCII bytes,
// and one caption is given a semicolon, so the expected text shows each passed through unchanged.
TEST(TextExport, WritesTitleBlankLineAndValuesExactlyAsStored) {
    TempDir dir;
    RecordingRowSource rows(modelFields(),
                            {
                                {"Haus_01.3dm", "Resourcen\\Immobilien", "D:\\Sim\\Imm\\", ""},
                                {"a;b.3dm", " lead", "trail ", "\"q\"\r\nx"},
                                {"\xC3\xA4pfel.3dm", "Resourcen", "D:\\\xC3\x9F\\", "L"},
                            });
    auto columns = textModelColumns();
    // The semicolon in this caption is written as it stands, so the title line seems to hold one
    // more field than there are columns.
    columns[1].caption = "Path;2";
    CsvWriter writer(columns);
    runText(writer, rows, dir / "out.csv");
    // No quoting, no trimming, no escaping; every line ends in CR LF, the last included.
    // The text is in the system's 8-bit code page (UTF-8 on Linux).
    EXPECT_EQ(readFile(dir / "out.csv"),
              toSystemCodePage("Model filename (3dm);Path;2;File path;Link\r\n"
                               "\r\n"
                               "Haus_01.3dm;Resourcen\\Immobilien;D:\\Sim\\Imm\\;\r\n"
                               "a;b.3dm; lead;trail ;\"q\"\r\nx\r\n"
                               "\xC3\xA4pfel.3dm;Resourcen;D:\\\xC3\x9F\\;L\r\n"));
}

TEST(TextExport, EmptySourceGivesTitleAndBlankLineOnly) {
    TempDir dir;
    RecordingRowSource rows(modelFields(), {});
    CsvWriter writer(textModelColumns());
    Progress progress;
    // Progress is still called once, as 0 of 0, so a handler sees the end of a run that had no
    // rows.
    runText(writer, rows, dir / "empty.csv", &progress);
    EXPECT_EQ(readFile(dir / "empty.csv"),
              "Model filename (3dm);Resource path;File path;Link\r\n\r\n");
    EXPECT_EQ(progress.calls, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}}));
}

TEST(TextExport, WritesOnlyVisibleColumnsAndEmptyValuesForMissingFields) {
    TempDir dir;
    RecordingRowSource rows(documentFields(), {{"a.pdf", "D:\\x\\", "D:\\x\\a.pdf"}});
    // Documents have three fields; one column names a field the source lacks and one is hidden, so
    // a missing field gives an empty value and a hidden column is left out of both the title and
    // the rows.
    CsvWriter writer({{"Docname", "Document filename (pdf)"},
                      {"Modelname", "No such field"},
                      {"Directory", "Hidden", false},
                      {"Link", "Document link"}});
    runText(writer, rows, dir / "doc.csv");
    EXPECT_EQ(readFile(dir / "doc.csv"),
              "Document filename (pdf);No such field;Document link\r\n\r\na.pdf;;D:\\x\\a.pdf\r\n");
}

TEST(TextExport, FileNamesAndFolders) {
    struct Case {
        std::string given;
        std::string written;
    };
    const Case cases[] = {
        {"plain", "plain.TXT"},                       // no extension: the writer's default
        {"list.csv", "list.csv"},                     // an extension is kept
        {"list.final.txt", "list.final.txt"},         // only the last dot counts
        {"new/sub/folder/x", "new/sub/folder/x.TXT"}, // missing folders are created
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        TempDir dir;
        RecordingRowSource rows(modelFields(), {{"m", "p", "d", "l"}});
        CsvWriter writer(textModelColumns());
        runText(writer, rows, dir / c.given);
        // fileName() reports the path actually written, with the default extension added where
        // none was given.
        EXPECT_EQ(writer.fileName(), dir / c.written);
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / c.written));
        EXPECT_EQ(readFile(dir / c.written).size(), 62u);
    }
}

TEST(TextExport, ReplacesAnExistingFile) {
    TempDir dir;
    // The old file is far longer than the new text, so the exact comparison shows it was replaced
    // whole and not overwritten in place with its tail left behind.
    writeFile(dir / "old.csv", std::string(10000, 'x'));
    RecordingRowSource rows(modelFields(), {{"m", "p", "d", "l"}});
    CsvWriter writer(textModelColumns());
    runText(writer, rows, dir / "old.csv");
    EXPECT_EQ(readFile(dir / "old.csv"),
              "Model filename (3dm);Resource path;File path;Link\r\n\r\nm;p;d;l\r\n");
}

TEST(TextExport, ProgressOncePerRowThenOnceAtTheEndAndTheRowComesBack) {
    TempDir dir;
    RecordingRowSource rows(modelFields(), tallyvane::test::numberedModelRows(3));
    rows.moveTo(1); // the row selected in the list
    CsvWriter writer(textModelColumns());
    std::vector<bool> busy;
    writer.setBusyHandler([&](bool on) { busy.push_back(on); });
    Progress progress;
    runText(writer, rows, dir / "p.csv", &progress);
    // Rows 0, 1 and 2 each get a call with their own index, then one more call reports 3 of 3,
    // four calls for three rows.
    EXPECT_EQ(progress.calls,
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // The row being written is current while its progress call runs.
    EXPECT_EQ(progress.rowsSeen, (std::vector<std::optional<std::size_t>>{0, 1, 2, 2}));
    // After the run the source is back on row 1, and the freeze and thaw around the whole run
    // happened once each.
    EXPECT_EQ(rows.currentRow(), 1u);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(rows.freezes, 1);
    EXPECT_EQ(rows.thaws, 1);
}

TEST(TextExport, CancelKeepsTheLinesWrittenSoFar) {
    TempDir dir;
    RecordingRowSource rows(modelFields(), tallyvane::test::numberedModelRows(5));
    rows.moveTo(4);
    CsvWriter writer(textModelColumns());
    Progress progress;
    // With the 2 passed here the file ends after two rows: Name1 is in it and Name2 is not.
    runText(writer, rows, dir / "c.csv", &progress, 2);
    const std::string text = readFile(dir / "c.csv");
    EXPECT_NE(text.find("Name1.3dm"), std::string::npos);
    EXPECT_EQ(text.find("Name2.3dm"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4); // title, blank, two rows
    // Even after a cancel the last progress call reports all 5 of 5.
    EXPECT_EQ(progress.calls.back(), (std::pair<std::size_t, std::size_t>{5, 5}));
    // After a cancel the row selected before the run is restored, unlike after an error.
    EXPECT_EQ(rows.currentRow(), 4u);
}

// An error part-way keeps nothing of the new file: an earlier file of the name stays as
// it was, byte for byte, and the source stays on the row where the error happened.
TEST(TextExport, AnErrorDuringTheRunKeepsTheEarlierFileAndTheRowWhereItHappened) {
    TempDir dir;
    writeFile(dir / "broken.csv", "the earlier export\r\n");
    RecordingRowSource rows(modelFields(), tallyvane::test::numberedModelRows(5));
    rows.moveTo(4);
    CsvWriter writer(textModelColumns());
    // The writer is driven directly instead of through runText so that the progress handler can
    // throw.
    writer.setRowSource(&rows);
    writer.setFileName(dir / "broken.csv");
    // The handler throws while row 2 is reported; the exception is not an ExportError, and run()
    // lets it out as it is.
    writer.setProgressHandler([](std::size_t row, std::size_t, bool&) {
        if (row == 2) {
            throw std::runtime_error("stopped");
        }
    });
    EXPECT_THROW(writer.run(), std::runtime_error);
    EXPECT_EQ(readFile(dir / "broken.csv"), "the earlier export\r\n");
    // A single entry in the folder means no partly written or temporary file is left beside the
    // earlier one.
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    // Unlike a cancel, the source stays on row 2, where the handler threw, and is not moved back
    // to row 4.
    EXPECT_EQ(rows.currentRow(), 2u);
    EXPECT_EQ(rows.thaws, 1);
}
