// tallyvane-cli scan ... --format formatted: the formatted workbook of a scan's query.
#pragma once

#include "core/inventory/kinds.h"
#include "core/platform/registry.h"
#include "core/query/filter.h"
#include "core/query/query.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace tallyvane::cli {

struct FormattedOutput {
    InventoryKind kind = InventoryKind::Models;
    std::string file;                        // --output; saved only when it ends in ".xlsx"
    std::string language = "ENG";            // --language
    std::optional<std::string> settingsFile; // --settings: row colours and their switches
    std::string sheet;                       // --sheet, or "KVZ <n>" / "KVZ"
    bool catalogue = false;                  // --catalogue: the link column on models, textures
    FilterState filter;                      // printed in the header lines
    // Where the spreadsheet application's version is read; the system's when null.
    const platform::Registry* registry = nullptr;
};

// A settings file named with --settings that does not exist.
class MissingSettingsFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws MissingSettingsFile unless the file named with --settings is a regular file.
void requireSettingsFile(const std::string& file);

// Builds the workbook of the open query through the built-in spreadsheet engine and
// saves it. Throws MissingSettingsFile, or FormattedExportError when the workbook
// cannot be built or saved.
void writeFormattedOutput(const Query& query, const FormattedOutput& output);

} // namespace tallyvane::cli
