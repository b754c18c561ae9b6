// tallyvane-cli scan KIND: scans one inventory and prints the rows of its query.
//
// Standard output: a header line with the field names, then one line per row of the
// snapshot, fields separated by tabs; a tab, line feed or backslash inside a value is
// written as \t, \n, \\. Standard error: the count text, as the tab's count label shows it.
// With --format csv, xlsx or formatted the rows go to a file through the export writers or
// the formatted workbook instead, and standard output gets the name of the file written.
#include "app/discovery.h"
#include "browse/filter.h"
#include "browse/query.h"
#include "commands.h"
#include "export/exportwriter.h"
#include "export/formatted_export.h"
#include "formatted_output.h"
#include "inventory/scanner.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "scan_export.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace tallyvane::cli {

namespace {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScanArguments {
    InventoryKind kind = InventoryKind::Models;
    std::optional<int> version;
    std::optional<std::string> base;
    std::optional<ResourceSource> source;
    bool catalogue = false;
    std::optional<std::string> catalogueRoot;
    std::optional<std::string> filter;
    std::optional<std::string> pathFilter;
    std::optional<int> category;
    std::optional<SortOption> sort;
    std::optional<std::string> statement;
    bool printStatement = false;
    ScanFormat format = ScanFormat::Text;
    std::optional<std::string> output;
    std::string language = "ENG";
    std::optional<std::string> settings;
    std::optional<std::string> sheet;
};

int parseNumber(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError(option + " needs a number, not '" + text + "'");
    }
    return value;
}

ScanArguments parseArguments(const std::vector<std::string>& args) {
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
    const bool modelLayout = kindInfo(a.kind).layout == RecordLayout::Model;

    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            inlineValue = option.substr(eq + 1);
            option.resize(eq);
        }
        const auto value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(option + " needs a value");
            }
            return args[++i];
        };
        const auto only = [&](bool allowed) {
            if (!allowed) {
                throw UsageError(option + " does not apply to " + args.front());
            }
        };
        if (option == "--version") {
            a.version = parseNumber(option, value());
        } else if (option == "--base") {
            a.base = value();
        } else if (option == "--source") {
            only(modelLayout);
            const std::string v = value();
            if (v == "resourcen") {
                a.source = ResourceSource::Resourcen;
            } else if (v == "unp") {
                a.source = ResourceSource::ResourcenUnp;
            } else if (v == "both") {
                a.source = ResourceSource::Both;
            } else {
                throw UsageError("--source is resourcen, unp or both, not '" + v + "'");
            }
        } else if (option == "--catalogue" && !inlineValue) {
            a.catalogue = true;
        } else if (option == "--catalogue-root") {
            a.catalogueRoot = value();
        } else if (option == "--filter") {
            a.filter = value();
        } else if (option == "--category") {
            only(modelLayout);
            a.category = parseNumber(option, value());
            if (*a.category < 0 || *a.category >= kCategoryCount) {
                throw UsageError("--category is a number from 0 to 10");
            }
        } else if (option == "--path-filter") {
            only(!modelLayout);
            a.pathFilter = value();
        } else if (option == "--sort") {
            const std::string v = value();
            if (v == "name") {
                a.sort = SortOption::Name;
            } else if (v == "path") {
                a.sort = SortOption::Path;
            } else {
                throw UsageError("--sort is name or path, not '" + v + "'");
            }
        } else if (option == "--statement") {
            a.statement = value();
        } else if (option == "--print-statement" && !inlineValue) {
            a.printStatement = true;
        } else if (option == "--format") {
            const std::string v = value();
            if (v == "text") {
                a.format = ScanFormat::Text;
            } else if (v == "csv") {
                a.format = ScanFormat::Csv;
            } else if (v == "xlsx") {
                a.format = ScanFormat::Xlsx;
            } else if (v == "formatted") {
                a.format = ScanFormat::Formatted;
            } else {
                throw UsageError("--format is text, csv, xlsx or formatted, not '" + v + "'");
            }
        } else if (option == "--output") {
            a.output = value();
        } else if (option == "--language") {
            a.language = value();
            if (a.language != "ENG" && a.language != "GER" && a.language != "FRA") {
                throw UsageError("--language is ENG, GER or FRA, not '" + a.language + "'");
            }
        } else if (option == "--settings") {
            a.settings = value();
        } else if (option == "--sheet") {
            a.sheet = value();
        } else {
            throw UsageError("unknown option '" + args[i] + "'");
        }
    }
    if (a.version && a.base) {
        throw UsageError("give --version or --base, not both");
    }
    if (!a.version && !a.base && !a.printStatement) {
        throw UsageError("give --version N or --base DIR");
    }
    if (a.format != ScanFormat::Text && !a.output) {
        throw UsageError("--format csv, xlsx and formatted need --output FILE");
    }
    if (a.format == ScanFormat::Text && a.output) {
        throw UsageError("--output goes with --format csv, xlsx or formatted");
    }
    if (a.format != ScanFormat::Formatted && (a.settings || a.sheet)) {
        throw UsageError("--settings and --sheet go with --format formatted");
    }
    if (a.statement && (a.filter || a.pathFilter || a.category || a.sort)) {
        throw UsageError("--statement replaces --filter, --category, --path-filter and --sort");
    }
    return a;
}

FilterState filterStateOf(const ScanArguments& a) {
    FilterState state;
    // The filter edits turn what is typed into capitals.
    state.nameFilter = platform::toUpper(a.filter.value_or(""));
    state.pathFilter = platform::toUpper(a.pathFilter.value_or(""));
    state.category = a.category.value_or(0);
    state.sort = a.sort.value_or(SortOption::Name);
    return state;
}

void appendEscaped(std::string& out, std::string_view value) {
    for (const char c : value) {
        switch (c) {
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out.push_back(c);
        }
    }
}

void printSnapshot(const Query& query) {
    std::string out;
    const auto flush = [&out] {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
    };
    const auto names = query.fieldNames();
    for (std::size_t f = 0; f < names.size(); ++f) {
        out += f == 0 ? "" : "\t";
        out += names[f];
    }
    out += '\n';
    const Snapshot& snapshot = query.snapshot();
    for (std::size_t r = 0; r < snapshot.size(); ++r) {
        const RowView row = snapshot.row(r);
        for (std::size_t f = 0; f < names.size(); ++f) {
            if (f > 0) {
                out += '\t';
            }
            appendEscaped(out, row.value(f));
        }
        out += '\n';
        if (out.size() > 64 * 1024) {
            flush();
        }
    }
    flush();
    std::fflush(stdout);
}

ScanOptions scanOptionsOf(const ScanArguments& a) {
    ScanOptions options;
    options.source = a.source.value_or(ResourceSource::Resourcen);
    options.useCatalogue = a.catalogue;
    std::optional<Installation> found;
    if (a.version || (a.catalogue && !a.catalogueRoot)) {
        const auto registry = platform::openSystemRegistry(platform::executableDirectory());
        found = discoverInstallation(*registry);
    }
    if (a.version) {
        const InstalledVersion* version = nullptr;
        for (const InstalledVersion& v : found->versions) {
            if (v.number == *a.version) {
                version = &v;
            }
        }
        if (version == nullptr) {
            throw UsageError("version " + std::to_string(*a.version) + " is not installed");
        }
        options.baseDirectory = version->directory;
    } else {
        options.baseDirectory = *a.base;
    }
    if (a.catalogueRoot) {
        options.catalogueRoot = *a.catalogueRoot;
    } else if (found && found->cataloguePresent) {
        options.catalogueRoot = found->catalogueRoot;
    }
    return options;
}

} // namespace

const char* scanUsage() {
    return "usage: tallyvane-cli scan KIND [options]\n"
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
           "  --format F            text (default), csv, xlsx or formatted (the formatted\n"
           "                        workbook: title, filter lines, title band, row colours)\n"
           "  --output FILE         the file for csv and xlsx (\".TXT\" or \".XLSX\" is added to "
           "a\n"
           "                        name without extension); a formatted workbook is saved only\n"
           "                        when FILE ends in .xlsx\n"
           "  --language L          captions and texts of the file: ENG (default), GER or FRA\n"
           "  --settings FILE       formatted: row colours from a settings file (UseRowColors,\n"
           "                        UseLinkColor, RowColor1/2, TxtColor1/2)\n"
           "  --sheet NAME          formatted: worksheet name (default KVZ N, or KVZ with --base)\n"
           "Prints the field names and the rows, tab-separated (\\t, \\n, \\\\ escaped), or with\n"
           "a file format the name of the file written; the count goes to standard error.\n"
           "Exit codes: 0 success, 1 usage error, 2 query error, 3 the file cannot be written.\n";
}

int runScan(const std::vector<std::string>& args) {
    try {
        const ScanArguments a = parseArguments(args);
        const FilterState state = filterStateOf(a);
        const std::string statement = a.statement.value_or(buildStatement(a.kind, state));
        if (a.printStatement) {
            std::cout << statement << '\n';
            return kExitOk;
        }

        const auto table = scanInventory(a.kind, scanOptionsOf(a));
        Query query(kindInfo(a.kind).layout);
        query.setTable(table);
        query.setStatement(statement);
        query.open();
        if (a.format == ScanFormat::Text) {
            printSnapshot(query);
        } else if (a.format == ScanFormat::Formatted) {
            FormattedOutput output;
            output.kind = a.kind;
            output.file = *a.output;
            output.language = a.language;
            output.settingsFile = a.settings;
            output.sheet =
                a.sheet.value_or(a.version ? "KVZ " + std::to_string(*a.version) : "KVZ");
            output.catalogue = a.catalogue;
            output.filter = state;
            writeFormattedOutput(query, output);
            if (hasXlsxExtension(output.file)) {
                std::cout << output.file << '\n';
            }
        } else {
            const auto written =
                writeScanExport(query, a.kind, a.format, platform::pathFromUtf8(*a.output),
                                a.language, a.catalogue);
            std::cout << platform::pathToUtf8(written) << '\n';
        }

        const bool active = a.statement ? !parseStatement(statement).conditions.empty()
                                        : filterActive(a.kind, state);
        std::cerr << countText(query.recordCount(), table->rowCount(), active) << '\n';
        return kExitOk;
    } catch (const UsageError& e) {
        std::cerr << "tallyvane-cli scan: " << e.what() << "\n\n" << scanUsage();
        return kExitUsage;
    } catch (const QueryError& e) {
        std::cerr << e.what() << '\n';
        return kExitQuery;
    } catch (const ExportError& e) {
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
