/*
 * Builds the statement that a tab's filter controls stand for, decides whether a filter is set,
 * and formats the count label. The tab's record layout picks the path. Model-layout tabs filter by
 * name and by a fixed category table whose path fragments get the platform separator.
 * Document-layout tabs filter by name and by a free path text. Both trim the typed texts and end
 * in an ORDER BY on the name or path column that the sort option chooses.
 */
#include "core/query/filter.h"

#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <array>
#include <stdexcept>

namespace tallyvane {

namespace {

// The index the selector reports is the index here; item 0 means no category.
const std::array<Category, kCategoryCount> kCategories = {{
    {"", ""},
    {"Fahrwege (Splines)", "GLEISSTILE"},
    {"Gleisobjekte Gleise", "GLEISOBJEKTE\\GLEISE"},
    {"Gleisobjekte Straßen", "GLEISOBJEKTE\\STRASSEN"},
    {"Gleisobjekte Straßenbahngleise", "GLEISOBJEKTE\\SCHIENEN"},
    {"Gleisobjekte Wasserwege", "GLEISOBJEKTE\\SONSTIGES"},
    {"Güter", "GOODS"},
    {"Immobilien", "IMMOBILIEN"},
    {"Landschaftselemente", "LSELEMENTE"},
    {"Rollmaterial", "ROLLMATERIAL"},
    {"Signalsystem", "SIGNALE"},
}};

// Models sort by Modelname or Path, documents by Docname or Directory; SortOption::Name takes the
// else branch.
std::string_view orderColumn(RecordLayout layout, SortOption sort) {
    if (layout == RecordLayout::Model) {
        return sort == SortOption::Path ? "Path" : "Modelname";
    }
    return sort == SortOption::Path ? "Directory" : "Docname";
}

} // namespace

std::span<const Category> categories() {
    return kCategories;
}

// The bounds check keeps the array index valid. On a platform whose separator is "\", the loop
// changes nothing.
std::string categoryFragment(int item) {
    if (item < 0 || item >= kCategoryCount) {
        throw std::out_of_range("No category item " + std::to_string(item));
    }
    std::string fragment(kCategories[static_cast<std::size_t>(item)].fragment);
    for (char& c : fragment) {
        if (c == '\\') {
            c = platform::kPathSeparator;
        }
    }
    return fragment;
}

std::string modelStatement(std::string_view nameFilter, int category, SortOption sort) {
    const std::string_view name = platform::trim(nameFilter);
    const std::string fragment = categoryFragment(category);
    const std::string ending =
        std::string("%\" ORDER BY ") + std::string(orderColumn(RecordLayout::Model, sort));
    // Category 0 adds no path test, so the statement holds at most the name condition.
    if (category == 0) {
        if (name.empty()) {
            return "SELECT * FROM Models ORDER BY " +
                   std::string(orderColumn(RecordLayout::Model, sort));
        }
        // For name "ABC" sorted by name: SELECT * FROM Models WHERE UPPER(Modelname) LIKE "%ABC%"
        // ORDER BY Modelname.
        return "SELECT * FROM Models WHERE UPPER(Modelname) LIKE \"%" + std::string(name) + ending;
    }
    // The path test comes first, and ending closes whichever LIKE is open last. For item 9, name
    // "X" and Path sort, this gives ...upper(Path) LIKE "%ROLLMATERIAL%" and UPPER(Modelname) LIKE
    // "%X%" ORDER BY Path.
    std::string statement = "SELECT * FROM Models WHERE upper(Path) LIKE \"%" + fragment;
    if (!name.empty()) {
        statement += "%\" and UPPER(Modelname) LIKE \"%";
        statement += name;
    }
    return statement + ending;
}

std::string documentStatement(std::string_view nameFilter, std::string_view pathFilter,
                              SortOption sort) {
    const std::string_view name = platform::trim(nameFilter);
    const std::string_view path = platform::trim(pathFilter);
    // WHERE and AND are added only when needed. With name "A" alone: SELECT * FROM Models WHERE
    // UPPER(Docname) LIKE "%A%" ORDER BY Docname.
    std::string statement = "SELECT * FROM Models ";
    if (!name.empty() || !path.empty()) {
        statement += "WHERE";
    }
    if (!name.empty()) {
        statement += " UPPER(Docname) LIKE \"%";
        statement += name;
        statement += "%\" ";
    }
    if (!name.empty() && !path.empty()) {
        statement += " AND ";
    }
    if (!path.empty()) {
        statement += " UPPER(Directory) LIKE \"%";
        statement += path;
        statement += "%\" ";
    }
    statement += "ORDER BY ";
    statement += orderColumn(RecordLayout::Document, sort);
    return statement;
}

std::string buildStatement(InventoryKind kind, const FilterState& filter) {
    // The kind's record layout picks the builder, so category is ignored for document layouts and
    // pathFilter for model layouts.
    if (kindInfo(kind).layout == RecordLayout::Model) {
        return modelStatement(filter.nameFilter, filter.category, filter.sort);
    }
    return documentStatement(filter.nameFilter, filter.pathFilter, filter.sort);
}

bool filterActive(InventoryKind kind, const FilterState& filter) {
    // Uses the same trimming as the builders, so a name of spaces alone neither adds a WHERE nor
    // counts as a filter.
    const bool name = !platform::trim(filter.nameFilter).empty();
    if (kindInfo(kind).layout == RecordLayout::Model) {
        return name || filter.category != 0;
    }
    return name || !platform::trim(filter.pathFilter).empty();
}

// For example, 5 shown of 20 found with a filter gives "5/20"; without a filter it gives "20",
// whatever shown is.
std::string countText(std::size_t shown, std::size_t found, bool filterIsActive) {
    if (!filterIsActive) {
        return std::to_string(found);
    }
    return std::to_string(shown) + "/" + std::to_string(found);
}

} // namespace tallyvane
