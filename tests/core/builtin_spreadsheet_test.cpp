// The built-in spreadsheet engine: addresses, formulas, formats, widths, what it
// refuses, and saving.
#include "core/export/celladdress.h"
#include "core/export/formatted/builtinspreadsheet.h"
#include "core/export/formatted/textwidth.h"
#include "core/export/textpool.h"
#include "support/fixture.h"
#include "support/fixture_user.h"
#include "support/xlsx_reader.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tallyvane::automation;
using tallyvane::test::readFile;
using tallyvane::test::readXlsx;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

namespace {

// Gives each test a fresh built-in application with one workbook holding one worksheet. The
// members initialise in declaration order, so app must exist before book and book before sheet.
// The accessors read the sheet's model directly, so a test can check what an automation call
// actually stored.
struct Engine {
    std::unique_ptr<Application> app = startBuiltInSpreadsheet();
    Workbook& book = app->addWorkbook(xlWBATWorksheet);
    Worksheet& sheet = book.worksheet(1);

    const SheetModel& model() const { return *builtInSheetModel(sheet); }
    // A cell that was never stored reads as style 0 of the pool, so checks on untouched cells see
    // the pool's first style instead of failing.
    const CellStyle& style(int row, int column) const {
        const Cell* cell = model().find(row, column);
        return model().pools().style(cell != nullptr ? cell->style : 0);
    }
    // Gives the stored text, which for a formula cell is the formula itself, as the tests below
    // show; a cell that was never stored gives an empty string.
    std::string text(int row, int column) const {
        const Cell* cell = model().find(row, column);
        return cell != nullptr ? std::string(model().pools().text(cell->text)) : std::string();
    }
    // A cell that was never stored reports Empty, the same as a stored empty cell.
    CellKind kind(int row, int column) const {
        const Cell* cell = model().find(row, column);
        return cell != nullptr ? cell->kind : CellKind::Empty;
    }
    // Sets one value on the range between two corners; the corners may come in either order, as
    // E11 and E9 do below.
    void set(const std::string& a, const std::string& b, const std::string& value) {
        sheet.range(a, b)->setValue(value);
    }
};

} // namespace

// Columns count in base 26 with no zero digit: after Z the count starts over with two letters, so
// 27 is AA, 702 (26 × 26 + 26) is ZZ and 703 is AAA. Column 16384 (XFD) and row 1048576 are the
// largest accepted.
TEST(CellAddress, ColumnLettersAndAddresses) {
    const std::pair<int, const char*> letters[] = {{1, "A"},     {26, "Z"},     {27, "AA"},
                                                   {52, "AZ"},   {53, "BA"},    {702, "ZZ"},
                                                   {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [n, text] : letters) {
        EXPECT_EQ(columnLetters(n), text);
        EXPECT_EQ(parseCellAddress(std::string(text) + "1"), (CellRef{1, n})) << text;
    }
    // Dollar signs and lower-case letters are accepted: $d$9 is row 9, column 4.
    EXPECT_EQ(parseCellAddress("$d$9"), (CellRef{9, 4}));
    EXPECT_EQ(parseCellAddress("A1048576"), (CellRef{1048576, 1}));
    // Refused: empty text, a lone letter or digit, row 0, one past either limit, four letters,
    // characters after or inside the address, digits first, a doubled dollar and a minus sign.
    for (const char* bad :
         {"", "A", "7", "A0", "A1048577", "XFE1", "AAAA1", "A1B", "A 1", "1A", "$$A1", "A-1"}) {
        EXPECT_EQ(parseCellAddress(bad), std::nullopt) << bad;
    }
}

// A reference's relative parts move by the given rows and columns, and a dollar pins its part: D9
// moved 99991 rows becomes D100000. Text in quotes stays, and so does a quoted sheet name, though
// the reference after it moves. LOG10, itself a valid address, stays as a function name, and Zug
// has no row. Moving A1 up one or XFD1 right one leaves the sheet and gives #REF!.
TEST(CellAddress, FormulasMoveTheirRelativeReferences) {
    const struct {
        const char* formula;
        int rows, columns;
        const char* moved;
    } cases[] = {
        {"=HYPERLINK(D9)", 1, 0, "=HYPERLINK(D10)"},
        {"=HYPERLINK(D9)", 99991, 0, "=HYPERLINK(D100000)"},
        {"=HYPERLINK($D9)", 2, 3, "=HYPERLINK($D11)"},
        {"=HYPERLINK(D$9)", 2, 1, "=HYPERLINK(E$9)"},
        {"=SUM(A1:B2)*2", 1, 1, "=SUM(B2:C3)*2"},
        {"=\"D9 \"\"A1\"\"\"&D9", 1, 0, "=\"D9 \"\"A1\"\"\"&D10"},
        {"='Sheet A1'!B2", 1, 0, "='Sheet A1'!B3"},
        {"=LOG10(A1)", 1, 0, "=LOG10(A2)"},
        {"=A1", -1, 0, "=#REF!"},
        {"=XFD1", 0, 1, "=#REF!"},
        {"=Zug", 1, 0, "=Zug"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(moveFormula(c.formula, c.rows, c.columns), c.moved) << c.formula;
    }
    // A bracket inside a quoted string does not count; an unclosed bracket, a stray closing one or
    // an unclosed quote makes a formula ill-formed.
    EXPECT_TRUE(formulaIsWellFormed("=HYPERLINK(\"a(\")"));
    EXPECT_FALSE(formulaIsWellFormed("=HYPERLINK(D9"));
    EXPECT_FALSE(formulaIsWellFormed("=A1)"));
    EXPECT_FALSE(formulaIsWellFormed("=\"open"));
}

// Id 0 is the empty text, so 5000 distinct texts make 5001 entries. Interning them again must
// return the same ids without growing the pool.
TEST(TextPool, KeepsEachTextOnceAndFindsItAgain) {
    TextPool pool;
    EXPECT_EQ(pool.intern(""), 0u);
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 5000; ++i) {
        ids.push_back(pool.intern("/sim/Resourcen/Ordner_" + std::to_string(i) + "/"));
    }
    EXPECT_EQ(pool.size(), 5001u);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = "/sim/Resourcen/Ordner_" + std::to_string(i) + "/";
        ASSERT_EQ(pool.intern(text), ids[static_cast<std::size_t>(i)]);
        ASSERT_EQ(pool.text(ids[static_cast<std::size_t>(i)]), text);
        // Each stored text is followed by a NUL in memory, so its data can be passed on as a C
        // string.
        ASSERT_EQ(pool.text(ids[static_cast<std::size_t>(i)]).data()[text.size()], '\0');
    }
    EXPECT_EQ(pool.size(), 5001u);
    // An embedded NUL is part of the text: the three bytes of "a\0b" stay distinct from "a" and
    // read back whole.
    const std::string withNul("a\0b", 3);
    EXPECT_NE(pool.intern(withNul), pool.intern("a"));
    EXPECT_EQ(pool.text(pool.intern(withNul)), withNul);
}

TEST(BuiltInSpreadsheet, ValuesFormulasAndTextCells) {
    Engine e;
    // One formula set over E9:E11 is stored in each cell with its relative reference moved by that
    // cell's distance from the top row: E10 gets D10 and E11 gets D11.
    e.set("E11", "E9", "=HYPERLINK(D9)");
    EXPECT_EQ(e.text(9, 5), "=HYPERLINK(D9)");
    EXPECT_EQ(e.text(10, 5), "=HYPERLINK(D10)");
    EXPECT_EQ(e.text(11, 5), "=HYPERLINK(D11)");
    EXPECT_EQ(e.kind(11, 5), CellKind::Formula);

    // A cell formatted as text keeps what it is given as text.
    e.sheet.range("A9", "A10")->setNumberFormat("@");
    // Only column A is formatted as text. So A9 keeps "=1+1.3dm" as text and A10 keeps the leading
    // zeros of 007, while B9 becomes a formula. B10 is left unset in the array and stays empty.
    ValueArray values(2, 2);
    values.at(0, 0) = "=1+1.3dm";
    values.at(0, 1) = "=B1";
    values.at(1, 0) = "007";
    e.sheet.range("A9", "B10")->setValue(values);
    EXPECT_EQ(e.kind(9, 1), CellKind::Text);
    EXPECT_EQ(e.text(9, 1), "=1+1.3dm");
    EXPECT_EQ(e.kind(9, 2), CellKind::Formula) << "B9 is not formatted as text";
    EXPECT_EQ(e.text(10, 1), "007");
    EXPECT_EQ(e.kind(10, 2), CellKind::Empty);

    // A 2 x 2 array does not fit the 1 x 2 range A1:B1 and is refused, and so is an ill-formed
    // formula. 32767 characters is the longest text a cell takes.
    EXPECT_THROW(e.sheet.range("A1", "B1")->setValue(values), AutomationError);
    EXPECT_THROW(e.set("A1", "A1", "=HYPERLINK(D9"), AutomationError);
    EXPECT_NO_THROW(e.set("A1", "A1", std::string(32767, 'x')));
    EXPECT_THROW(e.set("A1", "A1", std::string(32768, 'x')), AutomationError);
}

// Each outline edge lands only on the cells along that side of B2:D4. A corner such as B2 gets two
// edges, a side cell such as C2 one, and the centre C3 none.
TEST(BuiltInSpreadsheet, AnOutlineGivesEachCellItsOwnEdges) {
    Engine e;
    const auto range = e.sheet.range("D4", "B2"); // corners in reverse order
    for (const int edge : {xlEdgeTop, xlEdgeRight, xlEdgeLeft, xlEdgeBottom}) {
        range->borders().item(edge).setLineStyle(xlContinuous);
        range->borders().item(edge).setWeight(xlMedium);
        range->borders().item(edge).setColor(0);
    }
    // One letter per edge: - for none, M for medium, t for any other weight.
    auto drawn = [&](int row, int column) {
        std::string s;
        for (const EdgeStyle& edge : e.style(row, column).edges) {
            s += edge.lineStyle == xlLineStyleNone ? '-' : edge.weight == xlMedium ? 'M' : 't';
        }
        return s; // left, top, bottom, right
    };
    EXPECT_EQ(drawn(2, 2), "MM--");
    EXPECT_EQ(drawn(2, 3), "-M--");
    EXPECT_EQ(drawn(2, 4), "-M-M");
    EXPECT_EQ(drawn(3, 3), "----");
    EXPECT_EQ(drawn(4, 2), "M-M-");
    EXPECT_EQ(drawn(4, 4), "--MM");

    // Setting every line of a range keeps an edge's weight and draws the others thin.
    e.sheet.range("B2", "E2")->borders().setLineStyle(7);
    // B2 keeps the medium left and top from the outline and gains thin bottom and right edges. E2,
    // outside the outline, has thin edges on all four sides, in line style 7.
    EXPECT_EQ(drawn(2, 2), "MMtt");
    EXPECT_EQ(drawn(2, 4), "tMtM");
    EXPECT_EQ(drawn(2, 5), "tttt");
    EXPECT_EQ(e.style(2, 5).edges[kTopEdge].lineStyle, 7);
    EXPECT_EQ(drawn(3, 2), "M---") << "the row below keeps its own edges";

    // Removing one edge leaves the cell's other three as they were.
    e.sheet.range("B2", "B2")->borders().item(xlEdgeLeft).setLineStyle(xlLineStyleNone);
    EXPECT_EQ(drawn(2, 2), "-Mtt");
}

// Widths are compared with each other, with a floor of 3 for short text and 25 for the 16-point
// cell. A HYPERLINK formula is measured by the text of the cell it points to, so column E matches
// column B exactly.
TEST(BuiltInSpreadsheet, AutoFitFollowsTheTexts) {
    Engine e;
    e.set("A1", "A1", "short");
    e.set("B1", "B1", "a considerably longer text in the column");
    e.set("C1", "C1", "a considerably longer text in the column");
    e.sheet.range("C1", "C1")->font().setBold(true);
    e.set("D2", "D2", "Resourcen\\Immobilien");
    e.sheet.range("D2", "D2")->font().setName("Arial");
    e.sheet.range("D2", "D2")->font().setSize(16);
    e.set("E1", "E1", "=HYPERLINK(B1)");
    // Auto-fit on the entire columns A:F also measures D2, below the first row.
    e.sheet.range("A1", "F1")->entireColumn()->autoFit();
    const auto width = [&](const char* cell) {
        return e.sheet.range(cell, cell)->columnWidth().value();
    };
    EXPECT_GT(width("A1"), 3.0);
    EXPECT_LT(width("A1"), width("B1"));
    EXPECT_LT(width("B1"), width("C1")) << "bold runs wider";
    EXPECT_GT(width("D1"), 25.0) << "a large font runs wider";
    EXPECT_DOUBLE_EQ(width("E1"), width("B1")) << "a link shows its target's text";
    EXPECT_DOUBLE_EQ(width("F1"), kStandardColumnWidth) << "an empty column keeps the standard";
    // A range whose columns differ in width reports no width. After both are set to 70, any range
    // within A:B reports 70.
    EXPECT_EQ(e.sheet.range("A1", "B1")->columnWidth(), std::nullopt);
    e.sheet.range("A1", "B1")->setColumnWidth(70);
    EXPECT_EQ(e.sheet.range("B5", "A9")->columnWidth(), 70.0);
    // Hiding applies to the whole column D and only to it, so column 5 stays visible.
    e.sheet.range("D1", "D1")->entireColumn()->setHidden(true);
    EXPECT_TRUE(e.model().column(4).hidden);
    EXPECT_FALSE(e.model().column(5).hidden);
}

// An empty sheet's used range starts at A1. Once cells are filled, it covers text and fill alike:
// text in A7:C7 and fill in A9:D11 give A7:D11, as the autofilter area shows.
TEST(BuiltInSpreadsheet, UsedRangeOffsetAutoFilterAndFreeze) {
    Engine e;
    EXPECT_EQ(e.sheet.usedRange()->row(), 1) << "an empty sheet's used range is A1";
    e.set("A7", "C7", "t");
    e.sheet.range("A9", "D11")->interior().setColor(255);
    const auto used = e.sheet.usedRange();
    EXPECT_EQ(used->row(), 7);
    used->offset(0, 0)->autoFilter(1, std::nullopt, xlAnd, std::nullopt, true);
    EXPECT_EQ(e.model().autoFilter, (Area{7, 1, 11, 4}));
    // Refused: an offset above row 1, filter field 5 on a range of only 4 columns, and a criterion
    // of "x".
    EXPECT_THROW(used->offset(-7, 0), AutomationError);
    EXPECT_THROW(used->autoFilter(5, std::nullopt, xlAnd, std::nullopt, true), AutomationError);
    EXPECT_THROW(used->autoFilter(1, std::string("x"), xlAnd, std::nullopt, true), AutomationError);

    // Freezing with A8 selected records A8; freezing again with A1 selected leaves no frozen cell.
    e.sheet.range("A8", "A8")->select();
    e.app->activeWindow().setFreezePanes(true);
    EXPECT_EQ(e.model().frozenAt, (CellRef{8, 1}));
    e.sheet.range("A1", "A1")->select();
    e.app->activeWindow().setFreezePanes(true);
    EXPECT_EQ(e.model().frozenAt, std::nullopt);
}

TEST(BuiltInSpreadsheet, RefusesWhatTheApplicationRefuses) {
    // Sheet names are refused when empty, when they hold a colon or brackets, when they start with
    // an apostrophe, when they are longer than 31 characters, or when they are "history" in lower
    // case. The numeric cases name the first refused value: font size 0 and 410, border index 6,
    // border weight 3 and column width 256.
    const std::pair<const char*, std::function<void(Engine&)>> cases[] = {
        {"empty sheet name", [](Engine& e) { e.sheet.setName(""); }},
        {"colon in sheet name", [](Engine& e) { e.sheet.setName("KVZ:16"); }},
        {"bracket in sheet name", [](Engine& e) { e.sheet.setName("KVZ [16]"); }},
        {"apostrophe first", [](Engine& e) { e.sheet.setName("'KVZ"); }},
        {"32 characters", [](Engine& e) { e.sheet.setName(std::string(32, 'K')); }},
        {"History", [](Engine& e) { e.sheet.setName("history"); }},
        {"row 0", [](Engine& e) { e.sheet.range("A0", "A1"); }},
        {"column XFE", [](Engine& e) { e.sheet.range("A1", "XFE1"); }},
        {"font size 0", [](Engine& e) { e.sheet.range("A1", "A1")->font().setSize(0); }},
        {"font size 410", [](Engine& e) { e.sheet.range("A1", "A1")->font().setSize(410); }},
        {"colour", [](Engine& e) { e.sheet.range("A1", "A1")->interior().setColor(0x1FFFFFFF); }},
        {"orientation", [](Engine& e) { e.sheet.range("A1", "A1")->setOrientation(91); }},
        {"alignment", [](Engine& e) { e.sheet.range("A1", "A1")->setHorizontalAlignment(3); }},
        {"border index", [](Engine& e) { e.sheet.range("A1", "A1")->borders().item(6); }},
        {"border weight",
         [](Engine& e) { e.sheet.range("A1", "A1")->borders().item(7).setWeight(3); }},
        {"whole column value",
         [](Engine& e) { e.sheet.range("A1", "A1")->entireColumn()->setValue("x"); }},
        {"hide part of a column", [](Engine& e) { e.sheet.range("A1", "A1")->setHidden(true); }},
        {"auto-fit a cell", [](Engine& e) { e.sheet.range("A1", "A1")->autoFit(); }},
        {"column width 256", [](Engine& e) { e.sheet.range("A1", "A1")->setColumnWidth(256); }},
        {"other file format", [](Engine& e) { e.sheet.saveAs("/tmp/x.xls", 56); }},
        {"other template", [](Engine& e) { e.app->addWorkbook(-4109); }},
        {"worksheet 2", [](Engine& e) { e.book.worksheet(2); }},
        {"after quit",
         [](Engine& e) {
             // After quit the sheet can no longer be used, so even taking a range from it throws.
             e.app->quit();
             e.sheet.range("A1", "A1");
         }},
    };
    // Each case gets a fresh Engine, so no refused call carries its state into the next.
    for (const auto& [what, call] : cases) {
        Engine e;
        EXPECT_THROW(call(e), AutomationError) << what;
    }
    Engine e;
    // Accepted: spaces, non-ASCII letters, and exactly 31 characters.
    for (const char* name :
         {"KVZ 16", "KVZ", "Übersicht Straßen", "0123456789012345678901234567890"}) {
        EXPECT_NO_THROW(e.sheet.setName(name)) << name;
        EXPECT_EQ(e.sheet.name(), name);
    }
    e.app->quit();
    EXPECT_EQ(e.app->workbookCount(), 0);
}

TEST(BuiltInSpreadsheet, SavingReplacesAFileOnlyWhenAllowedAndWhole) {
    TALLYVANE_RUN_AS_ORDINARY_USER();
    TempDir dir;
    const auto file = dir / "kept.xlsx";
    writeFile(file, "older");
    Engine e;
    e.sheet.setName("KVZ 15");
    e.set("A1", "A1", "Zug");
    // With display alerts on, replacing an existing file throws and the old bytes stay. With
    // alerts off, the same save replaces the file.
    EXPECT_THROW(e.sheet.saveAs(file.string(), xlOpenXMLWorkbook), AutomationError)
        << "with alerts on nobody confirms the replacement";
    EXPECT_EQ(readFile(file), "older");
    e.app->setDisplayAlerts(false);
    e.sheet.saveAs(file.string(), xlOpenXMLWorkbook);
    const auto sheet = readXlsx(file);
    EXPECT_EQ(sheet.name, "KVZ 15");
    EXPECT_EQ(sheet.value("A1"), "Zug");

    // A folder in the file's place, and a folder without write access.
    std::filesystem::create_directories(dir / "folder.xlsx");
    // Saving fails onto a folder of the same name, into a missing folder, and into a folder where
    // the owner may only read and enter. The file in the locked folder keeps its old content.
    EXPECT_THROW(e.sheet.saveAs((dir / "folder.xlsx").string(), xlOpenXMLWorkbook),
                 AutomationError);
    EXPECT_THROW(e.sheet.saveAs((dir / "missing" / "a.xlsx").string(), xlOpenXMLWorkbook),
                 AutomationError);
    const auto locked = dir / "locked";
    std::filesystem::create_directories(locked);
    writeFile(locked / "a.xlsx", "older");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    EXPECT_THROW(e.sheet.saveAs((locked / "a.xlsx").string(), xlOpenXMLWorkbook), AutomationError);
    EXPECT_EQ(readFile(locked / "a.xlsx"), "older");
    // Any entry whose name begins with .~ counts 100. The total stays under 100 only if no such
    // file is left; the expected entries kept.xlsx, folder.xlsx and locked make 3.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        entries += entry.path().filename().string().starts_with(".~") ? 100 : 1;
    }
    EXPECT_LT(entries, 100u) << "no temporary file stays behind";
}

TEST(BuiltInSpreadsheet, HostileCellTextsGiveAWorkbookThatReadsBack) {
    // Found by fuzzing: U+FFFF in a text made the workbook's XML unreadable; so did a file
    // name that is not UTF-8. A text like "_x0041_" is stored as "_x005F_x0041_", which
    // spreadsheet applications show as "_x0041_" (they read "_x0041_" as "A"); the XML
    // reader here gives the stored text.
    TempDir dir;
    const auto file = dir / "hostile.xlsx";
    Engine e;
    e.app->setDisplayAlerts(false);
    // U+FFFF and U+FFFE read back as U+FFFD. The lone byte E4 reads back as the two-byte UTF-8
    // form of U+00E4. A _x pattern with four hex digits of either case gets its underscore stored
    // as _x005F_, while _x12_ with two digits stays as it is. XML's special characters and a tab
    // come back unchanged.
    const struct {
        const char* cell;
        std::string text;
        std::string readBack;
    } cases[] = {
        {"A1",
         "a\xEF\xBF\xBF"
         "b\xEF\xBF\xBE",
         "a\xEF\xBF\xBD"
         "b\xEF\xBF\xBD"},
        {"A2", "\xE4pfel.3dm", "\xC3\xA4pfel.3dm"},
        {"A3", "Haus_x0041_.3dm", "Haus_x005F_x0041_.3dm"},
        {"A4", "_X00e4_ and _x12_ and _x005F_", "_x005F_X00e4_ and _x12_ and _x005F_x005F_"},
        {"A5", "<&>\"' \t", "<&>\"' \t"},
    };
    // Formatting A1:A5 as text keeps each case stored as the text it was given.
    e.sheet.range("A1", "A5")->setNumberFormat("@");
    for (const auto& c : cases) {
        e.set(c.cell, c.cell, c.text);
    }
    e.sheet.saveAs(file.string(), xlOpenXMLWorkbook);
    const auto sheet = readXlsx(file);
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.value(c.cell), c.readBack) << c.cell;
    }
}
