// The query object of an inventory: one statement over its table, and when open an
// ordered snapshot with a current row. Lists, previews and exports read the open query,
// never the table.
#pragma once

#include "core/inventory/table.h"
#include "core/query/sql.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// Every statement names its table by this alias, whichever inventory it reads.
inline constexpr std::string_view kTableAlias = "Models";

// One row of a snapshot. Valid as long as the snapshot's table generation lives.
class RowView {
public:
    RowView() = default;
    RowView(const InventoryTable* table, std::uint32_t row) : table_(table), row_(row) {}

    // The stored value of a field by position; empty for a row view of no row.
    std::string_view value(std::size_t field) const;
    // The stored value of a field by name; throws std::invalid_argument for an unknown name.
    std::string_view value(std::string_view fieldName) const;
    // The whole text of a field by position, also where the stored one was cut
    // (InventoryTable::wholeValue); empty for a row view of no row.
    std::string_view wholeValue(std::size_t field) const;
    bool valid() const { return table_ != nullptr; }

private:
    const InventoryTable* table_ = nullptr;
    std::uint32_t row_ = 0;
};

// The rows an open query found, in their order: positions into the table generation
// they were taken from, which the snapshot keeps alive.
class Snapshot {
public:
    Snapshot() = default;
    Snapshot(std::shared_ptr<const InventoryTable> table, std::vector<std::uint32_t> rows)
        : table_(std::move(table)), rows_(std::move(rows)) {}

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    // Row i (from 0) of the snapshot.
    RowView row(std::size_t i) const { return RowView(table_.get(), rows_[i]); }
    // The table position of row i.
    std::uint32_t tableRow(std::size_t i) const { return rows_[i]; }
    const std::shared_ptr<const InventoryTable>& table() const { return table_; }

private:
    std::shared_ptr<const InventoryTable> table_;
    std::vector<std::uint32_t> rows_;
};

enum class QueryEvent {
    Opened,            // a new snapshot is in place; its first row (if any) is current
    Closed,            // the snapshot is gone; nothing is current
    CurrentRowChanged, // RecNo moved within the open snapshot
};

class Query {
public:
    using Listener = std::function<void(QueryEvent)>;
    using ListenerId = std::uint64_t;

    // A closed query over an empty table of the layout, with the layout's initial
    // statement ("SELECT * FROM Models ORDER BY Modelname" or "... ORDER BY Docname").
    explicit Query(RecordLayout layout);

    RecordLayout layout() const { return layout_; }

    // The table that the next open reads. Binding a new generation leaves an open
    // snapshot as it is until the query is opened again.
    void setTable(std::shared_ptr<const InventoryTable> table);
    const std::shared_ptr<const InventoryTable>& table() const { return table_; }

    // Replaces the statement; closes the query if it is open.
    void setStatement(std::string statement);
    const std::string& statement() const { return statement_; }

    // Compiles the statement and evaluates it over the bound table: keeps the rows whose
    // conditions hold, sorts them by the ORDER BY column and makes row 1 current. An
    // open query is closed first. On a bad statement throws QueryError and stays closed.
    void open();
    // Drops the snapshot (nothing happens when already closed).
    void close();
    bool isOpen() const { return open_; }

    // Rows in the snapshot (0 when closed).
    std::size_t recordCount() const { return snapshot_.size(); }
    // Position of the current row, from 1; 0 when there is none.
    std::size_t recNo() const { return recNo_; }

    // Navigation; each returns whether the current row moved. Moving tells the listeners.
    bool first();
    bool last();
    bool next();
    bool prior();
    // Makes row recNo (from 1) current; false when out of range or already current.
    bool moveTo(std::size_t recNo);

    // Values of the current row; every field reads as empty when there is no current row.
    std::string_view fieldValue(std::string_view fieldName) const;
    std::string_view fieldValue(std::size_t field) const;
    RowView currentRow() const;

    // Row recNo (from 1) of the snapshot, without moving the current row.
    RowView rowAt(std::size_t recNo) const;
    const Snapshot& snapshot() const { return snapshot_; }

    // Field names of the result, in the table's field order.
    std::span<const std::string_view> fieldNames() const;

    // Listeners are told when the query opens, closes and when its current row moves.
    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);

private:
    void notify(QueryEvent event);
    bool setRecNo(std::size_t recNo);

    RecordLayout layout_;
    std::shared_ptr<const InventoryTable> table_;
    std::string statement_;
    bool open_ = false;
    Snapshot snapshot_;
    std::size_t recNo_ = 0;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextListenerId_ = 1;
};

// Remembers a query's current row and puts it back when it goes out of scope, for code
// that walks the rows with the navigation calls (as an export may).
class KeepCurrentRow {
public:
    explicit KeepCurrentRow(Query& query) : query_(query), recNo_(query.recNo()) {}
    ~KeepCurrentRow() {
        if (query_.isOpen() && recNo_ != 0) {
            query_.moveTo(recNo_);
        }
    }
    KeepCurrentRow(const KeepCurrentRow&) = delete;
    KeepCurrentRow& operator=(const KeepCurrentRow&) = delete;

private:
    Query& query_;
    std::size_t recNo_;
};

// Fills what opening a query over a new table generation computes once: the upper-cased
// texts of the two columns the filters test and, for the two columns the sort options
// use, the sort ranks and the whole table in that column's order. The parts run side by
// side where the machine has more than one core. The program does this while the scan's
// wait window is still shown, so the first open after a scan finds it done.
void prepareForQueries(const std::shared_ptr<const InventoryTable>& table);

// Evaluates a statement over a table without a query object: the snapshot an open
// would build. Throws QueryError.
Snapshot evaluateStatement(std::string_view statement, std::shared_ptr<const InventoryTable> table);

} // namespace tallyvane
