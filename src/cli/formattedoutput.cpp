/*
 * Turns a scan's query into a formatted workbook. The request for the inventory kind first takes a
 * settings file's values, when one is named, and then the command-line language, catalogue switch,
 * sheet, file name and filter. The workbook builder gets the spreadsheet version from the registry
 * the output carries, or else from the installation beside the executable.
 */
#include "cli/formattedoutput.h"

#include "cli/output.h"
#include "core/export/formatted/formattedexport.h"
#include "core/export/formatted/spreadsheetversion.h"
#include "core/platform/files.h"
#include "core/program/settings.h"

namespace tallyvane::cli {

void requireSettingsFile(const std::string& file) {
    std::error_code ec;
    // With an error code given, status does not throw: a path that does not exist gives not_found,
    // and any other failure gives type none.
    const auto status = std::filesystem::status(platform::pathFromUtf8(file), ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        throw MissingSettingsFile("--settings " + shownName(file) + ": no such file");
    }
    // Anything but a regular file ends here, including a folder and a status that could not be
    // read.
    if (status.type() != std::filesystem::file_type::regular) {
        throw MissingSettingsFile("--settings " + shownName(file) + ": not a regular file");
    }
}

void writeFormattedOutput(const Query& query, const FormattedOutput& output) {
    FormattedExportRequest request = formattedRequest(output.kind);
    if (output.settingsFile) {
        const SettingsFile file(platform::pathFromUtf8(*output.settingsFile));
        if (!file.exists()) {
            throw MissingSettingsFile("--settings " + shownName(*output.settingsFile) +
                                      ": no such file");
        }
        file.readMain(request.settings);
    }
    request.settings.Language = output.language;
    request.settings.UseCatalogue = output.catalogue ? 1 : 0;
    request.query = &query;
    request.worksheetName = output.sheet;
    request.fileName = output.file;
    request.filter = output.filter;

    // A registry set in the output options is probed first; a null pointer falls back to the
    // executable's folder.
    FormattedWorkbookBuilder builder(
        output.registry != nullptr ? probeSpreadsheetVersion(*output.registry)
                                   : installedSpreadsheetVersion(platform::executableDirectory()));
    runFormattedExport(builder, request);
}

} // namespace tallyvane::cli
