// tallyvane-cli scan|compare --format csv|xlsx: the rows written by the export writers.
#pragma once

#include "core/export/exportwriter.h"
#include "core/export/rowsource.h"
#include "core/inventory/kinds.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tallyvane::cli {

// Formatted is the formatted workbook (formattedoutput.h); Json is written by the
// command line itself (output.h); the others are written here.
enum class ScanFormat { Text, Csv, Xlsx, Json, Formatted };

// What a CSV file or simple workbook holds besides the rows.
struct ScanExport {
    InventoryKind kind = InventoryKind::Models;
    ScanFormat format = ScanFormat::Csv;
    std::string language = "ENG";
    bool catalogue = false;
    bool captions = true; // CSV: the caption line and the empty line after it
    std::optional<ExportColumn> leading;
};

// Writes the rows into the file named exactly so, with the writer of the format and the
// captions of the kind's tab in the language (the fourth model and texture caption
// "Image link" only with catalogue, as the program does with UseCatalogue 1); a leading
// column, when given, comes before the tab's columns. Throws ExportError.
void writeScanExport(ExportRowSource& rows, const ScanExport& what,
                     const std::filesystem::path& file);

} // namespace tallyvane::cli
