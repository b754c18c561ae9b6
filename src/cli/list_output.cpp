#include "list_output.h"

#include "output.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "scan_export.h"

namespace tallyvane::cli {

const Installation& InstallationLookup::installation() {
    if (!found_) {
        const auto registry = platform::openSystemRegistry(platform::executableDirectory());
        found_ = discoverInstallation(*registry);
    }
    return *found_;
}

std::string InstallationLookup::versionDirectory(int version) {
    for (const InstalledVersion& v : installation().versions) {
        if (v.number == version) {
            return v.directory;
        }
    }
    throw UsageError("version " + std::to_string(version) + " is not installed");
}

std::string InstallationLookup::catalogueRoot(const ListOptions& list) {
    if (list.catalogueRoot) {
        return *list.catalogueRoot;
    }
    if (list.catalogue && installation().cataloguePresent) {
        return installation().catalogueRoot;
    }
    return {};
}

void writeList(const ListOptions& list, InventoryKind kind, std::span<const std::string> fieldNames,
               ExportRowSource& rows, const std::optional<ExportColumn>& leading) {
    StandardOutput& out = standardOutput();
    switch (list.format) {
    case ScanFormat::Text:
        writeTabSeparated(out, fieldNames, rows);
        break;
    case ScanFormat::Json:
        if (list.output) {
            ReplacingFile file(platform::pathFromUtf8(*list.output));
            writeJsonLines(file, fieldNames, rows);
            file.finish();
            out.write(*list.output + "\n");
        } else {
            writeJsonLines(out, fieldNames, rows);
        }
        break;
    case ScanFormat::Csv:
    case ScanFormat::Xlsx: {
        const auto written =
            writeScanExport(rows, kind, list.format, platform::pathFromUtf8(*list.output),
                            list.language, list.catalogue, leading);
        out.write(platform::pathToUtf8(written) + "\n");
        break;
    }
    case ScanFormat::Formatted:
        break; // the scan command makes the formatted workbook itself
    }
}

} // namespace tallyvane::cli
