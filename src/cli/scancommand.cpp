// tallyvane-cli scan KIND: scans one inventory and prints the rows of its query.
//
// Standard output: a header line with the field names, then one line per row of the
// snapshot, fields separated by tabs and quoted as git quotes paths (output.h). Standard
// error: the count text, as the tab's count label shows it.
// With --format json the rows are JSON Lines instead (on standard output, or into
// --output). With --format csv, xlsx or formatted the rows go to a file through the export
// writers or the formatted workbook instead, and standard output gets the name of the
// file written. While the walk runs, a terminal on standard error shows its progress.
#include "cli/commands.h"
#include "cli/formattedoutput.h"
#include "cli/listoutput.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/progress.h"
#include "cli/scanexport.h"
#include "core/export/exportwriter.h"
#include "core/export/formatted/builtinspreadsheet.h"
#include "core/export/formatted/formattedexport.h"
#include "core/export/queryrowsource.h"
#include "core/inventory/scanner.h"
#include "core/query/filter.h"
#include "core/query/query.h"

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

// Reads the kind, then scan's own options through readOptions. It then checks the combinations,
// all before any file system access. The only exception is checkListOptions, which is skipped when
// the statement is only printed.
ScanArguments parseArguments(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("which inventory? models, textures, docs, scripts or gbs");
    }
    ScanArguments a;
    const auto kind = kindFromCliName(args.front());
    if (!kind) {
        // quotedWord shows the unknown kind the same way other messages show typed words.
        throw UsageError("unknown inventory " + quotedWord(args.front()) +
                         " (models, textures, docs, scripts or gbs)");
    }
    a.kind = *kind;
    readOptions(args, 1, a.kind, a.list, [&](OptionCursor& c) {
        if (c.option == "--version") {
            a.version = parseNumber(c.option, c.value());
        } else if (c.option == "--base") {
            a.base = c.value();
        } else if (c.option == "--source") {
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
            return false;
        }
        return true;
    });
    if (a.version && a.base) {
        throw UsageError("give --version or --base, not both");
    }
    if (!a.version && !a.base && !a.printStatement) {
        throw UsageError("give --version N or --base DIR");
    }
    // --settings and --sheet only mean something for the formatted workbook.
    if (a.list.format != ScanFormat::Formatted && (a.settings || a.sheet)) {
        throw UsageError("--settings and --sheet go with --format formatted");
    }
    // The sheet name is checked while parsing. A bad name therefore fails with exit 1 before the
    // walk, rather than after the whole scan.
    if (a.sheet && !automation::isAcceptedSheetName(*a.sheet)) {
        throw UsageError("--sheet " + quotedWord(*a.sheet) +
                         " is no worksheet name: 1 to 31 characters, none of : \\ / ? * [ ], "
                         "no apostrophe at either end, not History");
    }
    // A given statement is run exactly as typed, so any filter option given with it would have no
    // effect. The combination is refused.
    if (a.statement && (a.list.filter || a.list.pathFilter || a.list.category || a.list.sort)) {
        throw UsageError("--statement replaces --filter, --category, --path-filter and --sort");
    }
    // --print-statement returns before anything is written, so the output options are only checked
    // when rows will actually be written.
    if (!a.printStatement) {
        checkListOptions(a.list, true);
    }
    return a;
}

// The base folder and the settings file are required here, before the walk starts, so that a
// missing one fails before any scanning time is spent. With --version the folder comes from the
// lookup instead of requireFolder.
ScanOptions scanOptionsOf(const ScanArguments& a, InstallationLookup& lookup) {
    ScanOptions options;
    options.source = a.source.value_or(ResourceSource::Resourcen);
    options.useCatalogue = a.list.catalogue;
    if (a.version) {
        options.baseDirectory = lookup.versionDirectory(*a.version);
    } else {
        requireFolder("--base", *a.base);
        options.baseDirectory = *a.base;
    }
    if (a.settings) {
        requireSettingsFile(*a.settings);
    }
    options.catalogueRoot = lookup.catalogueRoot(a.list);
    return options;
}

} // namespace

// The help text. runReporting prints it for -h or --help and after a usage error.
const char* scanUsage() {
    return "usage: tallyvane-cli scan KIND (--version N | --base DIR) [options]\n"
           "  KIND                  models, textures, docs, scripts or gbs\n"
           "  --version N           scan the installation of simulator version N\n"
           "  --base DIR            scan the installation in DIR\n"
           "  --source S            resourcen, unp or both (models, textures; default resourcen)\n"
           "  --catalogue           fill Link from the model catalogue (UseCatalogue 1)\n"
           "  --catalogue-root DIR  with --catalogue: the catalogue's folder instead of the\n"
           "                        discovered one\n"
           "  --filter TEXT         keep the names LIKE %TEXT% (upper-cased; % and _ are\n"
           "                        wildcards; a \" in TEXT cannot be used: exit 2)\n"
           "  --category N          category 0 to 10 (models, textures)\n"
           "  --path-filter TEXT    keep the folders LIKE %TEXT% (docs, scripts, gbs; as\n"
           "                        --filter)\n"
           "  --sort name|path      sort option 1 or 2 (default name)\n"
           "  --statement SQL       run this statement instead of the built one\n"
           "  --print-statement     print the statement and exit\n"
           "  --format F            text (default), json (JSON Lines), csv, xlsx or formatted\n"
           "                        (the formatted workbook: title, filter lines, title band,\n"
           "                        row colours)\n"
           "  --output FILE         the file for json, csv, xlsx and formatted; - is standard\n"
           "                        output (a workbook not to a terminal); csv and xlsx add\n"
           "                        \".TXT\" or \".XLSX\" to a name without extension unless a\n"
           "                        file of that name exists; formatted needs a name ending\n"
           "                        in .xlsx; a pipe, FIFO or device is written in order\n"
           "  --language L          captions and texts of csv, xlsx, formatted: ENG (default),\n"
           "                        GER or FRA\n"
           "  --settings FILE       formatted: row colours from a settings file (UseRowColors,\n"
           "                        UseLinkColor, RowColor1/2, TxtColor1/2)\n"
           "  --sheet NAME          formatted: worksheet name (default KVZ N, or KVZ with --base)\n"
           "  --no-header           text, csv: no line of field names or captions\n"
           "  -q, --quiet           no progress line on a terminal\n"
           "  -h, --help            this help\n"
           "  --                    the end of the options\n"
           "Prints the field names and the rows, tab-separated, one JSON object per row with\n"
           "--format json, or with a file the name of the file written; the count goes to\n"
           "standard error. A text field is printed as it is unless it holds a control\n"
           "character, a byte that is not UTF-8 or starts with \"; then it is put in double\n"
           "quotes with \\t \\n \\r \\\" \\\\ and \\xHH escapes (backslashes of paths stay\n"
           "single otherwise). Every field holds at most 500 characters, as the program's\n"
           "lists do; a warning says how many rows had a longer path, folder or link cut.\n"
           "A folder that cannot be read is named on standard error and skipped; the rows\n"
           "that could be read are written, and the exit code is 1.\n"
           "Exit codes: 0 success, 1 usage error, a missing file or folder or a folder that\n"
           "cannot be read, 2 query or filter error, 3 the output or the file cannot be\n"
           "written; a signal (Ctrl-C, a closed pipe, termination) ends the program by that\n"
           "signal (130, 141, 143 in the shell) and nothing half-written is left.\n";
}

// runReporting runs the body and turns each exception into its message and exit code. The order
// inside the body is: parse, build, print or check the statement, scan, warn, query, write, count.
int runScan(const std::vector<std::string>& args) {
    return runReporting("scan", scanUsage(), [&] {
        const ScanArguments a = parseOrHelp(args, parseArguments);
        const FilterState state = filterStateOf(a.list);
        // value_or takes an argument that is evaluated before the call, so buildStatement runs
        // even when --statement was given. Its result is simply unused then.
        const std::string statement = a.statement.value_or(buildStatement(a.kind, state));
        if (a.printStatement) {
            standardOutput().write(statement + "\n");
            return kExitOk;
        }
        // The statement is parsed before the walk, so a bad one costs no scan. built is true only
        // without --statement. A user's own statement fails with the query's error as it stands. A
        // built one names the filter: the path filter is blamed when it is set and --filter is
        // absent or has no double quote. For example, --filter 'A"B' blames the filter.
        checkStatement(statement, a.list.filter, a.list.pathFilter, !a.statement);

        InstallationLookup lookup;
        ScanOptions options = scanOptionsOf(a, lookup);
        std::shared_ptr<const InventoryTable> table;
        // Unreadable folders are collected during the walk, named after it, and turn the exit code
        // into 1 at the end, even though the readable rows are written.
        UnreadableFolders unreadable;
        options.onUnreadableFolder = unreadable.hook();
        // The hook captures cutRows by reference. It is only called from scanInventory, which
        // returns before this frame ends.
        std::size_t cutRows = 0;
        options.onFieldCut = [&cutRows] { ++cutRows; };
        {
            ProgressLine progress(ProgressLine::wanted(a.list.quiet));
            options.onProgress = progress.hook("");
            table = scanInventory(a.kind, options);
        }
        // The warnings come in a fixed order: missing roots, then unreadable folders, then the
        // number of rows with a cut field.
        warnMissingRoots(a.kind, options);
        unreadable.say();
        warnCutFields(cutRows);
        Query query(kindInfo(a.kind).layout);
        query.setTable(table);
        query.setStatement(statement);
        query.open();
        // The formatted workbook has three targets. For standard output and for stream targets it
        // is written to a temporary .xlsx and copied from there. Otherwise it goes straight to the
        // named file.
        if (a.list.format == ScanFormat::Formatted) {
            FormattedOutput output;
            output.kind = a.kind;
            output.language = a.list.languageCode();
            output.settingsFile = a.settings;
            output.sheet =
                a.sheet.value_or(a.version ? "KVZ " + std::to_string(*a.version) : "KVZ");
            output.catalogue = a.list.catalogue;
            output.filter = state;
            output.registry = &lookup.registry();
            if (a.list.toStandardOutput) {
                // writeFormattedOutput writes into a path, so the workbook is built in a temporary
                // file, which copyThroughTemporaryFile then passes on to standard output.
                copyThroughTemporaryFile(".xlsx", [&](const std::filesystem::path& file) {
                    output.file = platform::pathToUtf8(file);
                    writeFormattedOutput(query, output);
                });
            } else if (isStreamTarget(a.list.outputFile)) {
                ReplacingFile target(a.list.outputFile);
                copyThroughTemporaryFile(
                    ".xlsx",
                    [&](const std::filesystem::path& file) {
                        output.file = platform::pathToUtf8(file);
                        writeFormattedOutput(query, output);
                    },
                    &target);
            } else {
                // This is a plain file. Its name, in shownName's form, is printed only here,
                // because in the other two cases the workbook itself goes to the target.
                output.file = *a.list.output;
                writeFormattedOutput(query, output);
                standardOutput().write(shownName(output.file) + "\n");
            }
        } else {
            const std::vector<std::string> names(query.fieldNames().begin(),
                                                 query.fieldNames().end());
            // The field names are copied out before the row source is made over the same query.
            QueryRowSource rows(query);
            rows.freezeViews();
            writeList(a.list, a.kind, names, rows);
        }

        // With the user's own statement, the filter counts as active when the parsed statement has
        // any condition. Otherwise filterActive judges the built filter state.
        const bool active = a.statement ? !parseStatement(statement).conditions.empty()
                                        : filterActive(a.kind, state);
        std::cerr << countText(query.recordCount(), table->rowCount(), active) << '\n';
        // Rows and the count have already been written. An unreadable folder still makes the run
        // end with 1.
        return unreadable.any() ? kExitUsage : kExitOk;
    });
}

} // namespace tallyvane::cli
