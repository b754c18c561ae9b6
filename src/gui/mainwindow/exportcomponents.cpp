/*
 * Makes the main window's export writers with their initial columns for each command and layout.
 * It keeps the spreadsheet version callback for the formatted builder, which is built on first
 * use.
 */
#include "gui/mainwindow/exportcomponents.h"

#include "core/export/captions.h"
#include "core/export/formatted/spreadsheetversion.h"

namespace tallyvane::gui {

ExportComponents::ExportComponents(std::function<int()> spreadsheetVersion)
    : modelCsvWriter(initialExportColumns(ExportCommand::Csv, RecordLayout::Model)),
      documentCsvWriter(initialExportColumns(ExportCommand::Csv, RecordLayout::Document)),
      modelWorkbookWriter(initialExportColumns(ExportCommand::Workbook, RecordLayout::Model)),
      documentWorkbookWriter(initialExportColumns(ExportCommand::Workbook, RecordLayout::Document)),
      spreadsheetVersion_(std::move(spreadsheetVersion)) {}

tallyvane::FormattedWorkbookBuilder& ExportComponents::formattedBuilder() {
    // The callback runs only here, on the first call; every later formatted export reuses the
    // builder it fed.
    if (!formatted_) {
        formatted_ = std::make_unique<tallyvane::FormattedWorkbookBuilder>(spreadsheetVersion_());
    }
    return *formatted_;
}

} // namespace tallyvane::gui
