/*
 * Writes scan rows with the CSV writer or the simple workbook writer, as the ScanExport asks.
 * columnsOf starts from the kind's columns for the command, applies the captions of the language,
 * and puts the leading column first when there is one. runWriter then gives the writer the rows
 * and the file name.
 */
#include "scan_export.h"

#include "export/captions.h"
#include "export/textexport.h"
#include "export/xlsxexport.h"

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
    // The file name is used exactly as given; the writer adds no extension of its own.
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
    writer.setWithCaptions(what.captions);
    runWriter(writer, rows, file);
}

} // namespace tallyvane::cli
