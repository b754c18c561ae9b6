/*
 * Holds what the commands do after their scans. A registry file named through TALLYVANE_REGISTRY
 * is checked, the registry is opened and the installation is discovered from it, a version's
 * folder and the catalogue root are looked up, scan roots that are absent are warned of, and the
 * rows are written in the chosen format. InstallationLookup keeps both the registry and the
 * discovery result, so each lookup object reads each of them at most once. installation() opens
 * the registry through registry() the first time it is needed.
 */
#include "list_output.h"

#include "output.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "scan_export.h"

namespace tallyvane::cli {

void requireNamedRegistryFile(const platform::RegistryLocation& location) {
    // An unnamed location returns at once, so only a file named through TALLYVANE_REGISTRY can
    // fail here.
    if (!location.named) {
        return;
    }
    std::error_code ec;
    const auto status = std::filesystem::status(location.path, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        throw InputError("registry file " + shownName(platform::pathToUtf8(location.path)) +
                         " (TALLYVANE_REGISTRY): no such file");
    }
    if (status.type() != std::filesystem::file_type::regular) {
        throw InputError("registry file " + shownName(platform::pathToUtf8(location.path)) +
                         " (TALLYVANE_REGISTRY): not a regular file");
    }
}

std::unique_ptr<platform::Registry> openRegistry() {
    const auto folder = platform::executableDirectory();
    // The check runs before opening, so a missing or irregular named file is an InputError.
    // Anything reported while opening is only printed with a "warning: " prefix.
    requireNamedRegistryFile(platform::systemRegistryLocation(folder));
    return platform::openSystemRegistry(
        folder, [](const std::string& message) { sayError("warning: " + message); });
}

const platform::Registry& InstallationLookup::registry() {
    // The registry is opened lazily on the first call and owned by the lookup, so the returned
    // reference lives as long as the lookup does.
    if (!registry_) {
        registry_ = openRegistry();
    }
    return *registry_;
}

const Installation& InstallationLookup::installation() {
    if (!found_) {
        found_ = discoverInstallation(registry());
    }
    return *found_;
}

std::string InstallationLookup::versionDirectory(int version) {
    // The first entry with a matching number decides. An empty directory or one that fails
    // requireFolder is an InputError, and no match at all is a UsageError.
    for (const InstalledVersion& v : installation().versions) {
        if (v.number == version) {
            if (v.directory.empty()) {
                throw InputError("version " + std::to_string(version) +
                                 " has no installation folder in the registry");
            }
            requireFolder("the installation folder of version " + std::to_string(version),
                          v.directory);
            return v.directory;
        }
    }
    throw UsageError("version " + std::to_string(version) + " is not installed");
}

void warnMissingRoots(InventoryKind kind, const ScanOptions& options) {
    std::vector<std::string> missing;
    // The root is copied so that it can be trimmed without touching scanRoots' list.
    for (std::string root : scanRoots(kind, options.baseDirectory, options.source)) {
        if (!platform::directoryExists(root)) {
            // The trailing separator is dropped so that the folder is shown by its name alone.
            root.pop_back(); // the separator
            missing.push_back(root);
        }
    }
    if (missing.empty()) {
        return;
    }
    std::string message = "warning: no folder ";
    // Two absent roots A and B give "warning: no folder A nor B; nothing is listed from it", each
    // name passed through shownName.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        message += i == 0 ? "" : " nor ";
        message += shownName(missing[i]);
    }
    sayError(message + "; nothing is listed from it");
}

std::string InstallationLookup::catalogueRoot(const ListOptions& list) {
    // An explicit --catalogue-root is returned as typed. The discovered root is used only with
    // --catalogue and a catalogue the installation has; otherwise the result is empty.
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
        writeTabSeparated(out, fieldNames, rows, list.header);
        break;
    case ScanFormat::Json:
        // JSON Lines to a file goes through a ReplacingFile that is finished only after every row
        // is written. The name given with --output is then printed on standard output.
        if (list.toStandardOutput) {
            writeJsonLines(out, fieldNames, rows);
        } else {
            ReplacingFile file(list.outputFile);
            writeJsonLines(file, fieldNames, rows);
            file.finish();
            out.write(*list.output + "\n");
        }
        break;
    case ScanFormat::Csv:
    case ScanFormat::Xlsx: {
        ScanExport what;
        what.kind = kind;
        what.format = list.format;
        what.language = list.languageCode();
        what.catalogue = list.catalogue;
        what.captions = list.header;
        what.leading = leading;
        // CSV and xlsx for standard output are written into a temporary file with the format's
        // extension and then copied out.
        if (list.toStandardOutput) {
            const char* extension = list.format == ScanFormat::Csv ? ".TXT" : ".XLSX";
            copyThroughTemporaryFile(extension, [&](const std::filesystem::path& file) {
                writeScanExport(rows, what, file);
            });
        } else {
            // A real file is written in place, and its path is printed so that the caller learns
            // the name that was actually used.
            writeScanExport(rows, what, list.outputFile);
            out.write(platform::pathToUtf8(list.outputFile) + "\n");
        }
        break;
    }
    case ScanFormat::Formatted:
        // Nothing is written here for the formatted format.
        break; // the scan command makes the formatted workbook itself
    }
}

} // namespace tallyvane::cli
