/*
 * Adapts a Query to the zero-based row positions of the export writers, converting to and from the
 * query's one-based record numbers. freezeViews and thawViews nest through a counter. While the
 * counter is above zero, moves and reads use a private position over the query's snapshot. The
 * last thaw moves the query to that position.
 */
#include "core/export/queryrowsource.h"

namespace tallyvane {

std::optional<std::size_t> QueryRowSource::currentRow() const {
    if (query_.recordCount() == 0) {
        return std::nullopt;
    }
    if (frozen_ > 0) {
        return position_;
    }
    // Query record 0 means no current row; record 3 reports as position 2.
    return query_.recNo() == 0 ? std::nullopt : std::optional<std::size_t>(query_.recNo() - 1);
}

void QueryRowSource::moveTo(std::size_t row) {
    if (frozen_ > 0) {
        position_ = row;
    } else {
        query_.moveTo(row + 1);
    }
}

std::optional<std::size_t> QueryRowSource::fieldIndex(std::string_view name) const {
    const int field = tallyvane::fieldIndex(query_.layout(), name);
    return field < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(field));
}

std::string_view QueryRowSource::value(std::size_t field) const {
    if (frozen_ > 0) {
        return position_ < query_.recordCount() ? query_.snapshot().row(position_).value(field)
                                                : std::string_view();
    }
    return query_.fieldValue(field);
}

void QueryRowSource::readAhead(std::size_t row) const {
    // A row's texts can be fetched once its references are there: those are asked for
    // this many rows earlier.
    constexpr std::size_t kReferencesAhead = 8;
    const Snapshot& snapshot = query_.snapshot();
    const InventoryTable* table = snapshot.table().get();
    if (table == nullptr) {
        return;
    }
    // The check keeps reference fetches inside the snapshot: with 10 rows, row 1 fetches
    // references for row 9, and row 2 or later fetches none.
    if (row + kReferencesAhead < snapshot.size()) {
        table->fetchReferences(snapshot.tableRow(row + kReferencesAhead));
    }
    if (row < snapshot.size()) {
        table->fetchTexts(snapshot.tableRow(row));
    }
}

void QueryRowSource::freezeViews() {
    // Only the outermost freeze takes the query's position; nested calls only count.
    if (frozen_++ == 0) {
        position_ = query_.recNo() == 0 ? 0 : query_.recNo() - 1;
    }
}

void QueryRowSource::thawViews() {
    if (--frozen_ == 0 && position_ < query_.recordCount()) {
        query_.moveTo(position_ + 1);
    }
}

} // namespace tallyvane
