/*
 * Writes scan or compare rows with the CSV writer or the simple workbook writer, as the ScanExport
 * says. columnsOf takes the kind's initial columns for the export command, applies the captions of
 * the language and catalogue setting, and puts the leading column first when one is given.
 * runWriter passes the rows and the exact file name to the writer.
 */
#include "cli/scanexport.h"

#include "core/export/captions.h"
#include "core/export/csv/csvwriter.h"
#include "core/export/simple/simpleworkbookwriter.h"

namespace tallyvane::cli {

namespace {

std::vector<ExportColumn> columnsOf(const ScanExport& what, ExportCommand command) {
    std::vector<ExportColumn> columns = initialExportColumns(command, kindInfo(what.kind).layout);
    applyExportCaptions(columns, what.kind, what.language, command, what.catalogue);
    if (what.leading) {
        columns.insert(columns.begin(), *what.leading);
    }
    return columns;
}

void runWriter(ExportWriter& writer, ExportRowSource& rows, const std::filesystem::path& file) {
    writer.setRowSource(&rows);
    writer.setFileName(file);
    // No default extension is added, so the file written has exactly the given name.
    writer.setAddDefaultExtension(false);
    writer.run();
}

} // namespace

void writeScanExport(ExportRowSource& rows, const ScanExport& what,
                     const std::filesystem::path& file) {
    if (what.format == ScanFormat::Xlsx) {
        SimpleWorkbookWriter writer(columnsOf(what, ExportCommand::Workbook));
        runWriter(writer, rows, file);
        return;
    }
    CsvWriter writer(columnsOf(what, ExportCommand::Csv));
    // captions only affects CSV: it controls the caption line and the empty line after it.
    writer.setWithCaptions(what.captions);
    runWriter(writer, rows, file);
}

} // namespace tallyvane::cli
