// The simple workbook writer: an .xlsx package with one data sheet (captions in row 1,
// an empty row 2, one row per source row), every value a shared string, and two empty
// sheets. The package is written by the program itself; no spreadsheet application is
// involved.
#pragma once

#include "core/export/exportwriter.h"

#include <cstdint>

namespace tallyvane {

class SimpleWorkbookWriter : public ExportWriter {
public:
    static constexpr std::string_view kDefaultExtension = ".XLSX";
    // Columns past this many are not written.
    static constexpr std::size_t kMaxColumns = 16384;
    // The highest row number a sheet may hold; a run that reaches past it fails.
    static constexpr std::size_t kMaxRowNumber = 1048575;
    // Up to this many source rows the sheet and shared strings are built in memory; above
    // it they stream through self-deleting temporary files.
    static constexpr std::size_t kMaxRowsInMemory = 10000;

    explicit SimpleWorkbookWriter(std::vector<ExportColumn> columns)
        : ExportWriter(std::move(columns), kDefaultExtension, kMaxColumns) {}

protected:
    // A cancel finishes the package with the rows written so far; an error is thrown at
    // once (the run then keeps nothing of the file).
    void writeContent(platform::BinaryFile& file, const std::vector<ActiveColumn>& active,
                      std::size_t total) override;
};

} // namespace tallyvane
