// The open query of a tab as the export writers' row source.
#pragma once

#include "core/export/rowsource.h"
#include "core/query/query.h"

namespace tallyvane {

// Reads the query's snapshot in its order. While a run has the views frozen, the writer's
// position is kept here and the query's current row is left alone, so the lists and
// previews bound to the query are not told about every row; when the views thaw, the
// query's current row is set to the writer's position (nothing moves when the writer
// put the remembered row back).
class QueryRowSource : public ExportRowSource {
public:
    explicit QueryRowSource(Query& query) : query_(query) {}

    std::size_t rowCount() const override { return query_.recordCount(); }
    std::optional<std::size_t> currentRow() const override;
    void moveTo(std::size_t row) override;
    std::optional<std::size_t> fieldIndex(std::string_view name) const override;
    std::string_view value(std::size_t field) const override;
    // Fetches the row's texts, and the references of a row further on.
    void readAhead(std::size_t row) const override;
    void freezeViews() override;
    void thawViews() override;

private:
    Query& query_;
    int frozen_ = 0;
    std::size_t position_ = 0; // from 0, while frozen
};

} // namespace tallyvane
