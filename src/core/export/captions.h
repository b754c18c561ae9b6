// The column lists of the export writers and the captions the export commands put into
// them for the tab and the interface language before each run.
#pragma once

#include "core/export/exportwriter.h"
#include "core/inventory/kinds.h"

#include <string_view>
#include <vector>

namespace tallyvane {

// Which command runs the writer: the captions differ in places.
enum class ExportCommand { Csv, Workbook };

// The column list a writer starts with (the captions before any export): the CSV
// writers' for Csv, the simple workbook writers' (with their widths) for Workbook.
// Model layout: Modelname, Path, Directory, Link; document layout: Docname, Directory, Link.
std::vector<ExportColumn> initialExportColumns(ExportCommand command, RecordLayout layout);

// Writes the captions of a writer's columns for a tab in a language ("ENG", "GER",
// "FRA"; any other code gives the English texts). The fourth caption of the models and
// textures writers is written only with useCatalogue; otherwise it keeps the text it has,
// so a caption written by an earlier export stays.
void applyExportCaptions(std::vector<ExportColumn>& columns, InventoryKind kind,
                         std::string_view language, ExportCommand command, bool useCatalogue);

} // namespace tallyvane
