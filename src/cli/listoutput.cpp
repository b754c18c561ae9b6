/*
 * Holds what scan and compare share once their scans are done. The registry is opened once per
 * InstallationLookup, and the installation discovered from it is cached. A version's folder and
 * the catalogue root are resolved from it. Unreadable folders, cut fields and absent scan roots
 * are reported on standard error, and the rows are written in the chosen format, with a pipe or
 * device output fed through a temporary file.
 */
#include "cli/listoutput.h"

#include "cli/output.h"
#include "cli/scanexport.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/registry.h"

namespace tallyvane::cli {

void requireNamedRegistryFile(const platform::RegistryLocation& location) {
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
    const platform::RegistryLocation location = platform::systemRegistryLocation(folder);
    // The named file must exist as a regular file before any attempt to read it.
    requireNamedRegistryFile(location);
    // The file TALLYVANE_REGISTRY names is the only place looked in: when it cannot be
    // read, or is no registry file, nothing installed would be a wrong answer.
    std::optional<std::string> refused;
    // The callback runs during openSystemRegistry, so refused is already settled when the call
    // returns.
    auto registry = platform::openSystemRegistry(folder, [&](const std::string& message) {
        if (location.named) {
            // value_or keeps the first message: later messages leave refused as it is.
            refused = refused.value_or(message);
        } else {
            sayError("warning: " + message);
        }
    });
    // A named registry that reported any problem is an InputError, even though a registry object
    // was returned.
    if (refused) {
        throw InputError(*refused + " (TALLYVANE_REGISTRY)");
    }
    return registry;
}

const platform::Registry& InstallationLookup::registry() {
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
    // The first version with a matching number decides. An empty folder or one that fails
    // requireFolder is an InputError, and an unknown version is a UsageError.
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

std::function<void(const std::string&, std::error_code)> UnreadableFolders::hook() {
    // The lambda captures this, so the UnreadableFolders object must outlive every scan that holds
    // the hook.
    return [this](const std::string& folder, std::error_code error) {
        any_ = true;
        messages_.push_back("cannot read folder " + quotedWord(folder) + ": " + error.message());
    };
}

bool UnreadableFolders::say() {
    // Messages are cleared after printing, so a second call prints only folders noted since. any_
    // stays true, so any() still reports earlier failures after say.
    const bool said = !messages_.empty();
    for (const std::string& message : messages_) {
        sayError(message);
    }
    messages_.clear();
    return said;
}

void warnCutFields(std::size_t rows) {
    if (rows == 0) {
        return;
    }
    // rows = 1 gives "1 row has a field cut…", rows = 3 gives "3 rows have a field cut…".
    sayError("warning: " + std::to_string(rows) + (rows == 1 ? " row has" : " rows have") +
             " a field cut to its first 500 characters (a path, folder or link longer "
             "than that)");
}

void warnMissingRoots(InventoryKind kind, const ScanOptions& options) {
    std::vector<std::string> missing;
    for (std::string root : scanRoots(kind, options.baseDirectory, options.source)) {
        // Only a folder that is not there: one that is there but cannot be read was said
        // by the scan.
        std::error_code ec;
        const auto status = std::filesystem::status(platform::pathFromUtf8(root), ec);
        // Absent means not found, or read without error yet not a folder, such as a file in its
        // place. A failed status of another kind (type none) is left out, as the scan has reported
        // it.
        const bool absent = status.type() == std::filesystem::file_type::not_found ||
                            (!ec && status.type() != std::filesystem::file_type::directory);
        if (absent) {
            // The trailing separator is dropped so that the folder is shown by its name alone.
            root.pop_back(); // the separator
            missing.push_back(root);
        }
    }
    if (missing.empty()) {
        return;
    }
    std::string message = "warning: no folder ";
    // Two absent roots A and B give "warning: no folder A nor B; nothing is listed from it".
    for (std::size_t i = 0; i < missing.size(); ++i) {
        message += i == 0 ? "" : " nor ";
        message += shownName(missing[i]);
    }
    sayError(message + "; nothing is listed from it");
}

std::string InstallationLookup::catalogueRoot(const ListOptions& list) {
    if (list.catalogueRoot) {
        // The picture paths continue the root as the registry's value gives it, with the
        // separator at its end: "DIR" and "DIR/" name the same folder.
        std::string root = *list.catalogueRoot;
        // "DIR" becomes "DIR" plus the platform separator. "DIR/" and a root that already ends in
        // the platform separator are kept as typed.
        if (!root.ends_with('/') && !root.ends_with(platform::kPathSeparator)) {
            root += platform::kPathSeparator;
        }
        return root;
    }
    // Without an explicit root, the discovered one is used only with --catalogue and a catalogue
    // the installation has; otherwise the result is empty.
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
        if (list.toStandardOutput) {
            writeJsonLines(out, fieldNames, rows);
        } else {
            // Whether the target is a stream is checked before the ReplacingFile is opened on it.
            const bool stream = isStreamTarget(list.outputFile);
            ReplacingFile file(list.outputFile);
            writeJsonLines(file, fieldNames, rows);
            file.finish();
            // For a stream target nothing is printed, as the stream may be standard output itself.
            if (!stream) {
                out.write(shownName(*list.output) + "\n");
            }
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
        // "-" sends CSV or xlsx through a temporary file with the format's extension, which is
        // then copied to standard output.
        if (list.toStandardOutput) {
            const char* extension = list.format == ScanFormat::Csv ? ".TXT" : ".XLSX";
            copyThroughTemporaryFile(extension, [&](const std::filesystem::path& file) {
                writeScanExport(rows, what, file);
            });
        } else if (isStreamTarget(list.outputFile)) {
            // A pipe or a device takes the file in order: made aside, then copied. Its name
            // is not printed: it may well be standard output itself (/dev/stdout).
            ReplacingFile target(list.outputFile);
            // The temporary file is made with the format's extension and then copied into the
            // opened target.
            const char* extension = list.format == ScanFormat::Csv ? ".TXT" : ".XLSX";
            copyThroughTemporaryFile(
                extension,
                [&](const std::filesystem::path& file) { writeScanExport(rows, what, file); },
                &target);
        } else {
            // A regular path is written directly, and the name actually used is printed, which may
            // carry a default extension.
            writeScanExport(rows, what, list.outputFile);
            out.write(shownName(platform::pathToUtf8(list.outputFile)) + "\n");
        }
        break;
    }
    case ScanFormat::Formatted:
        // The formatted format writes nothing here.
        break; // the scan command makes the formatted workbook itself
    }
}

} // namespace tallyvane::cli
