// What the workbook builder reads rows from: a data set with named fields, a visible
// flag per field and a current row, walked the way the program's queries are walked
// (First, Next until Eof, RecNo).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyvane {

class ExportDataSet {
public:
    virtual ~ExportDataSet() = default;

    virtual bool isOpen() const = 0;

    virtual std::size_t fieldCount() const = 0;
    virtual std::string fieldName(std::size_t field) const = 0;
    // Whether the field becomes a column of an export that takes visible fields only.
    virtual bool fieldVisible(std::size_t field) const = 0;

    virtual std::size_t recordCount() const = 0;
    // The current row, 1-based; 0 when there is none.
    virtual std::size_t recNo() const = 0;
    // True after Next on the last row, and on an empty data set.
    virtual bool eof() const = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    // Makes a row current again (a RecNo read earlier); 0 or a row past the end is ignored.
    virtual void moveTo(std::size_t recNo) = 0;

    // A field's text in the current row.
    virtual std::string_view fieldText(std::size_t field) const = 0;

    // Views attached to the data set stop and resume following its current row.
    virtual void disableControls() {}
    virtual void enableControls() {}
};

} // namespace tallyvane
