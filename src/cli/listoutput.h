// What scan and compare share after their scans: the installation lookup and the
// writing of the rows in the chosen format.
#pragma once

#include "cli/options.h"
#include "core/export/exportwriter.h"
#include "core/export/rowsource.h"
#include "core/inventory/scanner.h"
#include "core/platform/registry.h"
#include "core/program/discovery.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace tallyvane::cli {

// The installation as discovery finds it, read once when first asked for.
class InstallationLookup {
public:
    // The registry read (openSystemRegistry); an InputError when TALLYVANE_REGISTRY names
    // a file that is missing or not a regular file. A refused registry file that nobody
    // named is reported as a warning.
    const platform::Registry& registry();
    const Installation& installation();
    // The installation folder of a version; a usage error when it is not installed, an
    // InputError when its folder is missing.
    std::string versionDirectory(int version);
    // The catalogue root of the options: --catalogue-root, else the discovered one when
    // --catalogue asks for it; empty without a catalogue.
    std::string catalogueRoot(const ListOptions& list);

private:
    std::unique_ptr<platform::Registry> registry_;
    std::optional<Installation> found_;
};

// Checks that the registry file TALLYVANE_REGISTRY names is a regular file; an
// InputError otherwise.
void requireNamedRegistryFile(const platform::RegistryLocation& location);

// Opens the system's registry with its warnings said as the command line says them.
std::unique_ptr<platform::Registry> openRegistry();

// The folders the scans of a command could not read, each said once on standard error
// when the scans are done ("cannot read folder '...': <reason>"); the command then ends
// with exit code 1 after writing the rows that could be read.
class UnreadableFolders {
public:
    // The hook for ScanOptions::onUnreadableFolder.
    std::function<void(const std::string&, std::error_code)> hook();
    // Says the folders noted since the last call; false when there were none.
    bool say();
    bool any() const { return any_; }

private:
    std::vector<std::string> messages_;
    bool any_ = false;
};

// One warning line on standard error when rows of the scans had a field cut to the 500
// characters a field holds (nothing for none).
void warnCutFields(std::size_t rows);

// One warning line on standard error when the installation lacks a folder the kind is
// read from (Resourcen, Resourcen.unp): the scan then listed nothing of it.
void warnMissingRoots(InventoryKind kind, const ScanOptions& options);

// Writes the rows as the options say: tab-separated or JSON Lines to standard output,
// JSON Lines into --output, or the CSV file or simple workbook through the export
// writers (standard output then gets the name of the file written, or with "-" the
// file's bytes). fieldNames are the
// source's fields in order; leading is the column the export writers put first, when
// the first field is not one of the tab's. Throws OutputError or ExportError.
void writeList(const ListOptions& list, InventoryKind kind, std::span<const std::string> fieldNames,
               ExportRowSource& rows, const std::optional<ExportColumn>& leading = std::nullopt);

} // namespace tallyvane::cli
