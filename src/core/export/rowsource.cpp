/*
 * Implements the in-memory row source. Field names and rows are moved in at construction, a field
 * is found by a linear scan for an exact name, and the current row is whatever moveTo last set.
 */
#include "core/export/rowsource.h"

namespace tallyvane {

MemoryRowSource::MemoryRowSource(std::vector<std::string> fieldNames,
                                 std::vector<std::vector<std::string>> rows)
    : fieldNames_(std::move(fieldNames)), rows_(std::move(rows)) {}

std::optional<std::size_t> MemoryRowSource::currentRow() const {
    if (rows_.empty()) {
        return std::nullopt;
    }
    return current_;
}

std::optional<std::size_t> MemoryRowSource::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fieldNames_.size(); ++i) {
        if (fieldNames_[i] == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::string_view MemoryRowSource::value(std::size_t field) const {
    const auto& row = rows_[current_];
    // A row shorter than the field list gives an empty text for each missing field.
    return field < row.size() ? std::string_view(row[field]) : std::string_view();
}

} // namespace tallyvane
