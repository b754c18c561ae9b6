#include "formatted_output.h"

#include "app/settings.h"
#include "export/formatted_export.h"
#include "export/spreadsheet_version.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace tallyvane::cli {

void writeFormattedOutput(const Query& query, const FormattedOutput& output) {
    Settings settings;
    if (output.settingsFile) {
        const SettingsFile file(*output.settingsFile);
        if (!file.exists()) {
            throw MissingSettingsFile("no settings file " + *output.settingsFile);
        }
        file.readMain(settings);
    }
    FormattedExportRequest request = formattedRequest(output.kind);
    request.query = &query;
    request.worksheetName = output.sheet;
    request.fileName = output.file;
    request.filter = output.filter;
    request.Language = output.language;
    request.UseCatalogue = output.catalogue ? 1 : 0;
    request.UseRowColors = settings.UseRowColors;
    request.UseLinkColor = settings.UseLinkColor;
    request.RowColor1 = settings.RowColor1;
    request.RowColor2 = settings.RowColor2;
    request.TxtColor1 = settings.TxtColor1;
    request.TxtColor2 = settings.TxtColor2;

    const auto registry = platform::openSystemRegistry(platform::executableDirectory());
    DBExportExcel builder(probeSpreadsheetVersion(*registry));
    runFormattedExport(builder, request);
}

} // namespace tallyvane::cli
