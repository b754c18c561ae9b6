/*
 * Evaluates a SELECT statement against a shared inventory table and serves the result as a cursor.
 * evaluateStatement parses the statement, drops conditions that match everything, and thins the
 * rows condition by condition: a search of a column's character store where the pattern is one
 * contained text, a match per row otherwise. It then sorts by the ORDER BY column's ranks and
 * wraps the rows with their table in a Snapshot. Query's open() evaluates its statement and table
 * this way, then moves a 1-based record number over the result and tells its listeners of each
 * change.
 */
#include "browse/query.h"

#include "browse/like.h"
#include "browse/rowsort.h"
#include "inventory/kinds.h"
#include "platform/text.h"

#include <algorithm>
#include <future>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace tallyvane {

namespace {

// The rows among candidates[from, to) (or the rows from to to, when candidates is null)
// whose text contains needle, in order. One search runs along the column's character
// store and jumps from occurrence to occurrence, instead of one search per row: an
// occurrence found for one row also answers for the rows it lies beyond.
std::vector<std::uint32_t> rowsContaining(const InventoryTable::TextColumn& column,
                                          std::size_t from, std::size_t to, std::string_view needle,
                                          const std::vector<std::uint32_t>* candidates) {
    std::vector<std::uint32_t> kept;
    const std::string_view arena = column.arena();
    std::size_t searchedFrom = 0;
    std::size_t found = std::string_view::npos; // first occurrence at or after searchedFrom
    bool searched = false;
    for (std::size_t i = from; i < to; ++i) {
        const std::uint32_t row = candidates ? (*candidates)[i] : static_cast<std::uint32_t>(i);
        const FieldRef ref = column.ref(row);
        // A new search is needed only for the first row, for a row starting before the last search
        // point (candidate rows need not lie in arena order), or when the found occurrence lies
        // before this row. Otherwise the earlier result is also the first occurrence from this
        // row's start, and npos means none lies further on. Example: needle "AB", arena
        // "XYZQRSABCD", rows at offsets 0, 3 and 6 with lengths 3, 3 and 4: one find from 0 gives
        // 6 and serves all three rows.
        if (!searched || ref.offset < searchedFrom ||
            (found != std::string_view::npos && found < ref.offset)) {
            searchedFrom = ref.offset;
            found = arena.find(needle, searchedFrom);
            searched = true;
        }
        // Testing the first occurrence from the row's start is enough, because any later one ends
        // later still. In the example rows 0 and 1 fail (8 > 3, 8 > 6) and row 2 passes (8 <= 10).
        if (found != std::string_view::npos && found + needle.size() <= ref.offset + ref.length) {
            kept.push_back(row);
        }
    }
    return kept;
}

// The same over all rows or candidates, in parts side by side when they are many.
std::vector<std::uint32_t> rowsContaining(const InventoryTable::TextColumn& column,
                                          std::size_t rows, std::string_view needle,
                                          const std::vector<std::uint32_t>* candidates) {
    constexpr std::size_t kRowsPerPart = 131072;
    const std::size_t count = candidates ? candidates->size() : rows;
    // Each part gets at least kRowsPerPart rows, and there are no more parts than query threads;
    // 300000 rows on four threads give 300000 / 131072 = 2 parts, split at 150000.
    const std::size_t parts = std::min<std::size_t>(queryThreads(), count / kRowsPerPart);
    if (parts <= 1) {
        return rowsContaining(column, 0, count, needle, candidates);
    }
    const auto bound = [&](std::size_t part) { return count * part / parts; };
    std::vector<std::future<std::vector<std::uint32_t>>> running;
    for (std::size_t part = 1; part < parts; ++part) {
        // Parts 1 and on run on their own threads while part 0 runs here; appending their results
        // in part order keeps the rows in the order one pass would give.
        running.push_back(std::async(std::launch::async, [&, part] {
            return rowsContaining(column, bound(part), bound(part + 1), needle, candidates);
        }));
    }
    std::vector<std::uint32_t> kept = rowsContaining(column, 0, bound(1), needle, candidates);
    for (auto& part : running) {
        const std::vector<std::uint32_t> more = part.get();
        kept.insert(kept.end(), more.begin(), more.end());
    }
    return kept;
}

// Every row of a table of `rows` rows, in table order.
std::vector<std::uint32_t> allRows(std::size_t rows) {
    std::vector<std::uint32_t> all(rows);
    std::iota(all.begin(), all.end(), std::uint32_t{0});
    return all;
}

// The rows (table positions, in table order) sorted by the field's values.
std::vector<std::uint32_t> sortedByField(const InventoryTable& table, std::size_t field,
                                         std::vector<std::uint32_t> rows) {
    if (rows.size() < 2) {
        return rows;
    }
    // Each row's key is its rank in the field; quicksortRows reorders keys and rows together, so
    // the rows come back in rank order.
    const std::vector<std::uint32_t>& ranks = table.sortRanks(field);
    std::vector<std::uint32_t> keys(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        keys[i] = ranks[rows[i]];
    }
    quicksortRows(keys, rows, queryThreads());
    return rows;
}

[[noreturn]] void syntaxError(const SqlToken& at) {
    throw QueryError(queryErrorMessage("syntax error", at));
}

std::size_t columnOf(const InventoryTable& table, const SqlToken& name) {
    const int field = fieldIndex(table.layout(), name.text);
    if (field < 0) {
        syntaxError(name);
    }
    return static_cast<std::size_t>(field);
}

} // namespace

std::string_view RowView::value(std::size_t field) const {
    if (table_ == nullptr || field >= table_->fieldCount()) {
        return {};
    }
    return table_->value(row_, field);
}

// Without a table the name is not checked and the value is empty; with one, an unknown name
// throws.
std::string_view RowView::value(std::string_view fieldName) const {
    if (table_ == nullptr) {
        return {};
    }
    const int field = fieldIndex(table_->layout(), fieldName);
    if (field < 0) {
        throw std::invalid_argument("Field '" + std::string(fieldName) + "' not found");
    }
    return table_->value(row_, static_cast<std::size_t>(field));
}

Snapshot evaluateStatement(std::string_view statement,
                           std::shared_ptr<const InventoryTable> table) {
    const SqlStatement parsed = parseStatement(statement);
    if (!platform::equalsNoCase(parsed.table.text, kTableAlias)) {
        syntaxError(parsed.table);
    }
    struct Condition {
        std::size_t field;
        LikePattern pattern;
    };
    std::vector<Condition> conditions;
    for (const SqlPredicate& p : parsed.conditions) {
        Condition c{columnOf(*table, p.column), LikePattern(p.pattern)};
        // A pattern that matches everything cannot remove a row, so it is left out, possibly
        // leaving no conditions.
        if (!c.pattern.matchesEverything()) {
            conditions.push_back(std::move(c));
        }
    }
    // fieldCount() stands for no ORDER BY; the later tests against fieldCount() rely on it.
    const std::size_t orderField =
        parsed.orderBy ? columnOf(*table, *parsed.orderBy) : table->fieldCount();

    const std::size_t rows = table->rowCount();
    if (conditions.empty() && orderField < table->fieldCount()) {
        // The whole table in a column's order is the same every time: sorted once per
        // table generation and column.
        std::vector<std::uint32_t> order = table->unfilteredOrder(
            orderField, [&] { return sortedByField(*table, orderField, allRows(rows)); });
        return Snapshot(std::move(table), std::move(order));
    }

    // Each condition in turn thins out the rows the ones before it kept, in table order.
    std::vector<std::uint32_t> kept;
    // With no conditions the result is every row; otherwise kept starts empty and the first
    // condition fills it.
    if (conditions.empty()) {
        kept = allRows(rows);
    }
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const LikePattern& pattern = conditions[i].pattern;
        const InventoryTable::TextColumn column = table->upperColumnOf(conditions[i].field);
        // The first condition searches all rows and later ones only the rows kept so far; passing
        // &kept works because the call builds a new vector before the assignment.
        if (const auto needle = pattern.containedText()) {
            kept = rowsContaining(column, rows, *needle, i == 0 ? nullptr : &kept);
        } else if (i == 0) {
            for (std::size_t row = 0; row < rows; ++row) {
                if (pattern.matches(column[row])) {
                    kept.push_back(static_cast<std::uint32_t>(row));
                }
            }
        } else {
            std::erase_if(kept, [&](std::uint32_t row) { return !pattern.matches(column[row]); });
        }
    }

    if (orderField < table->fieldCount()) {
        kept = sortedByField(*table, orderField, std::move(kept));
    }
    return Snapshot(std::move(table), std::move(kept));
}

// The result of each statement is dropped: the point is the unfiltered order the table keeps for
// later queries, for the first two fields.
void prepareForQueries(const std::shared_ptr<const InventoryTable>& table) {
    if (!table || table->empty()) {
        return;
    }
    const auto names = fieldNames(table->layout());
    // The name and the path (or folder) columns: what the filters test and sort by.
    std::vector<std::function<void()>> parts;
    for (std::size_t field = 0; field < 2 && field < names.size(); ++field) {
        parts.emplace_back([&table, field] { table->upperColumnOf(field); });
        const std::string statement =
            "SELECT * FROM " + std::string(kTableAlias) + " ORDER BY " + std::string(names[field]);
        parts.emplace_back([&table, statement] { evaluateStatement(statement, table); });
    }
    if (queryThreads() <= 1) {
        for (const auto& part : parts) {
            part();
        }
        return;
    }
    // The first part runs on the calling thread; get() waits for the others, which keeps the
    // captured reference to table valid, and passes on any exception.
    std::vector<std::future<void>> running;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        running.push_back(std::async(std::launch::async, parts[i]));
    }
    parts.front()();
    for (auto& part : running) {
        part.get();
    }
}

// A new query starts closed on an empty table of its layout, with the Models kind's initial
// statement for the Model layout and the Documents kind's for any other.
Query::Query(RecordLayout layout)
    : layout_(layout), table_(InventoryTable::emptyTable(layout)),
      statement_(
          kindInfo(layout == RecordLayout::Model ? InventoryKind::Models : InventoryKind::Documents)
              .initialStatement) {}

// An open snapshot keeps the table it was made from; the new table is used from the next open().
void Query::setTable(std::shared_ptr<const InventoryTable> table) {
    if (!table || table->layout() != layout_) {
        throw std::invalid_argument("The table does not have the query's record layout");
    }
    table_ = std::move(table);
}

void Query::setStatement(std::string statement) {
    close();
    statement_ = std::move(statement);
}

void Query::open() {
    // If evaluation throws, the query stays closed, since close() has already run.
    close();
    snapshot_ = evaluateStatement(statement_, table_);
    open_ = true;
    recNo_ = snapshot_.empty() ? 0 : 1;
    notify(QueryEvent::Opened);
}

void Query::close() {
    if (!open_) {
        return;
    }
    open_ = false;
    snapshot_ = Snapshot();
    recNo_ = 0;
    notify(QueryEvent::Closed);
}

bool Query::setRecNo(std::size_t recNo) {
    // A move fails without an event when closed, to 0, past the end or to the current row, so
    // first() and last() fail on an empty result.
    if (!open_ || recNo == 0 || recNo > snapshot_.size() || recNo == recNo_) {
        return false;
    }
    recNo_ = recNo;
    notify(QueryEvent::CurrentRowChanged);
    return true;
}

bool Query::first() {
    return setRecNo(1);
}

bool Query::last() {
    return setRecNo(snapshot_.size());
}

bool Query::next() {
    return setRecNo(recNo_ + 1);
}

bool Query::prior() {
    return recNo_ > 1 && setRecNo(recNo_ - 1);
}

bool Query::moveTo(std::size_t recNo) {
    return setRecNo(recNo);
}

RowView Query::currentRow() const {
    return rowAt(recNo_);
}

RowView Query::rowAt(std::size_t recNo) const {
    if (!open_ || recNo == 0 || recNo > snapshot_.size()) {
        return {};
    }
    return snapshot_.row(recNo - 1);
}

std::string_view Query::fieldValue(std::string_view fieldName) const {
    // Checked here because a row-less RowView returns empty without checking, so an unknown name
    // throws even with no current row.
    if (tallyvane::fieldIndex(layout_, fieldName) < 0) {
        throw std::invalid_argument("Field '" + std::string(fieldName) + "' not found");
    }
    return currentRow().value(fieldName);
}

std::string_view Query::fieldValue(std::size_t field) const {
    return currentRow().value(field);
}

std::span<const std::string_view> Query::fieldNames() const {
    return tallyvane::fieldNames(layout_);
}

Query::ListenerId Query::addListener(Listener listener) {
    // Ids count up per query and are not reused, so removing an id twice changes nothing.
    const ListenerId id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Query::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Query::notify(QueryEvent event) {
    // A copy, so that a listener may add or remove listeners while being told.
    const auto listeners = listeners_;
    // Because of the copy, a listener removed during this event is still told of it, and one added
    // is not.
    for (const auto& [id, listener] : listeners) {
        listener(event);
    }
}

} // namespace tallyvane
