// The workbook builder and the formatted export's command steps as automation calls:
// their order, the blocks of rows, the limits, and what a failure leaves behind.
#include "core/automation_recorder.h"
#include "core/export/formatted/builtinspreadsheet.h"
#include "core/export/formatted/formattedexport.h"
#include "support/fixture.h"
#include "support/rows_dataset.h"
#include "support/tables.h"
#include "support/xlsx_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tallyvane;
using tallyvane::test::Log;
using tallyvane::test::openQuery;
using tallyvane::test::readXlsx;
using tallyvane::test::recordingConnector;
using tallyvane::test::Rows;
using tallyvane::test::RowsDataSet;
using tallyvane::test::TempDir;

namespace {

// Row i is named by the letter 'A' + i, so count 3 gives A.pdf, B.pdf and C.pdf, each with
// directory /d/ and link /d/ plus the name; the tests keep count small so the names stay letters.
std::unique_ptr<Query> documents(int count) {
    Rows rows;
    for (int i = 0; i < count; ++i) {
        const std::string name = std::string(1, static_cast<char>('A' + i)) + ".pdf";
        rows.push_back({name, "/d/", "/d/" + name});
    }
    return openQuery(RecordLayout::Document, rows);
}

// The request keeps only the query's address, so the query must outlive the export; the worksheet
// name set here is what the log shows as Worksheet.Name=KVZ 17.
FormattedExportRequest documentsRequest(const Query& query, const std::string& file) {
    FormattedExportRequest r = formattedRequest(InventoryKind::Documents);
    r.query = &query;
    r.worksheetName = "KVZ 17";
    r.fileName = file;
    return r;
}

} // namespace

// Lines of a log that match the expected ones; an expected line ending in "*" matches
// any line that begins with the rest.
void expectLog(const Log& got, const std::vector<std::string>& expected) {
    // Sizes are asserted first because the loop indexes expected by got's positions; ASSERT ends
    // the function on a mismatch and prints the whole log for comparison.
    ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(got);
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::string& e = expected[i];
        // An empty expected line never counts as a prefix. "Range(D8,D8).ColumnWidth=*" compares
        // only its first 25 characters, so any width computed at run time passes.
        if (!e.empty() && e.back() == '*') {
            EXPECT_EQ(got[i].substr(0, e.size() - 1), e.substr(0, e.size() - 1)) << "line " << i;
        } else {
            EXPECT_EQ(got[i], e) << "line " << i;
        }
    }
}

// Lets a test check that a call occurs a given number of times without fixing its place in the
// log.
std::size_t countPrefix(const Log& log, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(
        log.begin(), log.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
}

TEST(WorkbookBuilder, CallsTheApplicationInTheLayoutOrder) {
    TempDir dir;
    Log log;
    auto data = documents(1);
    // The recording connector turns each automation call into a line of log, so the expected list
    // below is the exact call sequence, connect to release.
    FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion, recordingConnector(log));
    FormattedExportRequest r = documentsRequest(*data, (dir / "x.xlsx").string());
    r.settings.UseRowColors = 1;
    r.settings.UseLinkColor = 1;
    // This text colour is what turns up below as Font.Color=255 on each data cell of row 8.
    r.settings.TxtColor1 = "$000000FF";
    FormattedExportHooks hooks;
    hooks.finished = [&] { log.push_back("(progress window closed)"); };
    runFormattedExport(builder, r, hooks);

    // With one document row, the titles sit on row 6 over columns A to C, and the data on row 8.
    const std::string titles = "Range(A6,C6).";
    std::vector<std::string> expected = {
        "connect", "Workbooks.Add(-4167)", "Worksheets.Item(1)", "ScreenUpdating=0",
        "Worksheet.Name=KVZ 17",
        // the builder's title row and its range formatting
        "Range(A6,A6).Value=Docname", "Range(B6,B6).Value=Directory", "Range(C6,C6).Value=Link",
        titles + "Font.Name=Arial", titles + "Font.Size=12", titles + "Font.Color=4278190088",
        titles + "Font.Bold=1", titles + "Font.Italic=0", titles + "Font.Underline=0",
        titles + "Interior.Color=14338488"};
    // Each listed edge gets three calls, style, weight and colour, twelve in all, in the order the
    // builder sends them.
    for (const char* edge : {"8", "10", "7", "9"}) {
        const std::string b = titles + "Borders(" + edge + ").";
        expected.insert(expected.end(), {b + "LineStyle=1", b + "Weight=-4138", b + "Color=0"});
    }
    // The row fill spans A8 to D8 while the values span A8 to C8; column D later receives the
    // HYPERLINK formula and column C is hidden. The footer lands on row 10, two rows below the
    // single data row.
    expected.insert(
        expected.end(),
        {titles + "Orientation=0", titles + "WrapText=0", titles + "HorizontalAlignment=1",
         titles + "VerticalAlignment=-4108",
         // the record's row fill from the per-record event, then the block
         "Range(A8,D8).Interior.Color=16773606", "Range(A8,A8).NumberFormat=@",
         "Range(B8,B8).NumberFormat=@", "Range(C8,C8).NumberFormat=@", "Range(A8,C8).Value=[1x3]",
         "Range(A8,C8).Font.Name=Arial", "Range(A8,C8).Font.Size=10",
         "Range(A8,C8).Font.Color=4278190088", "Range(A8,C8).Font.Bold=0",
         "Range(A8,C8).Font.Italic=0", "Range(A8,C8).Font.Underline=0",
         "Range(A8,C8).Orientation=0", "Range(A8,C8).WrapText=0",
         "Range(A8,C8).HorizontalAlignment=1", "Range(A8,C8).VerticalAlignment=-4108",
         // the cells whose text colour differs from the data font
         "Range(A8,A8).Font.Color=255", "Range(B8,B8).Font.Color=255",
         "Range(C8,C8).Font.Color=255",
         // column sizing and auto-filter
         "Range(A1,C1).EntireColumn.AutoFit", "UsedRange.Row?",
         "UsedRange.Offset(0,0).AutoFilter(1,,1,,1)", "ScreenUpdating=0",
         // the command's layout steps
         "Range(A7,A7).Select", "ActiveWindow.FreezePanes=1", "Range(A1,A1).ColumnWidth=70",
         "Range(B1,B1).ColumnWidth=70", "Range(A3,A3).Value=Search filter : None",
         "Range(A4,A4).Value=Sort order : On document name",
         "Range(A6,A6).Value=Document filename (pdf)", "Range(B6,B6).Value=File path",
         "Range(D6,D6).Value=Document link", "Range(A6,D6).Font.Name=Arial",
         "Range(A6,D6).Font.Size=12", "Range(A6,D6).Borders.LineStyle=7",
         "Range(A6,D6).Interior.Color=14338488", "Range(A6,D6).Font.Bold=1",
         "Range(D8,D8).Value==HYPERLINK(C8)", "Range(C8,C8).ColumnWidth?",
         "Range(D8,D8).ColumnWidth=*", "Range(C1,C1).EntireColumn.Hidden=1",
         "Range(A1,A1).Value=KVZ Documentation Inventory", "Range(A1,A1).Font.Name=Arial",
         "Range(A1,A1).Font.Size=16", "Range(A1,A1).Font.Bold=1",
         "Range(A10,A10).Value=Created by Tallyvane - The Tallyvane authors 2019-2025",
         "Range(A10,A10).Font.Name=Arial", "Range(A10,A10).Font.Size=12",
         "Range(A10,A10).Font.Bold=1",
         // SaveSheet, the progress window, EndAutomation
         "Workbooks.Count?", "DisplayAlerts=0", "SaveAs(51)", "(progress window closed)",
         "DisplayAlerts=0", "Quit", "release"});
    // Count and order are checked line by line; only the D8 column width is matched by prefix.
    expectLog(log, expected);
    // The last two calls, Quit and release, leave the builder disconnected.
    EXPECT_FALSE(builder.connected());
}

TEST(WorkbookBuilder, RowsGoInBlocksOfTwentyAndGiveTheSameSheet) {
    Rows rows;
    // Forty-five model rows make two full blocks of twenty and a last block of five.
    for (int i = 0; i < 45; ++i) {
        rows.push_back(
            {"M" + std::to_string(i) + ".3dm", "Resourcen", "/s/", "/k/" + std::to_string(i)});
    }
    TempDir dir;
    Log log;
    auto data = openQuery(RecordLayout::Model, rows);
    FormattedExportRequest r = formattedRequest(InventoryKind::Models);
    r.query = data.get();
    r.worksheetName = "KVZ";
    r.settings.UseCatalogue = 1;
    r.settings.UseRowColors = 1;
    r.fileName = (dir / "blocks.xlsx").string();
    FormattedWorkbookBuilder blocks(kUnknownSpreadsheetVersion, recordingConnector(log));
    runFormattedExport(blocks, r);
    // Model data starts on row 9 in this setup, so the blocks cover rows 9 to 28, 29 to 48 and 49
    // to 53, four columns wide.
    EXPECT_EQ(countPrefix(log, "Range(A9,D28).Value=[20x4]"), 1u);
    EXPECT_EQ(countPrefix(log, "Range(A29,D48).Value=[20x4]"), 1u);
    EXPECT_EQ(countPrefix(log, "Range(A49,D53).Value=[5x4]"), 1u);
    EXPECT_EQ(countPrefix(log, "Range(A9,D28).Font.Name"), 1u) << "one range format per block";
    EXPECT_EQ(countPrefix(log, "Range(D49,D53).NumberFormat=@"), 1u);
    // Four columns times three blocks gives twelve NumberFormat calls; one per row would give 180.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.ends_with("NumberFormat=@"); }),
              12)
        << "one number format per column and block";

    // This builder has no recording connector and writes one record per block. The two files must
    // read back equal, so the block size changes only the number of calls, not the sheet.
    FormattedWorkbookBuilder single(kUnknownSpreadsheetVersion);
    single.BlockOfRecords = 1;
    r.fileName = (dir / "single.xlsx").string();
    runFormattedExport(single, r);
    EXPECT_EQ(readXlsx(dir / "blocks.xlsx"), readXlsx(dir / "single.xlsx"));
}

TEST(WorkbookBuilder, ProgressMovesOncePerRecordAndTheQueryStaysPut) {
    TempDir dir;
    auto data = documents(3);
    // The query is moved to row 2 first, so the test can see that the export puts its position
    // back afterwards.
    data->moveTo(2);
    int queryEvents = 0;
    // Any event from the query would mean its views followed the records the export walks through.
    data->addListener([&](QueryEvent) { ++queryEvents; });
    std::vector<std::size_t> positions;
    int messages = 0;
    std::vector<bool> busy;
    FormattedExportHooks hooks;
    hooks.progress = [&](std::size_t p) { positions.push_back(p); };
    hooks.processMessages = [&] { ++messages; };
    hooks.busy = [&](bool on) { busy.push_back(on); };
    FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
    runFormattedExport(builder, documentsRequest(*data, (dir / "p.xlsx").string()), hooks);
    // Three records give three progress reports and three message pumps, and busy is switched on
    // once and off once around the whole export.
    EXPECT_EQ(positions, (std::vector<std::size_t>{2, 3, 3}));
    EXPECT_EQ(messages, 3);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(data->recNo(), 2u) << "the list keeps its selected row";
    EXPECT_EQ(queryEvents, 0) << "the views never followed the walk";
    // After the export the builder's events and data set are cleared, so it no longer refers to
    // this query.
    EXPECT_FALSE(builder.OnExportRecords) << "the export's events are detached afterwards";
    EXPECT_EQ(builder.Dataset, nullptr);
}

TEST(WorkbookBuilder, TheRowsAreThoseOfTheQueryWhenTheExportStarts) {
    TempDir dir;
    auto data = documents(3);
    FormattedExportRequest r = documentsRequest(*data, (dir / "s.xlsx").string());
    FormattedExportHooks hooks;
    // A filter typed while the rows are written reruns the tab's query.
    hooks.processMessages = [&] {
        // This reruns the query mid-export with a filter that keeps only B.pdf. A8 to A10 still
        // holding all three names, and the footer at A12, shows the export went on with the rows
        // it had at the start.
        data->setStatement("SELECT * FROM Models WHERE UPPER(Docname) LIKE \"%B%\"");
        data->open();
    };
    FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
    runFormattedExport(builder, r, hooks);
    const auto sheet = readXlsx(r.fileName);
    EXPECT_EQ(sheet.value("A8"), "A.pdf");
    EXPECT_EQ(sheet.value("A9"), "B.pdf");
    EXPECT_EQ(sheet.value("A10"), "C.pdf");
    EXPECT_EQ(sheet.value("A12"), "Created by Tallyvane - The Tallyvane authors 2019-2025");
}

TEST(WorkbookBuilder, TheTabAndSettingsAreFixedWhenTheExportStarts) {
    TempDir dir;
    auto data = documents(3);
    FormattedExportRequest r = documentsRequest(*data, (dir / "t.xlsx").string());
    r.settings.UseRowColors = 1;
    FormattedExportHooks hooks;
    // The user switches to the Models tab and turns row colours off while the rows
    // are written.
    hooks.processMessages = [&] {
        // Kind, row colours and first data row are all changed after the start; the sheet below
        // still has the documents title, data from row 8 with the formula at D10, and row colours
        // on.
        r.kind = InventoryKind::Models;
        r.settings.UseRowColors = 0;
        r.firstDataRow = 9;
    };
    FormattedWorkbookBuilder builder(kUnknownSpreadsheetVersion);
    runFormattedExport(builder, r, hooks);
    const auto sheet = readXlsx(r.fileName);
    EXPECT_EQ(sheet.value("A1"), "KVZ Documentation Inventory");
    EXPECT_EQ(sheet.value("D10"), "=HYPERLINK(C10)");
    EXPECT_EQ(sheet.at("A9").fill, "FFFFFFFF") << "row 9 of a documents sheet carries colour 2";
    // A tinted row 10 after the white row 9 shows that row colours stayed on despite the change to
    // the settings.
    EXPECT_EQ(sheet.at("A10").fill, "FFE6F1FF");
    EXPECT_EQ(sheet.value("A12"), "Created by Tallyvane - The Tallyvane authors 2019-2025");
}

TEST(WorkbookBuilder, AFailedExportLeavesNoHalfBuiltWorkbookBehind) {
    struct Case {
        std::string what;
        int version;
        std::string sheetName;
        bool queryOpen;
        bool folderInPlace;
    };
    // Each case makes the export fail at a different point: a closed query, a worksheet name with
    // a colon, version 11 asked for an .xlsx file, or a folder standing at the output path.
    const Case cases[] = {
        {"closed query", kUnknownSpreadsheetVersion, "KVZ 16", false, false},
        {"refused worksheet name", kUnknownSpreadsheetVersion, "KVZ:16", true, false},
        {"application without .xlsx", 11, "KVZ 16", true, false},
        {"file cannot be written", kUnknownSpreadsheetVersion, "KVZ 16", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        Log log;
        FormattedWorkbookBuilder builder(c.version, recordingConnector(log));
        Rows many;
        // Thirty old rows; if any of them reached the file of the next export, A9 there would not
        // read empty.
        for (int i = 0; i < 30; ++i) {
            many.push_back({"Old" + std::to_string(i) + ".pdf", "/o/", "/o/x.pdf"});
        }
        auto first = openQuery(RecordLayout::Document, many);
        if (!c.queryOpen) {
            first->close();
        }
        const auto file = dir / "out.xlsx";
        if (c.folderInPlace) {
            // A folder with a child in it at the file's own path makes the save fail, and it must
            // still be there afterwards, as the is_directory check expects.
            std::filesystem::create_directories(file / "sub");
        }
        FormattedExportRequest r = documentsRequest(*first, file.string());
        r.worksheetName = c.sheetName;
        bool closed = false;
        FormattedExportHooks hooks;
        hooks.finished = [&] { closed = true; };
        EXPECT_THROW(runFormattedExport(builder, r, hooks), FormattedExportError);
        EXPECT_FALSE(builder.connected());
        EXPECT_FALSE(closed);
        // The log stays empty when the export fails before any automation call; otherwise the
        // engine must be quit and then released, in that order.
        if (!log.empty()) {
            EXPECT_EQ(log.back(), "release");
            EXPECT_EQ(log[log.size() - 2], "Quit") << "the engine is ended, not left running";
        }
        EXPECT_EQ(std::filesystem::is_directory(file), c.folderInPlace);
        std::size_t leftovers = 0;
        // Any entry other than the target path would be a temporary file left behind by the failed
        // save.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            leftovers += entry.path() != file ? 1 : 0;
        }
        EXPECT_EQ(leftovers, 0u) << "no temporary file stays behind";

        // The next export with the same builder starts on a new workbook.
        if (c.folderInPlace) {
            std::filesystem::remove_all(file);
        }
        log.clear();
        auto second = documents(1);
        FormattedExportRequest next = documentsRequest(*second, file.string());
        // Reusing the same builder shows that a failure leaves nothing behind to spoil the next
        // run, which must again begin with connect and Workbooks.Add.
        FormattedWorkbookBuilder& sameBuilder = builder;
        // Version 11 refused .xlsx in its case, so it gets an .xls name; only the .xlsx results
        // are read back and checked.
        if (c.version < kFirstXlsxVersion) {
            next.fileName = (dir / "out.xls").string();
        }
        ASSERT_NO_THROW(runFormattedExport(sameBuilder, next));
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0], "connect");
        EXPECT_EQ(log[1], "Workbooks.Add(-4167)");
        if (c.version >= kFirstXlsxVersion) {
            const auto sheet = readXlsx(file);
            EXPECT_EQ(sheet.value("A8"), "A.pdf");
            EXPECT_EQ(sheet.value("A9"), "");
            EXPECT_EQ(sheet.value("A10"), "Created by Tallyvane - The Tallyvane authors 2019-2025");
        }
    }
}

TEST(WorkbookBuilder, FillSheetKeepsToTheVersionsLimits) {
    // Texts: version 11 holds 910 characters, a text reaching them is cut.
    RowsDataSet texts({"Docname"}, {{std::string(909, 'a')}, {std::string(910, 'b')}});
    texts.moveTo(2);
    // Here the 910-character text comes back as 907 characters plus "...", still 910 in all, while
    // the 909-character text is kept whole.
    FormattedWorkbookBuilder old(11);
    old.Dataset = &texts;
    // Titles go on row 1 and data from row 2, so the model's column 1 holds Docname at row 1 and
    // the two records at rows 2 and 3.
    old.BeginRowTitles = 1;
    old.BeginRowData = 2;
    old.FillSheet();
    const automation::SheetModel& model = *automation::builtInSheetModel(old.worksheet());
    const auto text = [&](int row) { return model.pools().text(model.find(row, 1)->text); };
    EXPECT_EQ(text(1), "Docname");
    EXPECT_EQ(text(2), std::string(909, 'a'));
    EXPECT_EQ(text(3), std::string(907, 'b') + "...");
    EXPECT_EQ(texts.recNo(), 2u) << "the data set's current row is restored";
    EXPECT_EQ(texts.controlsDisabled, 0) << "its views are attached again";
    old.EndAutomation();

    // Rows and columns beyond the sheet of version 11.
    RowsDataSet rows({"Docname"}, Rows(10, {"x"}));
    FormattedWorkbookBuilder tall(11);
    tall.Dataset = &rows;
    // Ten records starting at 65530 would need rows up to 65539. FillSheet throws, yet still
    // attaches the data set's views again, as controlsDisabled shows.
    tall.BeginRowData = 65530;
    EXPECT_THROW(tall.FillSheet(), WorkbookBuildError);
    EXPECT_EQ(rows.controlsDisabled, 0);
    tall.Abandon();
    std::vector<std::string> names;
    // 257 fields, one more than version 11 allows; version 16 accepts them, and the last title,
    // F256, lands in column 257 on the default title row 7, which is column IW (9 × 26 + 23).
    for (int i = 0; i < 257; ++i) {
        names.push_back("F" + std::to_string(i));
    }
    RowsDataSet wide(names, {});
    FormattedWorkbookBuilder narrow(11);
    narrow.Dataset = &wide;
    EXPECT_THROW(narrow.FillSheet(), WorkbookBuildError);
    FormattedWorkbookBuilder current(16);
    current.Dataset = &wide;
    EXPECT_NO_THROW(current.FillSheet());
    const automation::SheetModel& wideModel = *automation::builtInSheetModel(current.worksheet());
    EXPECT_EQ(wideModel.pools().text(wideModel.find(7, 257)->text), "F256") << "column IW";

    // No data set, or one that is not open.
    FormattedWorkbookBuilder none(99);
    EXPECT_THROW(none.FillSheet(), WorkbookBuildError);
    RowsDataSet closed({"Docname"}, {{"x"}});
    closed.open = false;
    none.Dataset = &closed;
    EXPECT_THROW(none.FillSheet(), WorkbookBuildError);
    EXPECT_FALSE(none.connected()) << "nothing was started";
}
