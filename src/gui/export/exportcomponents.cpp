/*
 * Holds the four simple export writers, each made with the initial columns for its command (CSV or
 * workbook) and layout (model or document), and builds the formatted workbook builder only when it
 * is first asked for.
 */
#include "export/exportcomponents.h"

#include "app/programstate.h"
#include "export/captions.h"
#include "export/spreadsheet_version.h"
#include "platform/registry.h"

namespace tallyvane::gui {

namespace {
// Opens the system registry for the program's folder and reads the installed spreadsheet version
// from it; it runs only when the formatted builder is first made.
int installedSpreadsheetVersion() {
    const auto registry = platform::openSystemRegistry(program::folder);
    return probeSpreadsheetVersion(*registry);
}
} // namespace

ExportComponents::ExportComponents()
    : DBExportCSV1(initialExportColumns(ExportCommand::Csv, RecordLayout::Model)),
      DBExportCSV2(initialExportColumns(ExportCommand::Csv, RecordLayout::Document)),
      DBExportExcelsimple1(initialExportColumns(ExportCommand::Workbook, RecordLayout::Model)),
      DBExportExcelsimple2(initialExportColumns(ExportCommand::Workbook, RecordLayout::Document)) {}

tallyvane::FormattedWorkbookBuilder& ExportComponents::formattedBuilder() {
    // The builder is made on the first call only, so the registry is read at most once, and every
    // later call returns the same object.
    if (!formatted_) {
        formatted_ =
            std::make_unique<tallyvane::FormattedWorkbookBuilder>(installedSpreadsheetVersion());
    }
    return *formatted_;
}

} // namespace tallyvane::gui
