/*
 * Keeps the field names and, when the query is open, the snapshot the query holds at construction,
 * then walks it with a one-based record number of its own. Record 0 means no row, and eof is set
 * once next() runs past the last row.
 */
#include "core/export/querydataset.h"

namespace tallyvane {

QueryDataSet::QueryDataSet(const Query& query)
    : open_(query.isOpen()), snapshot_(query.isOpen() ? query.snapshot() : Snapshot()) {
    for (const std::string_view name : query.fieldNames()) {
        names_.emplace_back(name);
    }
    first();
}

void QueryDataSet::first() {
    recNo_ = snapshot_.empty() ? 0 : 1;
    eof_ = snapshot_.empty();
}

void QueryDataSet::next() {
    if (recNo_ < snapshot_.size()) {
        ++recNo_;
    } else {
        eof_ = true;
    }
}

void QueryDataSet::moveTo(std::size_t recNo) {
    if (recNo >= 1 && recNo <= snapshot_.size()) {
        recNo_ = recNo;
        eof_ = false;
    }
}

std::string_view QueryDataSet::fieldText(std::size_t field) const {
    if (recNo_ == 0) {
        return {};
    }
    // recNo_ counts from 1, so record 1 reads snapshot row 0.
    return snapshot_.row(recNo_ - 1).value(field);
}

} // namespace tallyvane
