// The statements of the filter and sort controls, and the count text.
#include "core/platform/paths.h"
#include "core/query/filter.h"
#include "core/query/query.h"
#include "support/tables.h"

#include <gtest/gtest.h>

using namespace tallyvane;

namespace {

// Writes "\" in an expected statement as the platform's path separator.
std::string withSeparator(std::string text) {
    // Replaces backslashes in place; where the separator is already a backslash, the text is
    // unchanged.
    for (char& c : text) {
        if (c == '\\') {
            c = platform::kPathSeparator;
        }
    }
    return text;
}

} // namespace

// The name is trimmed, so blanks alone add no WHERE clause. Category 0 adds no path condition, and
// any other category's fragment is joined to the name test with a lower-case "and". The sort
// option picks Modelname or Path.
TEST(FilterStatement, ModelsAndTexturesForEveryCombination) {
    const struct {
        const char* name;
        int category;
        SortOption sort;
        const char* statement;
    } cases[] = {
        {"", 0, SortOption::Name, "SELECT * FROM Models ORDER BY Modelname"},
        {"", 0, SortOption::Path, "SELECT * FROM Models ORDER BY Path"},
        {"   ", 0, SortOption::Name, "SELECT * FROM Models ORDER BY Modelname"},
        {"HAUS", 0, SortOption::Name,
         "SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%HAUS%\" ORDER BY Modelname"},
        {" A B\t", 0, SortOption::Path,
         "SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%A B%\" ORDER BY Path"},
        {"", 1, SortOption::Path,
         "SELECT * FROM Models WHERE upper(Path) LIKE \"%GLEISSTILE%\" ORDER BY Path"},
        {"", 2, SortOption::Name,
         "SELECT * FROM Models WHERE upper(Path) LIKE \"%GLEISOBJEKTE\\GLEISE%\" ORDER BY "
         "Modelname"},
        {"ZAUN", 7, SortOption::Name,
         "SELECT * FROM Models WHERE upper(Path) LIKE \"%IMMOBILIEN%\" and UPPER(Modelname) LIKE "
         "\"%ZAUN%\" ORDER BY Modelname"},
        {"ZAUN", 7, SortOption::Path,
         "SELECT * FROM Models WHERE upper(Path) LIKE \"%IMMOBILIEN%\" and UPPER(Modelname) LIKE "
         "\"%ZAUN%\" ORDER BY Path"},
        {"A_C", 5, SortOption::Name,
         "SELECT * FROM Models WHERE upper(Path) LIKE \"%GLEISOBJEKTE\\SONSTIGES%\" and "
         "UPPER(Modelname) LIKE \"%A_C%\" ORDER BY Modelname"},
        // Nothing is escaped: a quote goes in as typed.
        {"O\"K", 0, SortOption::Name,
         "SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%O\"K%\" ORDER BY Modelname"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modelStatement(c.name, c.category, c.sort), withSeparator(c.statement))
            << c.name << " " << c.category;
        // Textures must give the same statement as models; the path field is left empty here.
        FilterState state{c.name, "", c.category, c.sort};
        EXPECT_EQ(buildStatement(InventoryKind::Textures, state), withSeparator(c.statement));
    }
    // Index 11 is one past the 11-entry category table (0 to 10) and throws out_of_range.
    EXPECT_THROW(modelStatement("", 11, SortOption::Name), std::out_of_range);
}

// Documents use the Docname and Directory columns. A blank name or path adds no clause, and the
// two clauses are joined by " AND " with two spaces on each side.
TEST(FilterStatement, DocumentsScriptsAndGbsForEveryCombination) {
    const struct {
        const char* name;
        const char* path;
        SortOption sort;
        const char* statement;
    } cases[] = {
        {"", "", SortOption::Name, "SELECT * FROM Models ORDER BY Docname"},
        {"", " ", SortOption::Path, "SELECT * FROM Models ORDER BY Directory"},
        {"HANDBUCH", "", SortOption::Name,
         "SELECT * FROM Models WHERE UPPER(Docname) LIKE \"%HANDBUCH%\" ORDER BY Docname"},
        {"", "DOKU", SortOption::Path,
         "SELECT * FROM Models WHERE UPPER(Directory) LIKE \"%DOKU%\" ORDER BY Directory"},
        {" HANDBUCH ", "DOKU", SortOption::Name,
         "SELECT * FROM Models WHERE UPPER(Docname) LIKE \"%HANDBUCH%\"  AND  "
         "UPPER(Directory) LIKE \"%DOKU%\" ORDER BY Docname"},
        {"A", "B", SortOption::Path,
         "SELECT * FROM Models WHERE UPPER(Docname) LIKE \"%A%\"  AND  UPPER(Directory) LIKE "
         "\"%B%\" ORDER BY Directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(documentStatement(c.name, c.path, c.sort), c.statement) << c.name << c.path;
        for (const InventoryKind kind :
             {InventoryKind::Documents, InventoryKind::Scripts, InventoryKind::Gbs}) {
            // Documents, Scripts and Gbs all build the document form from the name and path
            // fields, with category 0.
            EXPECT_EQ(buildStatement(kind, FilterState{c.name, c.path, 0, c.sort}), c.statement);
        }
    }
}

TEST(FilterStatement, EveryBuiltStatementOpens) {
    const auto models = test::makeModelTable({{"ZAUN.3dm", "Resourcen/Immobilien/Zaun"},
                                              {"zaun2.3dm", "Resourcen/Gleisobjekte/Gleise"}});
    // Every category, with and without a name, and both sorts, must evaluate against the table
    // without throwing.
    for (int category = 0; category < kCategoryCount; ++category) {
        for (const char* name : {"", "ZAUN"}) {
            for (const SortOption sort : {SortOption::Name, SortOption::Path}) {
                EXPECT_NO_THROW(evaluateStatement(modelStatement(name, category, sort), models));
            }
        }
    }
    // Both rows upper-case to a name containing ZAUN, but only the first path contains IMMOBILIEN,
    // so category 7 leaves one row.
    EXPECT_EQ(evaluateStatement(modelStatement("ZAUN", 7, SortOption::Name), models).size(), 1u);
    const auto docs = test::makeTable(RecordLayout::Document, {{"A.pdf", "/x/DOKU/"}});
    for (const char* name : {"", "A"}) {
        for (const char* path : {"", "DOKU"}) {
            // Every name and path combination keeps the one row: "A" is in "A.pdf" and "DOKU" is
            // in its directory.
            EXPECT_EQ(
                evaluateStatement(documentStatement(name, path, SortOption::Path), docs).size(),
                1u);
        }
    }
}

TEST(FilterState, ActiveFiltersAndTheCountText) {
    // For models, a blank name with category 0 is not a filter, and the path field is ignored. For
    // scripts the category is ignored, while for Gbs the path counts.
    EXPECT_FALSE(filterActive(InventoryKind::Models, FilterState{" ", "IGNORED", 0}));
    EXPECT_TRUE(filterActive(InventoryKind::Models, FilterState{"", "", 3}));
    EXPECT_TRUE(filterActive(InventoryKind::Textures, FilterState{"A", "", 0}));
    EXPECT_FALSE(filterActive(InventoryKind::Scripts, FilterState{"", "", 3}));
    EXPECT_TRUE(filterActive(InventoryKind::Gbs, FilterState{"", "P", 0}));
    EXPECT_TRUE(filterActive(InventoryKind::Documents, FilterState{"N", "", 0}));

    // countText gives "shown/total" only while a filter is active, and just the shown count
    // otherwise.
    EXPECT_EQ(countText(37, 412, true), "37/412");
    EXPECT_EQ(countText(0, 412, true), "0/412");
    EXPECT_EQ(countText(412, 412, false), "412");
    EXPECT_EQ(countText(0, 0, false), "0");
}

TEST(FilterState, TheCategoryTable) {
    // The table has 11 entries, with an empty one at index 0. Fragments are upper-case and use the
    // platform's separator between their parts.
    ASSERT_EQ(categories().size(), 11u);
    EXPECT_EQ(categories()[0].text, "");
    EXPECT_EQ(categories()[3].text, "Gleisobjekte Straßen");
    EXPECT_EQ(categories()[6].text, "Güter");
    EXPECT_EQ(categoryFragment(0), "");
    EXPECT_EQ(categoryFragment(4), withSeparator("GLEISOBJEKTE\\SCHIENEN"));
    EXPECT_EQ(categoryFragment(10), "SIGNALE");
}
