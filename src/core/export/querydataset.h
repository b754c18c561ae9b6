// A query's result as the workbook builder reads it. The rows are the snapshot the
// query held when the export started, walked with a cursor of the export's own: the
// query's current row and the views that follow it stay where they are, and reopening
// the query meanwhile (a filter typed while the export lets window messages run)
// changes nothing in the export.
#pragma once

#include "core/export/exportdataset.h"
#include "core/query/query.h"

#include <string>
#include <vector>

namespace tallyvane {

class QueryDataSet final : public ExportDataSet {
public:
    explicit QueryDataSet(const Query& query);

    bool isOpen() const override { return open_; }
    std::size_t fieldCount() const override { return names_.size(); }
    std::string fieldName(std::size_t field) const override { return names_[field]; }
    bool fieldVisible(std::size_t) const override { return true; }
    std::size_t recordCount() const override { return snapshot_.size(); }
    std::size_t recNo() const override { return recNo_; }
    bool eof() const override { return eof_; }
    void first() override;
    void next() override;
    void moveTo(std::size_t recNo) override;
    std::string_view fieldText(std::size_t field) const override;

private:
    bool open_;
    std::vector<std::string> names_;
    Snapshot snapshot_;
    std::size_t recNo_ = 0;
    bool eof_ = true;
};

} // namespace tallyvane
