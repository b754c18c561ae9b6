// A data set over rows held in memory, walked like the program's queries (First, Next
// until Eof, RecNo), for the export tests.
#pragma once

#include "core/export/exportdataset.h"

#include <string>
#include <vector>

namespace tallyvane::test {

class RowsDataSet : public ExportDataSet {
public:
    RowsDataSet(std::vector<std::string> fields, std::vector<std::vector<std::string>> rows)
        : fields_(std::move(fields)), rows_(std::move(rows)) {
        recNo_ = rows_.empty() ? 0 : 1;
    }

    // The model layout (Modelname, Path, Directory, Link) and the document layout
    // (Docname, Directory, Link).
    static RowsDataSet models(std::vector<std::vector<std::string>> rows) {
        return RowsDataSet({"Modelname", "Path", "Directory", "Link"}, std::move(rows));
    }
    static RowsDataSet documents(std::vector<std::vector<std::string>> rows) {
        return RowsDataSet({"Docname", "Directory", "Link"}, std::move(rows));
    }

    bool open = true;
    int controlsDisabled = 0; // disableControls minus enableControls calls

    bool isOpen() const override { return open; }
    std::size_t fieldCount() const override { return fields_.size(); }
    std::string fieldName(std::size_t field) const override { return fields_[field]; }
    bool fieldVisible(std::size_t) const override { return true; }
    std::size_t recordCount() const override { return rows_.size(); }
    std::size_t recNo() const override { return recNo_; }
    bool eof() const override { return eof_ || rows_.empty(); }
    void first() override {
        recNo_ = rows_.empty() ? 0 : 1;
        eof_ = rows_.empty();
    }
    void next() override {
        if (recNo_ < rows_.size()) {
            ++recNo_;
        } else {
            eof_ = true;
        }
    }
    void moveTo(std::size_t recNo) override {
        if (recNo >= 1 && recNo <= rows_.size()) {
            recNo_ = recNo;
            eof_ = false;
        }
    }
    std::string_view fieldText(std::size_t field) const override {
        return rows_[recNo_ - 1][field];
    }
    void disableControls() override { ++controlsDisabled; }
    void enableControls() override { --controlsDisabled; }

private:
    std::vector<std::string> fields_;
    std::vector<std::vector<std::string>> rows_;
    std::size_t recNo_ = 0;
    bool eof_ = false;
};

} // namespace tallyvane::test
