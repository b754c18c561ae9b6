// Building small inventory tables and reading tables and snapshots back, for tests.
#pragma once

#include "core/inventory/scanner.h"
#include "core/inventory/table.h"
#include "core/query/query.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tallyvane::test {

using Rows = std::vector<std::vector<std::string>>;

// A table generation holding the given rows (missing trailing fields stay empty).
std::shared_ptr<const InventoryTable> makeTable(RecordLayout layout, const Rows& rows);

// A model table whose rows have just a Modelname and a Path.
std::shared_ptr<const InventoryTable>
makeModelTable(std::initializer_list<std::pair<std::string, std::string>> nameAndPath);

// An open query over a table of the rows, in table order (no ORDER BY).
std::unique_ptr<Query> openQuery(RecordLayout layout, const Rows& rows);

// Every field of every row, in order.
Rows rowsOf(const InventoryTable& table);
Rows rowsOf(const Snapshot& snapshot);

// One field of every row, in order.
std::vector<std::string> columnOf(const InventoryTable& table, std::size_t field);
std::vector<std::string> columnOf(const Snapshot& snapshot, std::size_t field);

// Scans the kind's folders under base with the given source and catalogue settings.
std::shared_ptr<const InventoryTable> scanAt(InventoryKind kind, const std::string& base,
                                             ResourceSource source = ResourceSource::Resourcen,
                                             bool useCatalogue = false,
                                             const std::string& catalogueRoot = "");

} // namespace tallyvane::test
