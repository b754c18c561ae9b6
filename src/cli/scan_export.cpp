#include "scan_export.h"

#include "export/captions.h"
#include "export/queryrows.h"
#include "export/textexport.h"
#include "export/xlsxexport.h"

namespace tallyvane::cli {

namespace {

template <typename Writer>
std::filesystem::path runWriter(Query& query, InventoryKind kind, ExportCommand command,
                                const std::filesystem::path& output, std::string_view language,
                                bool catalogue) {
    Writer writer(initialExportColumns(command, kindInfo(kind).layout));
    applyExportCaptions(writer.columns(), kind, language, command, catalogue);
    QueryRowSource rows(query);
    writer.setRowSource(&rows);
    writer.setFileName(output);
    writer.run();
    return writer.fileName();
}

} // namespace

std::filesystem::path writeScanExport(Query& query, InventoryKind kind, ScanFormat format,
                                      const std::filesystem::path& output,
                                      std::string_view language, bool catalogue) {
    if (format == ScanFormat::Xlsx) {
        return runWriter<TSMExportToXLSX>(query, kind, ExportCommand::Workbook, output, language,
                                          catalogue);
    }
    return runWriter<TSMExportToText>(query, kind, ExportCommand::Csv, output, language, catalogue);
}

} // namespace tallyvane::cli
