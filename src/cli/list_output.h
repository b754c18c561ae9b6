// What scan and compare share after their scans: the installation lookup and the
// writing of the rows in the chosen format.
#pragma once

#include "app/discovery.h"
#include "export/exportwriter.h"
#include "export/rowsource.h"
#include "options.h"

#include <optional>
#include <span>
#include <string>

namespace tallyvane::cli {

// The installation as discovery finds it, read once when first asked for.
class InstallationLookup {
public:
    const Installation& installation();
    // The installation folder of a version; a usage error when it is not installed.
    std::string versionDirectory(int version);
    // The catalogue root of the options: --catalogue-root, else the discovered one when
    // --catalogue asks for it; empty without a catalogue.
    std::string catalogueRoot(const ListOptions& list);

private:
    std::optional<Installation> found_;
};

// Writes the rows as the options say: tab-separated or JSON Lines to standard output,
// JSON Lines into --output, or the CSV file or simple workbook through the export
// writers (standard output then gets the name of the file written). fieldNames are the
// source's fields in order; leading is the column the export writers put first, when
// the first field is not one of the tab's. Throws OutputError or ExportError.
void writeList(const ListOptions& list, InventoryKind kind, std::span<const std::string> fieldNames,
               ExportRowSource& rows, const std::optional<ExportColumn>& leading = std::nullopt);

} // namespace tallyvane::cli
