#include "scan_export.h"

#include "export/captions.h"
#include "export/textexport.h"
#include "export/xlsxexport.h"

namespace tallyvane::cli {

namespace {

template <typename Writer>
std::filesystem::path runWriter(ExportRowSource& rows, InventoryKind kind, ExportCommand command,
                                const std::filesystem::path& output, std::string_view language,
                                bool catalogue, const std::optional<ExportColumn>& leading) {
    std::vector<ExportColumn> columns = initialExportColumns(command, kindInfo(kind).layout);
    applyExportCaptions(columns, kind, language, command, catalogue);
    if (leading) {
        columns.insert(columns.begin(), *leading);
    }
    Writer writer(std::move(columns));
    writer.setRowSource(&rows);
    writer.setFileName(output);
    writer.run();
    return writer.fileName();
}

} // namespace

std::filesystem::path writeScanExport(ExportRowSource& rows, InventoryKind kind, ScanFormat format,
                                      const std::filesystem::path& output,
                                      std::string_view language, bool catalogue,
                                      const std::optional<ExportColumn>& leading) {
    if (format == ScanFormat::Xlsx) {
        return runWriter<SimpleWorkbookWriter>(rows, kind, ExportCommand::Workbook, output,
                                               language, catalogue, leading);
    }
    return runWriter<CsvWriter>(rows, kind, ExportCommand::Csv, output, language, catalogue,
                                leading);
}

} // namespace tallyvane::cli
