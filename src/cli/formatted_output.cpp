/*
 * Builds the formatted workbook of a query. A request made for the inventory kind takes the values
 * of an optional settings file, then the command-line language, catalogue switch, sheet, file name
 * and filter, and is run through a builder for the installed spreadsheet version.
 */
#include "formatted_output.h"

#include "app/settings.h"
#include "export/formatted_export.h"
#include "export/spreadsheet_version.h"
#include "platform/files.h"

namespace tallyvane::cli {

void writeFormattedOutput(const Query& query, const FormattedOutput& output) {
    FormattedExportRequest request = formattedRequest(output.kind);
    // The settings file is read before the lines below, so its language and catalogue values are
    // always replaced by the command line's.
    if (output.settingsFile) {
        const SettingsFile file(platform::pathFromUtf8(*output.settingsFile));
        if (!file.exists()) {
            throw MissingSettingsFile("no settings file " + *output.settingsFile);
        }
        file.readMain(request.settings);
    }
    request.settings.Language = output.language;
    request.settings.UseCatalogue = output.catalogue ? 1 : 0;
    request.query = &query;
    request.worksheetName = output.sheet;
    request.fileName = output.file;
    request.filter = output.filter;

    FormattedWorkbookBuilder builder(installedSpreadsheetVersion(platform::executableDirectory()));
    runFormattedExport(builder, request);
}

} // namespace tallyvane::cli
