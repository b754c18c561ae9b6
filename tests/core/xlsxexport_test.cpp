// The workbook writer: the streamed sheet and shared strings, file handling, large runs
// and failures. What real readers make of the files: xlsxexport_posix_test.cpp.
#include "core/export/celladdress.h"
#include "core/export/simple/simpleworkbookwriter.h"

#include "support/fixture.h"
#include "support/rows.h"
#include "support/workbook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

using tallyvane::ExportColumn;
using tallyvane::ExportError;
using tallyvane::ExportRowSource;
using tallyvane::MemoryRowSource;
using tallyvane::SimpleWorkbookWriter;
using tallyvane::test::modelFields;
using tallyvane::test::numberedModelRows;
using tallyvane::test::readFile;
using tallyvane::test::RecordingRowSource;
using tallyvane::test::runXlsx;
using tallyvane::test::TempDir;
using tallyvane::test::TemporaryFolder;
using tallyvane::test::writeFile;
using tallyvane::test::xlsxModelColumns;
using tallyvane::test::ZipArchive;

namespace {

using Cells = std::vector<std::optional<std::string>>;

// The worksheet puts its root straight after this declaration, while stringsHead follows it with a
// CRLF.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

// Fills text with trailing blanks to exactly width characters; text longer than width would be
// cut, so each width used below is larger than its content.
std::string pad(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Builds the worksheet up to <sheetData>: the dimension sits in a 20-character field after ref=,
// quotes included, and the cols element in a 56320-character field; for "A1:D4", seven characters
// are followed by 13 blanks.
std::string sheetHead(const std::string& dimension, const std::string& cols) {
    return kDecl +
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"> "
           "<dimension ref=" +
           pad(dimension, 20) +
           "/> <sheetViews><sheetView tabSelected=\"1\" "
           "workbookViewId=\"0\"><selection activeCell=\"A1\" sqref=\"A1\"/></sheetView>"
           "</sheetViews> <sheetFormatPr defaultRowHeight=\"15\"/> " +
           pad(cols, 56320) + " <sheetData>\r\n";
}

// The cols element the writer gives for xlsxModelColumns: one col element per column, with widths
// 75, 75, 85 and 150.
const std::string kModelCols =
    "<cols><col min=\"1\" max=\"1\" width=\"75\" customWidth=\"1\"/><col min=\"2\" max=\"2\" "
    "width=\"75\" customWidth=\"1\"/><col min=\"3\" max=\"3\" width=\"85\" customWidth=\"1\"/>"
    "<col min=\"4\" max=\"4\" width=\"150\" customWidth=\"1\"/></cols>";

const std::string kSheetTail = "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" "
                               "bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>\r\n";

// count and uniqueCount share one quoted 20-character field and are equal because the writer never
// merges equal strings; 11 entries give "11" followed by 16 blanks in both places.
std::string stringsHead(std::size_t count) {
    const std::string field = pad("\"" + std::to_string(count) + "\"", 20);
    return kDecl +
           "\r\n<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "count=" +
           field + " uniqueCount=" + field + ">\r\n";
}

// A source of n rows whose every value is empty: large runs without large memory.
class BlankRows : public ExportRowSource {
public:
    // Every field name maps to field 0 and every value is empty, so rows yield no cells and no
    // shared strings; moveTo only stores the index, which the row-limit test reads back through
    // currentRow.
    explicit BlankRows(std::size_t n) : n_(n) {}
    std::size_t rowCount() const override { return n_; }
    std::optional<std::size_t> currentRow() const override { return current_; }
    void moveTo(std::size_t row) override { current_ = row; }
    std::optional<std::size_t> fieldIndex(std::string_view) const override { return 0; }
    std::string_view value(std::size_t) const override { return {}; }

private:
    std::size_t n_;
    std::size_t current_ = 0;
};

} // namespace

// Two data rows give four sheet rows: captions in row 1, the empty row 2, and data in rows 3 and
// 4, hence A1:D4. Shared-string indices run from 0 to 10 in cell order: four captions, then three
// values, then four.
TEST(XlsxExport, SheetAndSharedStringsByteForByte) {
    TempDir dir;
    MemoryRowSource rows(modelFields(), {{"Haus.3dm", "Resourcen\\A", "D:\\R\\A\\", ""},
                                         {" lead", "trail ", "A&B<C>50%", "\xC3\xA4\xC2\xB0"}});
    SimpleWorkbookWriter writer(xlsxModelColumns());
    const ZipArchive zip = runXlsx(writer, rows, dir / "b.xlsx");
    EXPECT_EQ(zip.part("xl/worksheets/sheet1.xml"),
              sheetHead("\"A1:D4\"", kModelCols) +
                  "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                  "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>\r\n"
                  "<row r=\"2\"></row>\r\n"
                  // The empty Link gets no cell.
                  "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>4</v></c><c r=\"B3\" t=\"s\"><v>5</v></c>"
                  "<c r=\"C3\" t=\"s\"><v>6</v></c></row>\r\n"
                  "<row r=\"4\"><c r=\"A4\" t=\"s\"><v>7</v></c><c r=\"B4\" t=\"s\"><v>8</v></c>"
                  "<c r=\"C4\" t=\"s\"><v>9</v></c><c r=\"D4\" t=\"s\"><v>10</v></c></row>\r\n" +
                  kSheetTail);
    // In the entries, &, < and > become entity references and % the numeric reference &#37;; in
    // the last value the first two-byte sequence stays as bytes and the second becomes a numeric
    // reference.
    EXPECT_EQ(zip.part("xl/sharedStrings.xml"),
              stringsHead(11) + "<si><t>Modelname</t></si>\r\n<si><t>Path</t></si>\r\n"
                                "<si><t>Directory</t></si>\r\n<si><t>Link</t></si>\r\n"
                                "<si><t>Haus.3dm</t></si>\r\n<si><t>Resourcen\\A</t></si>\r\n"
                                "<si><t>D:\\R\\A\\</t></si>\r\n"
                                // Only a leading blank asks for xml:space.
                                "<si><t xml:space=\"preserve\"> lead</t></si>\r\n"
                                "<si><t>trail </t></si>\r\n"
                                "<si><t>A&amp;B&lt;C&gt;50&#37;</t></si>\r\n"
                                "<si><t>\xC3\xA4&#176;</t></si>\r\n"
                                "</sst>\r\n");
}

// With no data rows the sheet ends at row 2, so the dimension is A1:D2 and only the four captions
// become strings.
TEST(XlsxExport, EmptySourceGivesCaptionsAndTheEmptyRow) {
    TempDir dir;
    MemoryRowSource rows(modelFields(), {});
    SimpleWorkbookWriter writer(xlsxModelColumns());
    std::vector<std::size_t> progress;
    writer.setProgressHandler(
        [&](std::size_t row, std::size_t, bool&) { progress.push_back(row); });
    const ZipArchive zip = runXlsx(writer, rows, dir / "e.xlsx");
    const std::string sheet = zip.part("xl/worksheets/sheet1.xml");
    EXPECT_EQ(sheet.substr(0, sheetHead("\"A1:D2\"", kModelCols).size()),
              sheetHead("\"A1:D2\"", kModelCols));
    EXPECT_TRUE(sheet.ends_with("<row r=\"2\"></row>\r\n" + kSheetTail));
    EXPECT_EQ(zip.part("xl/sharedStrings.xml"),
              stringsHead(4) + "<si><t>Modelname</t></si>\r\n<si><t>Path</t></si>\r\n"
                               "<si><t>Directory</t></si>\r\n<si><t>Link</t></si>\r\n</sst>\r\n");
    // A single progress call reports row 0. This matches the closing call that a full run makes
    // with its row count in ProgressCancelAndTheCurrentRow.
    EXPECT_EQ(progress, (std::vector<std::size_t>{0}));
}

// Equal values are not merged: the caption and three data values, all "same", give four entries,
// and the third data row, sheet row 5, refers to index 3.
TEST(XlsxExport, EveryCellGetsItsOwnSharedString) {
    TempDir dir;
    MemoryRowSource rows({"Docname"}, {{"same"}, {"same"}, {"same"}});
    SimpleWorkbookWriter writer({{"Docname", "same", true, 75}});
    const ZipArchive zip = runXlsx(writer, rows, dir / "s.xlsx");
    const std::string strings = zip.part("xl/sharedStrings.xml");
    std::string entries;
    for (int i = 0; i < 4; ++i) {
        entries += "<si><t>same</t></si>\r\n";
    }
    EXPECT_EQ(strings, stringsHead(4) + entries + "</sst>\r\n");
    EXPECT_NE(zip.part("xl/worksheets/sheet1.xml")
                  .find("<row r=\"5\"><c r=\"A5\" t=\"s\"><v>3</v></c></row>"),
              std::string::npos);
}

// Six columns are given and five are written. With C dropped, D and E land in columns 3 and 4 at
// width 12, and F in column 5 keeps 11, so the dimension ends at E.
TEST(XlsxExport, ColumnWidthsAndLetters) {
    TempDir dir;
    MemoryRowSource rows({"a"}, {});
    // 10 and anything below 1 become 12; invisible columns take no place.
    SimpleWorkbookWriter writer({{"a", "A", true, 75},
                                 {"a", "B", true, 10},
                                 {"a", "C", false, 99},
                                 {"a", "D", true, 0},
                                 {"a", "E", true, -3},
                                 {"a", "F", true, 11}});
    const std::string sheet =
        runXlsx(writer, rows, dir / "w.xlsx").part("xl/worksheets/sheet1.xml");
    const std::string cols =
        "<cols><col min=\"1\" max=\"1\" width=\"75\" customWidth=\"1\"/><col min=\"2\" max=\"2\" "
        "width=\"12\" customWidth=\"1\"/><col min=\"3\" max=\"3\" width=\"12\" customWidth=\"1\"/>"
        "<col min=\"4\" max=\"4\" width=\"12\" customWidth=\"1\"/><col min=\"5\" max=\"5\" "
        "width=\"11\" customWidth=\"1\"/></cols>";
    EXPECT_EQ(sheet.substr(0, sheetHead("\"A1:E2\"", cols).size()), sheetHead("\"A1:E2\"", cols));

    // Letters count in base 26 with no zero digit: 27 = 1·26 + 1 gives AA, 702 = 26·26 + 26 gives
    // ZZ, and 16384 gives XFD, the last column the sheet allows.
    const std::pair<std::size_t, std::string> letters[] = {{1, "A"},     {26, "Z"},     {27, "AA"},
                                                           {52, "AZ"},   {53, "BA"},    {702, "ZZ"},
                                                           {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [n, text] : letters) {
        EXPECT_EQ(tallyvane::automation::columnLetters(static_cast<int>(n)), text) << n;
    }
}

// 16390 columns are six more than the 16384 a sheet holds; the extra ones must leave no cells and
// must not push col elements past the fixed cols field.
TEST(XlsxExport, ManyColumnsStopAtTheLimitAndTheWidthFieldKeepsItsSize) {
    TempDir dir;
    MemoryRowSource rows({"a"}, {});
    std::vector<ExportColumn> columns(16390, ExportColumn{"a", "c", true, 20});
    SimpleWorkbookWriter writer(columns);
    const ZipArchive zip = runXlsx(writer, rows, dir / "wide.xlsx");
    const std::string sheet = zip.part("xl/worksheets/sheet1.xml");
    const std::size_t colsStart = sheet.find("<cols>");
    // Adding 7 takes in the length of </cols>.
    const std::size_t colsEnd = sheet.find("</cols>") + 7;
    // Measured to the blank before <sheetData>, the distance from <cols> is exactly the padded
    // field.
    const std::size_t dataStart = sheet.find(" <sheetData>");
    // The field is 56320 characters wide; col elements stop 71 characters short of it.
    EXPECT_EQ(dataStart - colsStart, 56320u);
    EXPECT_LE(colsEnd - colsStart, 56320u - 71u + 7u);
    // The lower bound leaves 60 characters of slack, so the check still passes if the writer stops
    // one whole col element earlier; an element such as <col min="16384" max="16384" width="20"
    // customWidth="1"/> is 57 characters.
    EXPECT_GT(colsEnd - colsStart, 56320u - 71u - 60u);
    // Row 1 holds only captions, so its last cell, XFD1, points at string 16383, the 16384th
    // caption, and no XFE cell exists.
    EXPECT_NE(sheet.find("<c r=\"XFD1\" t=\"s\"><v>16383</v></c></row>"), std::string::npos);
    EXPECT_EQ(sheet.find("XFE1"), std::string::npos);
    EXPECT_NE(sheet.find("<dimension ref=" + pad("\"A1:XFD2\"", 20) + "/>"), std::string::npos);
}

// A name without an extension gets .XLSX appended in capitals, an existing .xlsx is kept, and
// missing folders on the way are created.
TEST(XlsxExport, FileNamesFoldersAndReplacing) {
    struct Case {
        std::string given;
        std::string written;
    };
    const Case cases[] = {
        {"book", "book.XLSX"},
        {"book.xlsx", "book.xlsx"},
        {"deep/er/book", "deep/er/book.XLSX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        TempDir dir;
        writeFile(dir / c.written, std::string(300000, 'x')); // replaced, not appended to
        MemoryRowSource rows(modelFields(), numberedModelRows(2));
        SimpleWorkbookWriter writer(xlsxModelColumns());
        const ZipArchive zip = runXlsx(writer, rows, dir / c.given);
        // fileName reports the name actually written, extension included.
        EXPECT_EQ(writer.fileName(), dir / c.written);
        // Twelve entries is the full package, the same count XlsxPackage checks entry by entry.
        EXPECT_EQ(zip.entries.size(), 12u);
    }
}

// A plain file stands where a folder is needed, so creating the workbook fails; the message quotes
// the full path and ends with the system's reason.
TEST(XlsxExport, FolderThatCannotBeWrittenGivesTheErrorWithThePath) {
    TempDir dir;
    writeFile(dir / "afile", "x");
    const auto target = dir / "afile" / "book.xlsx";
    RecordingRowSource rows(modelFields(), numberedModelRows(2));
    SimpleWorkbookWriter writer(xlsxModelColumns());
    try {
        runXlsx(writer, rows, target);
        FAIL() << "no error";
    } catch (const ExportError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot create file \"" + target.string() + "\". Not a directory");
    }
    // rows.thaws ends at 1 despite the failure.
    EXPECT_EQ(rows.thaws, 1);
}

TEST(XlsxExport, ProgressCancelAndTheCurrentRow) {
    TempDir dir;
    RecordingRowSource rows(modelFields(), numberedModelRows(6));
    // The position set here must be back in place after the run, whatever rows the writer visited.
    rows.moveTo(5);
    SimpleWorkbookWriter writer(xlsxModelColumns());
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    writer.setProgressHandler([&](std::size_t row, std::size_t total, bool& cancel) {
        calls.emplace_back(row, total);
        cancel = row == 2;
    });
    std::vector<bool> busy;
    writer.setBusyHandler([&](bool on) { busy.push_back(on); });
    const ZipArchive zip = runXlsx(writer, rows, dir / "c.xlsx");
    // The handler sees rows 0, 1 and 2 with total 6. Cancelling at 2 keeps rows 0 and 1, and a
    // closing call still reports 6 of 6.
    EXPECT_EQ(calls,
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 6}, {1, 6}, {2, 6}, {6, 6}}));
    const std::string sheet = zip.part("xl/worksheets/sheet1.xml");
    // The two kept data rows become sheet rows 3 and 4, so the dimension ends at D4 and row 5
    // never appears.
    EXPECT_NE(sheet.find("<dimension ref=\"A1:D4\""), std::string::npos);
    EXPECT_NE(sheet.find("<row r=\"4\">"), std::string::npos);
    EXPECT_EQ(sheet.find("<row r=\"5\">"), std::string::npos);
    EXPECT_EQ(rows.currentRow(), 5u);
    // Busy is signalled once on and once off around the whole run, cancel included.
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

// 10000 rows stay at and 10001 rows go past the point where LargeRunsNeedATemporaryFolder shows
// temporary files coming into use; both ways must give the same bytes.
TEST(XlsxExport, MoreThanTenThousandRowsGiveTheSameFileApartFromTheRows) {
    TempDir dir;
    auto data = numberedModelRows(10001);
    MemoryRowSource large(modelFields(), data);
    data.pop_back();
    MemoryRowSource small(modelFields(), data);
    SimpleWorkbookWriter writer(xlsxModelColumns());
    const ZipArchive a = runXlsx(writer, small, dir / "small.xlsx");
    const ZipArchive b = runXlsx(writer, large, dir / "large.xlsx");

    std::string sheet = a.part("xl/worksheets/sheet1.xml");
    // Data row 10000 lands on sheet row 10003. The small file holds strings 0 to 35003, so this
    // row's three values take 35004 to 35006, and its empty Link gets no cell.
    const std::string lastRow =
        "<row r=\"10003\"><c r=\"A10003\" t=\"s\"><v>35004</v></c><c r=\"B10003\" "
        "t=\"s\"><v>35005</v></c><c r=\"C10003\" t=\"s\"><v>35006</v></c></row>\r\n";
    // The extra row goes right before kSheetTail, and the dimension's last row changes from 10002
    // to 10003 without changing its length.
    sheet.insert(sheet.size() - kSheetTail.size(), lastRow);
    sheet.replace(sheet.find("A1:D10002"), 9, "A1:D10003");
    // EXPECT_TRUE rather than EXPECT_EQ keeps a failure from printing both long sheets.
    EXPECT_TRUE(sheet == b.part("xl/worksheets/sheet1.xml"));

    std::string strings = a.part("xl/sharedStrings.xml");
    // size() - 8 is just before the closing </sst>\r\n.
    strings.insert(strings.size() - 8, "<si><t>Name10000.3dm</t></si>\r\n"
                                       "<si><t>Resourcen\\Dir10000</t></si>\r\n"
                                       "<si><t>C:\\KVZ\\Resourcen\\Dir10000\\</t></si>\r\n");
    // The count and uniqueCount fields both read "35004". Each replace takes the first one still
    // left, and the new value has the same length, so the padding is unchanged.
    strings.replace(strings.find("\"35004\""), 7, "\"35007\"");
    strings.replace(strings.find("\"35004\""), 7, "\"35007\"");
    EXPECT_TRUE(strings == b.part("xl/sharedStrings.xml"));

    // Every other part must match, apart from core.xml, which carries the moment of the run.
    for (const auto& e : a.entries) {
        if (e.name != "xl/worksheets/sheet1.xml" && e.name != "xl/sharedStrings.xml" &&
            e.name != "docProps/core.xml") {
            EXPECT_EQ(e.data, b.part(e.name)) << e.name;
        }
    }
}

TEST(XlsxExport, LargeRunsNeedATemporaryFolder) {
    TempDir dir;
    writeFile(dir / "not-a-folder", "x");
    // The temporary folder is pointed at a plain file, so any attempt to create a temporary file
    // fails.
    TemporaryFolder tmp(dir / "not-a-folder");
    {
        // Up to 10000 rows nothing goes through temporary files.
        MemoryRowSource rows(modelFields(), numberedModelRows(10000));
        SimpleWorkbookWriter writer(xlsxModelColumns());
        EXPECT_NO_THROW(runXlsx(writer, rows, dir / "fits.xlsx"));
    }
    MemoryRowSource rows(modelFields(), numberedModelRows(10001));
    SimpleWorkbookWriter writer(xlsxModelColumns());
    try {
        runXlsx(writer, rows, dir / "large.xlsx");
        FAIL() << "no error";
    } catch (const ExportError& e) {
        // rfind with position 0 matches only at the start, so this checks the message's prefix.
        EXPECT_EQ(std::string(e.what()).rfind("Unable to create temporary file", 0), 0u)
            << e.what();
    }
    // A failed run leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "large.xlsx"));
}

// The row limit fails the run; an earlier file of the name stays as it was.
TEST(XlsxExport, RowLimitEndsTheRunAndKeepsTheEarlierFile) {
    TempDir dir;
    BlankRows rows(1048574); // data rows 3 .. 1048576: one past the last allowed row number
    // A single column keeps the work per row small.
    SimpleWorkbookWriter writer({{"a", "Caption", true, 75}});
    writer.setRowSource(&rows);
    writeFile(dir / "huge.xlsx", "an earlier workbook");
    writer.setFileName(dir / "huge.xlsx");
    try {
        writer.run();
        FAIL() << "no error";
    } catch (const ExportError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "MS Excel spreadsheet can not contain more than 1048575 rows");
    }
    // Index 1048573 is the last one and would become sheet row 1048573 + 3 = 1048576; unlike after
    // the cancelled run, the source is not moved back to its starting index 0.
    EXPECT_EQ(rows.currentRow(), 1048573u); // where the run stopped
    EXPECT_EQ(readFile(dir / "huge.xlsx"), "an earlier workbook");
}
