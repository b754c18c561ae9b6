// The query engine: the statement subset, LIKE, the sort and the snapshot.
#include "core/query/like.h"
#include "core/query/query.h"
#include "core/query/rowsort.h"
#include "support/tables.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using test::columnOf;
using test::makeModelTable;

namespace {

// The Modelname column of the snapshot a statement gives over a table.
std::vector<std::string> select(const std::string& statement,
                                std::shared_ptr<const InventoryTable> table) {
    return columnOf(evaluateStatement(statement, std::move(table)), 0);
}

std::shared_ptr<const InventoryTable> namesTable(std::initializer_list<std::string> names) {
    test::Rows rows;
    for (const auto& n : names) {
        rows.push_back({n, "Resourcen"});
    }
    return test::makeTable(RecordLayout::Model, rows);
}

std::string errorOf(const std::string& statement) {
    try {
        evaluateStatement(statement, InventoryTable::emptyTable(RecordLayout::Model));
    } catch (const QueryError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(Like, PercentIsAnyRunUnderscoreIsOneCharacter) {
    const struct {
        const char* pattern;
        const char* value;
        bool matches;
    } cases[] = {
        {"%A_C%", "XABCY.3DM", true},
        {"%A_C%", "XACY.3DM", false},
        {"%A_C%", "XABBCY.3DM", false},
        {"%A_C%", "XAÄCY.3DM", true}, // one character, two bytes
        {"%B%A%", "BA.3DM", true},
        {"%B%A%", "ABA.3DM", true},
        {"%B%A%", "AB.3DM", false},
        {"%ÄPFEL%", "ÄPFEL.3DM", true},
        {"%%", "", true},
        {"%", "X", true},
        {"", "", true},
        {"", "A", false},
        {"ABC", "ABC", true},
        {"ABC", "ABCD", false},
        {"A%", "AXY", true},
        {"A%", "XA", false},
        {"%A", "XA", true},
        {"%A", "AX", false},
        {"_", "Ä", true},
        {"_", "", false},
        {"__", "Ä", false},
        {"A%B%C", "AXBYC", true},
        {"A%B%C", "AXBYCX", false},
        {"%A%A", "AA", true},
        {"%A%A", "A", false},
        {"%A_", "XAB", true},
        {"%A_", "XABC", false},
        {"%_A_%", "A", false},
        {"%\"\"%", "A\"\"B", true},
        {"%Immobilien%", "RESOURCEN/IMMOBILIEN", false},
        {"%GLEISOBJEKTE\\GLEISE%", "RESOURCEN\\GLEISOBJEKTE\\GLEISE\\X", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LikePattern(c.pattern).matches(c.value), c.matches)
            << c.pattern << " / " << c.value;
    }
}

TEST(Query, UpperAndLikeFilterTheStoredValues) {
    const auto table = namesTable({"XABCY.3DM", "xabcy.3dm", "XACY.3DM", "XABBCY.3DM", "BA.3dm",
                                   "ABA.3dm", "AB.3dm", "äpfel.3dm", "", "Straße.3dm"});
    const auto where = [&](const std::string& pattern) {
        return select("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"" + pattern + "\"",
                      table);
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(where("%A_C%"), (V{"XABCY.3DM", "xabcy.3dm"}));
    EXPECT_EQ(where("%B%A%"), (V{"BA.3dm", "ABA.3dm"}));
    EXPECT_EQ(where("%ÄPFEL%"), (V{"äpfel.3dm"}));
    EXPECT_EQ(where("%STRAßE%"), (V{"Straße.3dm"})); // ß has no single capital and stays
    EXPECT_EQ(where("%%").size(), 10u);              // every row, the empty value too
    EXPECT_EQ(where("%abc%"), V{});                  // small letters never match capitals
    // The doubled quote stays in the literal: it looks for two quotes, finds nothing and
    // reports no error.
    EXPECT_EQ(where("%\"\"%"), V{});
}

TEST(Query, ContainedTextNeverMatchesAcrossTwoValues) {
    // Texts lie side by side in the table's store: "XA" then "BX" holds "AB" across them.
    const auto table = makeModelTable({{"XA", "Resourcen/A"},
                                       {"BX", "Resourcen/A"},
                                       {"AB", "Resourcen/B"},
                                       {"", "Resourcen/B"},
                                       {"ABAB", "Resourcen/A"},
                                       {"A", "Resourcen/B"}});
    using V = std::vector<std::string>;
    EXPECT_EQ(select("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%AB%\"", table),
              (V{"AB", "ABAB"}));
    EXPECT_EQ(select("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%X%\"", table),
              (V{"XA", "BX"}));
    // A second condition looks only at the rows the first one kept; rows share paths.
    EXPECT_EQ(select("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%A%\" AND "
                     "UPPER(Path) LIKE \"%/B%\"",
                     table),
              (V{"AB", "A"}));
    EXPECT_EQ(select("SELECT * FROM Models WHERE UPPER(Path) LIKE \"%/A%\" AND "
                     "UPPER(Modelname) LIKE \"%B%\"",
                     table),
              (V{"BX", "ABAB"}));
}

// The search tests up to 16 places at a time and may look past a value's end: values of
// every length up to several blocks, with the needle at the start, in the middle, at the
// very end and cut off by the end (its rest starting the next value), against a plain
// search of each value.
TEST(Query, ContainedTextIsFoundAtEveryPlaceOfValuesOfAnyLength) {
    std::uint32_t seed = 16;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    // A single letter is looked up in the rows' letter sets, a single digit searched for.
    const std::string letters = "AB1";
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        std::string name(next() % 70, ' ');
        for (char& c : name) {
            c = letters[next() % letters.size()];
        }
        names.push_back(std::move(name));
    }
    test::Rows rows;
    for (const std::string& name : names) {
        rows.push_back({name, "Resourcen"});
    }
    const auto table = test::makeTable(RecordLayout::Model, rows);
    for (int round = 0; round < 70; ++round) {
        std::string needle(1 + next() % 7, ' ');
        for (char& c : needle) {
            c = letters[next() % letters.size()];
        }
        if (round >= 60) {
            // Long needles, taken from a value so that they are found.
            const std::string& name = names[next() % names.size()];
            needle = name.substr(0, std::min<std::size_t>(name.size(), 30 + round % 10 * 4));
            if (needle.empty()) {
                continue;
            }
        }
        std::vector<std::string> expected;
        for (const std::string& name : names) {
            if (name.find(needle) != std::string::npos) {
                expected.push_back(name);
            }
        }
        EXPECT_EQ(
            select("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%" + needle + "%\"", table),
            expected)
            << needle;
    }
}

TEST(Query, OrderByComparesStoredBytesWithTheProgramsQuicksort) {
    EXPECT_EQ(select("SELECT * FROM Models ORDER BY Modelname",
                     namesTable({"äpfel.3dm", "auto.3dm", "Zug.3dm", "Zug", ""})),
              (std::vector<std::string>{"", "Zug", "Zug.3dm", "auto.3dm", "äpfel.3dm"}));

    // Equal sort values: the quicksort's own order, no tie-breaking.
    const auto samePath = [](std::initializer_list<std::string> names) {
        test::Rows rows;
        for (const auto& n : names) {
            rows.push_back({n, "Resourcen/X"});
        }
        return test::makeTable(RecordLayout::Model, rows);
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(select("SELECT * FROM Models ORDER BY Path", samePath({"A", "B"})), (V{"B", "A"}));
    EXPECT_EQ(select("SELECT * FROM Models ORDER BY Path", samePath({"A", "B", "C"})),
              (V{"C", "B", "A"}));
    EXPECT_EQ(select("SELECT * FROM Models ORDER BY Path", samePath({"A", "B", "C", "D", "E"})),
              (V{"D", "E", "C", "A", "B"}));
    EXPECT_EQ(select("SELECT * FROM Models ORDER BY Path", samePath({"A", "B", "C", "D"})),
              (V{"C", "D", "A", "B"}));
    // Mixed: ties keep the quicksort's placement within the sorted result.
    const auto mixed = makeModelTable({{"1", "b"}, {"2", "a"}, {"3", "b"}, {"4", "a"}, {"5", "c"}});
    EXPECT_EQ(select("SELECT * FROM Models ORDER BY Path", mixed), (V{"2", "4", "3", "1", "5"}));
    // Without ORDER BY the rows keep the table's order.
    EXPECT_EQ(select("SELECT * FROM Models", mixed), (V{"1", "2", "3", "4", "5"}));
}

// The whole table in a column's order is kept with the table after the first open; it
// is the same list the quicksort gives when a condition keeps every row.
TEST(Query, TheUnfilteredOrderIsTheQuicksortsOrderEveryTime) {
    test::Rows rows;
    for (int i = 0; i < 200; ++i) {
        rows.push_back({"M" + std::to_string(i) + ".3dm", "Resourcen/P" + std::to_string(i % 7)});
    }
    const auto table = test::makeTable(RecordLayout::Model, rows);
    for (const char* column : {"Path", "Modelname"}) {
        SCOPED_TRACE(column);
        const std::string all = std::string("SELECT * FROM Models ORDER BY ") + column;
        const std::string everyRow =
            std::string("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%.3DM%\" ORDER BY ") +
            column;
        const auto first = select(all, table);
        ASSERT_EQ(first.size(), 200u);
        EXPECT_EQ(select(all, table), first);
        EXPECT_EQ(select(everyRow, table), first);
    }
    // The Path order has ties; the first rows of P0 are not in table order.
    const auto byPath = select("SELECT * FROM Models ORDER BY Path", table);
    EXPECT_NE(byPath.front(), "M0.3dm");
}

TEST(Query, StatementsInAnyLetterCaseWithBothQuotesAndDoubleSpaces) {
    const auto table = makeModelTable({{"gleis.3dm", "Resourcen/Gleisobjekte/Gleise"},
                                       {"haus.3dm", "Resourcen/Immobilien"},
                                       {"weiche.3dm", "Resourcen/Gleisobjekte/Gleise"}});
    using V = std::vector<std::string>;
    EXPECT_EQ(select("select * from models where upper(path) like '%GLEISE%' and "
                     "UPPER(Modelname) LIKE \"%EI%\" order by modelname",
                     table),
              (V{"gleis.3dm", "weiche.3dm"}));
    EXPECT_EQ(select("SELECT  *  FROM Models WHERE  UPPER(Modelname) LIKE \"%HAUS%\"   AND  "
                     "UPPER( Path )LIKE \"%IMMO%\"  ORDER BY Path",
                     table),
              (V{"haus.3dm"}));
    EXPECT_EQ(select("SELECT * FROM Models WHERE UPPER(Modelname) LIKE 'IT''S%'",
                     namesTable({"IT'S", "it''s", "IT''S.3DM"})),
              (V{"it''s", "IT''S.3DM"}));
    EXPECT_EQ(select("SELECT*FROM Models\nORDER BY\tModelname", namesTable({"b", "a"})),
              (V{"a", "b"}));
    const auto docs = test::makeTable(RecordLayout::Document, {{"b.pdf", "/x/"}, {"a.pdf", "/y/"}});
    EXPECT_EQ(select("SELECT * FROM Models ORDER BY Docname", docs), (V{"a.pdf", "b.pdf"}));
    EXPECT_EQ(select("SELECT * FROM Models WHERE UPPER(Directory) LIKE \"%X%\"", docs),
              (V{"b.pdf"}));
}

TEST(Query, BadStatementsNameTheTokenWhereReadingStopped) {
    const std::string cutShort =
        "SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%AB\"C%\" ORDER BY Modelname";
    const struct {
        std::string statement;
        std::string message;
    } cases[] = {
        // A double quote typed into the filter ends the literal early.
        {cutShort, " syntax error at line : 1, Column: " +
                       std::to_string(cutShort.find("\"C") + 2) + ", token: C"},
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%Ä\"Ö%\" ORDER BY Modelname",
         " syntax error at line : 1, Column: 54, token: Ö"},
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%AB\"%\" ORDER BY Modelname",
         " syntax error at line : 1, Column: 55, token: %"},
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%AB",
         " syntax error at line : 1, Column: 50, token: \"%AB"},
        {"SELECT * FROM Textures", " syntax error at line : 1, Column: 15, token: Textures"},
        {"SELECT * FROM Models ORDER BY Docname",
         " syntax error at line : 1, Column: 31, token: Docname"},
        {"SELECT * FROM Models ORDER BY Path DESC",
         " syntax error at line : 1, Column: 36, token: DESC"},
        {"SELECT Modelname FROM Models", " syntax error at line : 1, Column: 8, token: Modelname"},
        {"SELECT * FROM Models WHERE Modelname LIKE \"%A%\"",
         " syntax error at line : 1, Column: 28, token: Modelname"},
        {"SELECT * FROM Models WHERE UPPER(Modelname) = \"A\"",
         " syntax error at line : 1, Column: 45, token: ="},
        {"SELECT * FROM Models\nWHERE UPPER(Path) LIKE %",
         " syntax error at line : 2, Column: 24, token: %"},
        {"SELECT * FROM", " syntax error at line : 1, Column: 14, token: "},
        {"", " syntax error at line : 1, Column: 1, token: "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.statement), c.message) << c.statement;
    }
}

TEST(Query, OverlongStatementsAreRefusedAsQueryErrors) {
    const std::string longPattern(kMaxStatementBytes, 'A');
    const std::string error =
        errorOf("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%" + longPattern + "%\"");
    EXPECT_EQ(error.rfind(" statement too long at line : 1, Column: 50, token: \"%AAA", 0), 0u)
        << error;
    EXPECT_EQ(errorOf("SELECT * FROM Models" + std::string(kMaxStatementBytes, ' ') + "X")
                  .rfind(" statement too long", 0),
              0u);
}

TEST(Query, OpensNavigatesAndTellsItsListeners) {
    Query query(RecordLayout::Model);
    EXPECT_EQ(query.statement(), "SELECT * FROM Models ORDER BY Modelname");
    std::vector<QueryEvent> events;
    query.addListener([&](QueryEvent e) { events.push_back(e); });

    // An empty table opens with no rows and no current row.
    query.setStatement("SELECT * FROM Models ORDER BY Path");
    query.open();
    EXPECT_TRUE(query.isOpen());
    EXPECT_EQ(query.recordCount(), 0u);
    EXPECT_EQ(query.recNo(), 0u);
    EXPECT_EQ(query.fieldValue("Modelname"), "");

    query.setTable(makeModelTable({{"c", "1"}, {"a", "2"}, {"b", "3"}}));
    query.setStatement("SELECT * FROM Models ORDER BY Modelname");
    EXPECT_FALSE(query.isOpen());
    query.open();
    EXPECT_EQ(query.recNo(), 1u);
    EXPECT_EQ(query.fieldValue("Modelname"), "a");
    EXPECT_EQ(query.fieldValue("path"), "2");
    EXPECT_TRUE(query.next());
    EXPECT_TRUE(query.last());
    EXPECT_FALSE(query.next()); // already on the last row
    EXPECT_EQ(query.fieldValue(std::size_t{0}), "c");
    EXPECT_TRUE(query.prior());
    EXPECT_FALSE(query.moveTo(0));
    EXPECT_FALSE(query.moveTo(4));
    EXPECT_TRUE(query.first());
    EXPECT_FALSE(query.first());
    EXPECT_EQ(query.rowAt(3).value("Modelname"), "c");
    EXPECT_EQ(query.recNo(), 1u);
    EXPECT_THROW(query.fieldValue("Docname"), std::invalid_argument);

    using E = QueryEvent;
    EXPECT_EQ(events,
              (std::vector<E>{E::Opened, E::Closed, E::Opened, E::CurrentRowChanged,
                              E::CurrentRowChanged, E::CurrentRowChanged, E::CurrentRowChanged}));

    // A failed open leaves the query closed and tells nobody it opened.
    events.clear();
    query.setStatement("SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%\"X%\"");
    EXPECT_THROW(query.open(), QueryError);
    EXPECT_FALSE(query.isOpen());
    EXPECT_EQ(query.recordCount(), 0u);
    EXPECT_EQ(events, std::vector<E>{E::Closed});
}

TEST(Query, KeepCurrentRowPutsTheCursorBackAfterAWalk) {
    Query query(RecordLayout::Model);
    query.setTable(makeModelTable({{"a", ""}, {"b", ""}, {"c", ""}}));
    query.open();
    query.moveTo(2);
    {
        KeepCurrentRow keep(query);
        std::string seen;
        query.first();
        do {
            seen += query.fieldValue("Modelname");
        } while (query.next());
        EXPECT_EQ(seen, "abc");
    }
    EXPECT_EQ(query.recNo(), 2u);
}

TEST(Query, ASnapshotSurvivesARescanUntilReopened) {
    Query query(RecordLayout::Model);
    auto first = makeModelTable({{"alt.3dm", "Resourcen"}});
    query.setTable(first);
    query.open();
    const std::weak_ptr<const InventoryTable> firstGeneration = first;
    first.reset();
    query.setTable(makeModelTable({{"neu.3dm", "Resourcen"}, {"neu2.3dm", "Resourcen"}}));
    EXPECT_FALSE(firstGeneration.expired()); // the snapshot holds its generation
    EXPECT_TRUE(query.isOpen());
    EXPECT_EQ(query.recordCount(), 1u);
    EXPECT_EQ(query.fieldValue("Modelname"), "alt.3dm");
    query.setStatement(query.statement());
    EXPECT_TRUE(firstGeneration.expired());
    query.open();
    EXPECT_EQ(columnOf(query.snapshot(), 0), (std::vector<std::string>{"neu.3dm", "neu2.3dm"}));
    EXPECT_THROW(query.setTable(InventoryTable::emptyTable(RecordLayout::Document)),
                 std::invalid_argument);
}

// Large tables are searched in parts side by side and sorted by several threads; the
// rows and their order are those of a plain row-by-row filter and the quicksort (a
// prepared table gives the same as one that fills its caches on the first open).
TEST(QueryOpen, LargeTablesGiveTheRowsAndOrderOfOneThread) {
    constexpr std::size_t kRows = 300000;
    InventoryTableBuilder builder(RecordLayout::Model);
    const char* words[] = {"Haus", "Zug", "äpfel", "SCHUPPEN", "kirche", "Brücke", "Mühle"};
    std::uint32_t seed = 25;
    for (std::size_t i = 0; i < kRows; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::string name =
            std::string(words[(seed >> 16) % 7]) + "_" + std::to_string((seed >> 8) % 97) + ".3dm";
        const std::string path = std::string("Resourcen/") + words[(seed >> 4) % 7];
        builder.appendRow({name, path, "/base/" + path + "/"});
    }
    const auto table = builder.build();
    const auto prepared = [&] {
        InventoryTableBuilder copy(RecordLayout::Model);
        for (std::size_t row = 0; row < kRows; ++row) {
            copy.appendRow({table->value(row, 0), table->value(row, 1), table->value(row, 2)});
        }
        auto t = copy.build();
        prepareForQueries(t);
        return t;
    }();
    const struct {
        const char* statement;
        // What the upper-cased fields must contain: (field, text) pairs.
        std::vector<std::pair<std::size_t, const char*>> needles;
    } cases[] = {
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%U%\" ORDER BY Modelname", {{0, "U"}}},
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%ÄPFEL_1%\" ORDER BY Path",
         {{0, "ÄPFEL_1"}}},
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%E%\" AND UPPER(Path) LIKE "
         "\"%HAUS%\" ORDER BY Modelname",
         {{0, "E"}, {1, "HAUS"}}},
        // The last condition sees few of the rows (one in a hundred or so): searched row by
        // row rather than marked, or a letter looked up for those rows alone.
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%MÜHLE%\" AND UPPER(Modelname) "
         "LIKE \"%9.3DM%\" AND UPPER(Path) LIKE \"%ÜH%\" ORDER BY Path",
         {{0, "MÜHLE"}, {0, "9.3DM"}, {1, "ÜH"}}},
        {"SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%MÜHLE%\" AND UPPER(Modelname) "
         "LIKE \"%9.3DM%\" AND UPPER(Path) LIKE \"%B%\" ORDER BY Path",
         {{0, "MÜHLE"}, {0, "9.3DM"}, {1, "B"}}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> kept;
        for (std::size_t row = 0; row < kRows; ++row) {
            if (std::all_of(c.needles.begin(), c.needles.end(), [&](const auto& needle) {
                    return table->upperValue(row, needle.first).find(needle.second) !=
                           std::string_view::npos;
                })) {
                kept.push_back(static_cast<std::uint32_t>(row));
            }
        }
        const std::size_t sortField = std::string_view(c.statement).ends_with("Path") ? 1 : 0;
        std::vector<std::uint32_t> keys;
        for (const std::uint32_t row : kept) {
            keys.push_back(table->sortRanks(sortField)[row]);
        }
        quicksortRows(keys, kept, 1);
        const Snapshot snapshot = evaluateStatement(c.statement, table);
        ASSERT_EQ(snapshot.size(), kept.size()) << c.statement;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_EQ(snapshot.tableRow(i), kept[i]) << c.statement << ", row " << i;
        }
        const Snapshot again = evaluateStatement(c.statement, prepared);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_EQ(again.tableRow(i), kept[i]) << c.statement << ", prepared, row " << i;
        }
    }
}
