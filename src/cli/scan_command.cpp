// tallyvane-cli scan KIND: scans one inventory and prints the rows of its query.
//
// Standard output: a header line with the field names, then one line per row of the
// snapshot, fields separated by tabs; a tab, line feed or backslash inside a value is
// written as \t, \n, \\. Standard error: the count text, as the tab's count label shows it.
// With --format json the rows are JSON Lines instead (on standard output, or into
// --output). With --format csv, xlsx or formatted the rows go to a file through the export
// writers or the formatted workbook instead, and standard output gets the name of the
// file written. While the walk runs, a terminal on standard error shows its progress.
#include "browse/filter.h"
#include "browse/query.h"
#include "commands.h"
#include "export/exportwriter.h"
#include "export/formatted_export.h"
#include "export/queryrows.h"
#include "formatted_output.h"
#include "inventory/scanner.h"
#include "list_output.h"
#include "options.h"
#include "output.h"
#include "progress.h"
#include "scan_export.h"

#include <iostream>
#include <optional>

namespace tallyvane::cli {

namespace {

// The parsed command line of scan. The kind comes from the first argument. At most one of version
// and base is set, and one of them is set unless printStatement is. A given statement takes the
// place of the filter, category, path filter and sort in list.
struct ScanArguments {
    InventoryKind kind = InventoryKind::Models;
    std::optional<int> version;
    std::optional<std::string> base;
    std::optional<ResourceSource> source;
    ListOptions list;
    std::optional<std::string> statement;
    bool printStatement = false;
    std::optional<std::string> settings;
    std::optional<std::string> sheet;
};

// Reads the kind from the first argument, then hands the rest to readOptions. The lambda takes
// scan's own options and returns false for any it does not know, leaving those to readOptions. The
// checks across options run only once every option has been read, so their order on the command
// line does not matter.
ScanArguments parseArguments(const std::vector<std::string>& args) {
    // With no arguments there is no kind to look up, so this fails before kindFromCliName is
    // called.
    if (args.empty()) {
        throw UsageError("which inventory? models, textures, docs, scripts or gbs");
    }
    ScanArguments a;
    const auto kind = kindFromCliName(args.front());
    if (!kind) {
        throw UsageError("unknown inventory '" + args.front() +
                         "' (models, textures, docs, scripts or gbs)");
    }
    a.kind = *kind;
    // Reading starts at index 1 so that the kind name is not taken for an option.
    readOptions(args, 1, a.kind, a.list, [&](OptionCursor& c) {
        if (c.option == "--version") {
            a.version = parseNumber(c.option, c.value());
        } else if (c.option == "--base") {
            a.base = c.value();
        } else if (c.option == "--source") {
            // --source only applies to kinds with the model layout. The message names the kind as
            // it was typed.
            if (!modelLayout(a.kind)) {
                throw UsageError("--source does not apply to " + args.front());
            }
            a.source = parseSource("--source", c.value());
        } else if (c.option == "--statement") {
            a.statement = c.value();
        } else if (c.option == "--print-statement" && !c.hasInlineValue) {
            a.printStatement = true;
        } else if (c.option == "--settings") {
            a.settings = c.value();
        } else if (c.option == "--sheet") {
            a.sheet = c.value();
        } else {
            // False hands the option back to readOptions.
            return false;
        }
        return true;
    });
    if (a.version && a.base) {
        throw UsageError("give --version or --base, not both");
    }
    // --print-statement alone is enough because runScan returns before it looks for an
    // installation. For example, "scan docs --print-statement" prints the built statement with no
    // --version or --base.
    if (!a.version && !a.base && !a.printStatement) {
        throw UsageError("give --version N or --base DIR");
    }
    checkOutput(a.list, true);
    if (a.list.format != ScanFormat::Formatted && (a.settings || a.sheet)) {
        throw UsageError("--settings and --sheet go with --format formatted");
    }
    // A given statement is run exactly as typed, so any filter option given with it would have no
    // effect. The combination is refused.
    if (a.statement && (a.list.filter || a.list.pathFilter || a.list.category || a.list.sort)) {
        throw UsageError("--statement replaces --filter, --category, --path-filter and --sort");
    }
    return a;
}

// parseArguments has made sure that exactly one of version and base is set here, so *a.base is
// only read when --base was given. The source is resourcen unless --source said otherwise.
ScanOptions scanOptionsOf(const ScanArguments& a, InstallationLookup& lookup) {
    ScanOptions options;
    options.source = a.source.value_or(ResourceSource::Resourcen);
    options.useCatalogue = a.list.catalogue;
    options.baseDirectory = a.version ? lookup.versionDirectory(*a.version) : *a.base;
    options.catalogueRoot = lookup.catalogueRoot(a.list);
    return options;
}

} // namespace

// The help text. It is printed after every usage error, following the message and a blank line.
const char* scanUsage() {
    return "usage: tallyvane-cli scan KIND (--version N | --base DIR) [options]\n"
           "  KIND                  models, textures, docs, scripts or gbs\n"
           "  --version N           scan the installation of simulator version N\n"
           "  --base DIR            scan the installation in DIR\n"
           "  --source S            resourcen, unp or both (models, textures; default resourcen)\n"
           "  --catalogue           fill Link from the model catalogue (UseCatalogue 1)\n"
           "  --catalogue-root DIR  the catalogue's folder instead of the discovered one\n"
           "  --filter TEXT         name filter (upper-cased)\n"
           "  --category N          category 0 to 10 (models, textures)\n"
           "  --path-filter TEXT    path filter (docs, scripts, gbs; upper-cased)\n"
           "  --sort name|path      sort option 1 or 2 (default name)\n"
           "  --statement SQL       run this statement instead of the built one\n"
           "  --print-statement     print the statement and exit\n"
           "  --format F            text (default), json (JSON Lines), csv, xlsx or formatted\n"
           "                        (the formatted workbook: title, filter lines, title band,\n"
           "                        row colours)\n"
           "  --output FILE         the file for json, csv and xlsx (csv and xlsx add \".TXT\" or\n"
           "                        \".XLSX\" to a name without extension); a formatted workbook\n"
           "                        is saved only when FILE ends in .xlsx\n"
           "  --language L          captions and texts of the file: ENG (default), GER or FRA\n"
           "  --settings FILE       formatted: row colours from a settings file (UseRowColors,\n"
           "                        UseLinkColor, RowColor1/2, TxtColor1/2)\n"
           "  --sheet NAME          formatted: worksheet name (default KVZ N, or KVZ with --base)\n"
           "  -q, --quiet           no progress line on a terminal\n"
           "Prints the field names and the rows, tab-separated (\\t, \\n, \\\\ escaped), one JSON\n"
           "object per row with --format json, or with a file the name of the file written;\n"
           "the count goes to standard error.\n"
           "Exit codes: 0 success, 1 usage error, 2 query error, 3 the output or the file\n"
           "cannot be written.\n";
}

// The steps run in order: parse, build the statement, return early for --print-statement, scan
// with progress, open the query over the table, write the rows, then the count. Each failure kind
// is caught below and mapped to its exit code.
int runScan(const std::vector<std::string>& args) {
    try {
        const ScanArguments a = parseArguments(args);
        const FilterState state = filterStateOf(a.list);
        // value_or takes an argument that is evaluated before the call, so buildStatement runs
        // even when --statement was given. Its result is simply unused then.
        const std::string statement = a.statement.value_or(buildStatement(a.kind, state));
        // This returns before InstallationLookup exists, so printing the statement needs no
        // installed simulator.
        if (a.printStatement) {
            standardOutput().write(statement + "\n");
            return kExitOk;
        }

        InstallationLookup lookup;
        ScanOptions options = scanOptionsOf(a, lookup);
        std::shared_ptr<const InventoryTable> table;
        {
            // The block ends the progress line's lifetime as soon as the walk returns, before any
            // rows or messages are written.
            ProgressLine progress(ProgressLine::wanted(a.list.quiet));
            options.onProgress = progress.hook("");
            table = scanInventory(a.kind, options);
        }
        // The query gets the layout of the kind and shares the scanned table through the
        // shared_ptr.
        Query query(kindInfo(a.kind).layout);
        query.setTable(table);
        query.setStatement(statement);
        query.open();
        // With the formatted workbook, standard output gets the file's name only when the name has
        // the .xlsx extension.
        if (a.list.format == ScanFormat::Formatted) {
            FormattedOutput output;
            output.kind = a.kind;
            output.file = *a.list.output;
            output.language = a.list.language;
            output.settingsFile = a.settings;
            // For example, --version 7 gives the sheet "KVZ 7", and --base gives "KVZ".
            output.sheet =
                a.sheet.value_or(a.version ? "KVZ " + std::to_string(*a.version) : "KVZ");
            output.catalogue = a.list.catalogue;
            output.filter = state;
            writeFormattedOutput(query, output);
            if (hasXlsxExtension(output.file)) {
                standardOutput().write(output.file + "\n");
            }
        } else {
            // The field names are copied into a vector before the row source is made over the same
            // query.
            const std::vector<std::string> names(query.fieldNames().begin(),
                                                 query.fieldNames().end());
            QueryRowSource rows(query);
            rows.freezeViews();
            writeList(a.list, a.kind, names, rows);
        }

        // With the user's own statement, the filter counts as active when the parsed statement has
        // any condition. Otherwise filterActive judges the built filter state. countText uses this
        // flag.
        const bool active = a.statement ? !parseStatement(statement).conditions.empty()
                                        : filterActive(a.kind, state);
        // The count goes to standard error so that standard output holds only the rows or the file
        // name.
        std::cerr << countText(query.recordCount(), table->rowCount(), active) << '\n';
        return kExitOk;
    } catch (const UsageError& e) {
        // A usage error is followed by a blank line and the whole help text, and exits with 1.
        std::cerr << "tallyvane-cli scan: " << e.what() << "\n\n" << scanUsage();
        return kExitUsage;
    } catch (const QueryError& e) {
        // A query error is printed without the command's name in front.
        std::cerr << e.what() << '\n';
        return kExitQuery;
    } catch (const ExportError& e) {
        std::cerr << "tallyvane-cli scan: " << e.what() << '\n';
        return kExitExport;
    } catch (const OutputError& e) {
        std::cerr << "tallyvane-cli scan: " << e.what() << '\n';
        return kExitExport;
    } catch (const MissingSettingsFile& e) {
        std::cerr << "tallyvane-cli scan: " << e.what() << '\n';
        return kExitUsage;
    } catch (const FormattedExportError& e) {
        std::cerr << "tallyvane-cli scan: the formatted workbook failed: " << e.what() << '\n';
        return kExitExport;
    }
}

} // namespace tallyvane::cli
