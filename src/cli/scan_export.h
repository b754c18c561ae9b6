// tallyvane-cli scan|compare --format csv|xlsx: the rows written by the export writers.
#pragma once

#include "export/exportwriter.h"
#include "export/rowsource.h"
#include "inventory/kinds.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace tallyvane::cli {

// Formatted is the formatted workbook (formatted_output.h); Json is written by the
// command line itself (output.h); the others are written here.
enum class ScanFormat { Text, Csv, Xlsx, Json, Formatted };

// Writes the rows with the writer of the format and the captions of the kind's tab in
// the language (the fourth model and texture caption "Image link" only with catalogue, as
// the program does with UseCatalogue 1); a leading column, when given, comes before the
// tab's columns. Returns the file written, which has the writer's default extension when
// output had none. Throws ExportError.
std::filesystem::path writeScanExport(ExportRowSource& rows, InventoryKind kind, ScanFormat format,
                                      const std::filesystem::path& output,
                                      std::string_view language, bool catalogue,
                                      const std::optional<ExportColumn>& leading = std::nullopt);

} // namespace tallyvane::cli
