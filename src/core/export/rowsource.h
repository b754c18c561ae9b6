// What the export writers read: the rows of a query result, in the query's order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane {

// A row source with a current row, as the lists see it. The writers move the current row
// through every row, read field values of the current row, and put the row that was
// current before back when they are done.
class ExportRowSource {
public:
    virtual ~ExportRowSource() = default;

    virtual std::size_t rowCount() const = 0;

    // Position of the current row, from 0; nothing when there are no rows.
    virtual std::optional<std::size_t> currentRow() const = 0;

    // Makes the row at a position (from 0, below rowCount()) current.
    virtual void moveTo(std::size_t row) = 0;

    // Position of a field by name, or nothing when the source has no such field.
    virtual std::optional<std::size_t> fieldIndex(std::string_view name) const = 0;

    // Text of a field of the current row, exactly as stored.
    virtual std::string_view value(std::size_t field) const = 0;

    // A hint that the row at a position will be read soon, so that a source whose rows
    // lie scattered in memory can have them fetched meanwhile. Any position may be given;
    // a writer gives the row kReadAhead rows on from the one it moves to.
    virtual void readAhead(std::size_t /*row*/) const {}
    static constexpr std::size_t kReadAhead = 8;

    // Called around a run so that windows showing the rows do not repaint while the
    // writer moves through them.
    virtual void freezeViews() {}
    virtual void thawViews() {}
};

// A row source over rows held in memory: every row has one text per field name.
class MemoryRowSource : public ExportRowSource {
public:
    MemoryRowSource(std::vector<std::string> fieldNames,
                    std::vector<std::vector<std::string>> rows);

    std::size_t rowCount() const override { return rows_.size(); }
    std::optional<std::size_t> currentRow() const override;
    void moveTo(std::size_t row) override { current_ = row; }
    std::optional<std::size_t> fieldIndex(std::string_view name) const override;
    std::string_view value(std::size_t field) const override;

private:
    std::vector<std::string> fieldNames_;
    std::vector<std::vector<std::string>> rows_;
    std::size_t current_ = 0;
};

} // namespace tallyvane
