// The open query as the writers' row source: its order, its current row and its listeners.
#include "core/export/csv/csvwriter.h"
#include "core/export/queryrowsource.h"

#include "support/fixture.h"
#include "support/tables.h"

#include <gtest/gtest.h>

using tallyvane::CsvWriter;
using tallyvane::ExportError;
using tallyvane::Query;
using tallyvane::QueryEvent;
using tallyvane::QueryRowSource;
using tallyvane::RecordLayout;
using tallyvane::test::makeTable;
using tallyvane::test::readFile;
using tallyvane::test::TempDir;

namespace {

// Each test starts from an open query over four Document rows, filtered to names that hold a B in
// any case and ordered by Docname, so it holds b.pdf then xb.pdf; moves counts only the row
// changes heard after open.
class QueryRows : public ::testing::Test {
protected:
    void SetUp() override {
        query.setTable(makeTable(RecordLayout::Document, {{"c.pdf", "D:\\c\\", "D:\\c\\c.pdf"},
                                                          {"a.pdf", "D:\\a\\", "D:\\a\\a.pdf"},
                                                          {"b.pdf", "D:\\b\\", ""},
                                                          {"xb.pdf", "D:\\x\\", "l"}}));
        query.setStatement("SELECT * FROM Models WHERE UPPER(Docname) LIKE '%B%' ORDER BY Docname");
        query.open();
        query.addListener([this](QueryEvent e) {
            if (e == QueryEvent::CurrentRowChanged) {
                ++moves;
            }
        });
    }

    // "Nothing" names no field of the table, so column N is written empty on every row.
    CsvWriter writer{{{"Docname", "Name"}, {"link", "Link"}, {"Nothing", "N"}}};
    Query query{RecordLayout::Document};
    int moves = 0;
    TempDir dir;
};

} // namespace

TEST_F(QueryRows, WritesTheSnapshotInItsOrderWithoutMovingTheListsEachRow) {
    // The query's own positions count from 1, so this puts it on its second row, xb.pdf, before
    // the run begins.
    query.moveTo(2);
    moves = 0;
    QueryRowSource rows(query);
    writer.setRowSource(&rows);
    writer.setFileName(dir / "q.csv");
    std::vector<std::size_t> seen;
    writer.setProgressHandler(
        [&](std::size_t, std::size_t, bool&) { seen.push_back(rows.currentRow().value_or(99)); });
    writer.run();
    // Field names match without regard to case, as the query's own names do.
    EXPECT_EQ(readFile(dir / "q.csv"), "Name;Link;N\r\n\r\nb.pdf;;\r\nxb.pdf;l;\r\n");
    // The handler ran three times: on row 0, on row 1, and once more with row 1 still current.
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 1}));
    // After a good run the query is where it was before, and no listener heard a move.
    EXPECT_EQ(query.recNo(), 2u);
    EXPECT_EQ(moves, 0);
}

// "file" is a regular file, so the output path below it cannot be made and run throws; the query
// is then left on recNo 1, with exactly one move reported.
TEST_F(QueryRows, AFailedRunLeavesTheQueryOnItsFirstRow) {
    query.moveTo(2);
    moves = 0;
    tallyvane::test::writeFile(dir / "file", "x");
    QueryRowSource rows(query);
    writer.setRowSource(&rows);
    writer.setFileName(dir / "file" / "q.csv");
    EXPECT_THROW(writer.run(), ExportError);
    EXPECT_EQ(query.recNo(), 1u);
    EXPECT_EQ(moves, 1);
}

TEST_F(QueryRows, OutsideARunItFollowsTheQuery) {
    QueryRowSource rows(query);
    EXPECT_EQ(rows.rowCount(), 2u);
    EXPECT_EQ(rows.currentRow(), 0u);
    // The source counts rows from 0 and the query from 1, so row 1 here is recNo 2.
    rows.moveTo(1);
    EXPECT_EQ(query.recNo(), 2u);
    EXPECT_EQ(rows.value(*rows.fieldIndex("Docname")), "xb.pdf");
    EXPECT_FALSE(rows.fieldIndex("Modelname"));
    // Once the query is closed, the source reports no rows and no current row.
    query.close();
    EXPECT_EQ(rows.rowCount(), 0u);
    EXPECT_FALSE(rows.currentRow());
}
