/*
 * Builds inventory tables from rows of text for tests, and reads tables and snapshots back as rows
 * or as single columns of text. makeTable does the building: makeModelTable and openQuery both
 * pass their rows through it, and openQuery then attaches the table to a query and opens it.
 * scanAt packs its arguments into scan options and runs the scanner in one call.
 */
#include "support/tables.h"

namespace tallyvane::test {

std::shared_ptr<const InventoryTable> makeTable(RecordLayout layout, const Rows& rows) {
    InventoryTableBuilder builder(layout);
    for (const auto& row : rows) {
        // Each text goes to the builder first, which hands back a reference to it; the row is then
        // made of those references, so the fields keep the order of the texts.
        std::vector<FieldRef> refs;
        for (const std::string& text : row) {
            refs.push_back(builder.addText(text));
        }
        builder.appendRow(refs);
    }
    return builder.build();
}

std::shared_ptr<const InventoryTable>
makeModelTable(std::initializer_list<std::pair<std::string, std::string>> nameAndPath) {
    Rows rows;
    for (const auto& [name, path] : nameAndPath) {
        // Each pair becomes a two-field row with the name first; the model layout's other fields
        // stay empty.
        rows.push_back({name, path});
    }
    return makeTable(RecordLayout::Model, rows);
}

Rows rowsOf(const InventoryTable& table) {
    // Sized up front so that rows[r] exists for every row; a table with no rows gives an empty
    // result.
    Rows rows(table.rowCount());
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        for (std::size_t f = 0; f < table.fieldCount(); ++f) {
            rows[r].emplace_back(table.value(r, f));
        }
    }
    return rows;
}

Rows rowsOf(const Snapshot& snapshot) {
    Rows rows(snapshot.size());
    // A snapshot without a table counts as having no fields, so each of its rows comes back as an
    // empty vector.
    const std::size_t fields = snapshot.table() ? snapshot.table()->fieldCount() : 0;
    for (std::size_t r = 0; r < snapshot.size(); ++r) {
        for (std::size_t f = 0; f < fields; ++f) {
            rows[r].emplace_back(snapshot.row(r).value(f));
        }
    }
    return rows;
}

std::vector<std::string> columnOf(const InventoryTable& table, std::size_t field) {
    std::vector<std::string> column;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        column.emplace_back(table.value(r, field));
    }
    return column;
}

std::vector<std::string> columnOf(const Snapshot& snapshot, std::size_t field) {
    std::vector<std::string> column;
    for (std::size_t r = 0; r < snapshot.size(); ++r) {
        column.emplace_back(snapshot.row(r).value(field));
    }
    return column;
}

std::unique_ptr<Query> openQuery(RecordLayout layout, const Rows& rows) {
    // The table is set and the statement given before open, so the opened query runs over exactly
    // these rows.
    auto query = std::make_unique<Query>(layout);
    query->setTable(makeTable(layout, rows));
    query->setStatement("SELECT * FROM Models");
    query->open();
    return query;
}

std::shared_ptr<const InventoryTable> scanAt(InventoryKind kind, const std::string& base,
                                             ResourceSource source, bool useCatalogue,
                                             const std::string& catalogueRoot) {
    ScanOptions options;
    options.baseDirectory = base;
    options.source = source;
    options.useCatalogue = useCatalogue;
    options.catalogueRoot = catalogueRoot;
    return scanInventory(kind, options);
}

} // namespace tallyvane::test
