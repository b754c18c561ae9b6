// tallyvane-cli scan --format csv|xlsx: the query result written by the export writers.
#pragma once

#include "browse/query.h"
#include "inventory/kinds.h"

#include <filesystem>
#include <string_view>

namespace tallyvane::cli {

// Formatted is the formatted workbook (formatted_output.h); the others are written here.
enum class ScanFormat { Text, Csv, Xlsx, Formatted };

// Writes the query's rows with the writer of the format and the captions of the kind's
// tab in the language (the fourth model and texture caption "Image link" only with
// catalogue, as the program does with UseCatalogue 1). Returns the file written, which
// has the writer's default extension when output had none. Throws ExportError.
std::filesystem::path writeScanExport(Query& query, InventoryKind kind, ScanFormat format,
                                      const std::filesystem::path& output,
                                      std::string_view language, bool catalogue);

} // namespace tallyvane::cli
