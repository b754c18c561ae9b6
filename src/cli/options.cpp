/*
 * Reads and checks the list options of the scan and compare commands. readOptions walks the
 * arguments and gives each word first to the command's handler, then to the shared list options.
 * checkListOptions then checks the combinations, settles where the output goes and may add a
 * default extension. Also holds the shared error reporting, the folder check, and the conversion
 * of the options into a FilterState.
 */
#include "cli/options.h"

#include "cli/output.h"
#include "core/export/csv/csvwriter.h"
#include "core/export/formatted/formattedexport.h"
#include "core/export/simple/simpleworkbookwriter.h"
#include "core/platform/console.h"
#include "core/platform/files.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"

#include <charconv>
#include <iostream>

namespace tallyvane::cli {

int parseNumber(const std::string& option, const std::string& text) {
    int value = 0;
    // The whole text must be an int: "12" gives 12, while "", "12x", " 12", "+3" or a value out of
    // int range are usage errors.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError(option + " needs a number, not " + quotedWord(text));
    }
    return value;
}

ResourceSource parseSource(const std::string& what, const std::string& text) {
    // The source names are matched exactly and case-sensitively; "Both" is refused.
    if (text == "resourcen") {
        return ResourceSource::Resourcen;
    }
    if (text == "unp") {
        return ResourceSource::ResourcenUnp;
    }
    if (text == "both") {
        return ResourceSource::Both;
    }
    throw UsageError(what + " is resourcen, unp or both, not " + quotedWord(text));
}

bool modelLayout(InventoryKind kind) {
    return kindInfo(kind).layout == RecordLayout::Model;
}

namespace {

// Takes one of the list options; false when the option is none of them.
bool readListOption(OptionCursor& c, const std::string& kindName, bool models, ListOptions& a) {
    // Rejects an option that the kind's record layout does not take: the model-only options are
    // refused for other kinds, and --path-filter for models.
    const auto only = [&](bool allowed) {
        if (!allowed) {
            throw UsageError(c.option + " does not apply to " + kindName);
        }
    };
    const std::string& option = c.option;
    // Flag options refuse an inline value: "--catalogue=yes" is not matched here and ends as an
    // unknown option.
    if (option == "--catalogue" && !c.hasInlineValue) {
        only(models);
        a.catalogue = true;
    } else if (option == "--no-header" && !c.hasInlineValue) {
        a.header = false;
    } else if (option == "--catalogue-root") {
        only(models);
        a.catalogueRoot = c.value();
    } else if (option == "--filter") {
        a.filter = c.value();
    } else if (option == "--category") {
        only(models);
        a.category = parseNumber(option, c.value());
        // The value is range-checked after parsing, so "-1" parses and is then refused.
        if (*a.category < 0 || *a.category >= kCategoryCount) {
            throw UsageError("--category is a number from 0 to 10");
        }
    } else if (option == "--path-filter") {
        only(!models);
        a.pathFilter = c.value();
    } else if (option == "--sort") {
        const std::string v = c.value();
        if (v == "name") {
            a.sort = SortOption::Name;
        } else if (v == "path") {
            a.sort = SortOption::Path;
        } else {
            throw UsageError("--sort is name or path, not " + quotedWord(v));
        }
    } else if (option == "--format") {
        const std::string v = c.value();
        if (v == "text") {
            a.format = ScanFormat::Text;
        } else if (v == "csv") {
            a.format = ScanFormat::Csv;
        } else if (v == "xlsx") {
            a.format = ScanFormat::Xlsx;
        } else if (v == "json") {
            a.format = ScanFormat::Json;
        } else if (v == "formatted") {
            a.format = ScanFormat::Formatted;
        } else {
            throw UsageError("--format is text, csv, xlsx, json or formatted, not " +
                             quotedWord(v));
        }
    } else if (option == "--output") {
        a.output = c.value();
        // An empty value is refused here, for example "--output=" or "--output ''".
        if (a.output->empty()) {
            throw UsageError("--output needs a file name");
        }
    } else if (option == "--language") {
        a.language = c.value();
        // Language codes are compared exactly and case-sensitively, so "eng" is refused.
        if (a.language != "ENG" && a.language != "GER" && a.language != "FRA") {
            throw UsageError("--language is ENG, GER or FRA, not " + quotedWord(*a.language));
        }
    } else if ((option == "--quiet" || option == "-q") && !c.hasInlineValue) {
        a.quiet = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

bool mentionsHelp(const std::vector<std::string>& args, std::size_t first) {
    // The scan stops at "--", so "-- --help" is not a request for help.
    for (std::size_t i = first; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            return true;
        }
    }
    return false;
}

void readOptions(const std::vector<std::string>& args, std::size_t first, InventoryKind kind,
                 ListOptions& list, const std::function<bool(OptionCursor&)>& handle) {
    const std::string kindName(kindInfo(kind).cliName);
    bool optionsEnded = false;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Only the first "--" ends the options; a later "--" is passed on as an argument.
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            continue;
        }
        OptionCursor c;
        // A lone "-" is an argument, not an option, and so is every word after "--".
        c.positional = optionsEnded || !word.starts_with("-") || word == "-";
        if (c.positional) {
            c.argument = word;
            // A positional word has no value to take, so value() returns an empty string and
            // consumes nothing.
            c.value = [] { return std::string(); };
            if (!handle(c)) {
                throw UsageError("unexpected argument " + quotedWord(word));
            }
            continue;
        }
        // Help is matched only as an exact word before the handler sees it; "--help=x" goes on as
        // an unknown option.
        if (word == "--help" || word == "-h") {
            throw HelpRequested{};
        }
        c.option = word;
        std::optional<std::string> inlineValue;
        // Only long options split at the first "=": "--sort=path" gives option "--sort" and value
        // "path", while "-x=1" stays one option.
        if (const auto eq = word.find('='); word.starts_with("--") && eq != std::string::npos) {
            inlineValue = word.substr(eq + 1);
            c.option.resize(eq);
        }
        c.hasInlineValue = inlineValue.has_value();
        // Without an inline value, each call takes the next word and advances i, so the loop then
        // skips that word.
        c.value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(c.option + " needs a value");
            }
            return args[++i];
        };
        // The command's handler has first pick, so it can take a word before the shared list
        // options see it.
        if (handle(c)) {
            continue;
        }
        // modelLayout decides which of the model-only options this kind accepts.
        if (!readListOption(c, kindName, modelLayout(kind), list)) {
            throw UsageError("unknown option " + quotedWord(word));
        }
    }
}

namespace {

bool endsInSeparator(std::string_view name) {
    return name.ends_with('/') || name.ends_with(platform::kPathSeparator);
}

// Where --output sends the result, for a format whose writer adds defaultExtension ("":
// none) to a name without one.
void settleOutput(ListOptions& list, std::string_view defaultExtension) {
    // A missing --output or "-" means standard output.
    if (!list.output || *list.output == "-") {
        list.toStandardOutput = true;
        return;
    }
    const std::string& name = *list.output;
    // A name ending in a separator, or naming an existing folder, is refused.
    if (endsInSeparator(name) || platform::directoryExists(name)) {
        throw UsageError("--output " + shownName(name) +
                         " is a folder; give a file name, or - for "
                         "standard output");
    }
    list.toStandardOutput = false;
    list.outputFile = platform::pathFromUtf8(name);
    std::error_code ec;
    // symlink_status is used so that a dangling link counts as an existing name and is kept as
    // typed.
    const bool exists = std::filesystem::symlink_status(list.outputFile, ec).type() !=
                        std::filesystem::file_type::not_found;
    // The extension is added only to a new name without one: a new "list" gets the writer's
    // extension, while an existing "list" or "list.dat" is used as given.
    if (!defaultExtension.empty() && !list.outputFile.has_extension() && !exists) {
        list.outputFile += std::string(defaultExtension);
    }
}

} // namespace

void checkListOptions(ListOptions& list, bool formattedAllowed) {
    // Formatted is refused unless the command allows it; the remaining checks assume the format is
    // allowed.
    if (list.format == ScanFormat::Formatted && !formattedAllowed) {
        throw UsageError("--format is text, csv, xlsx or json here");
    }
    const bool file = list.format == ScanFormat::Csv || list.format == ScanFormat::Xlsx ||
                      list.format == ScanFormat::Formatted;
    // From here on every file format has an output, so dereferencing list.output below is sound
    // for Formatted.
    if (file && !list.output) {
        throw UsageError("--format csv, xlsx and formatted need --output FILE (- for "
                         "standard output)");
    }
    // Text goes only to standard output; "-" alone is accepted.
    if (list.format == ScanFormat::Text && list.output && *list.output != "-") {
        throw UsageError("--output FILE goes with --format csv, xlsx, json or formatted");
    }
    // A formatted workbook to standard output is exempt from the .xlsx rule.
    if (list.format == ScanFormat::Formatted && *list.output != "-" &&
        !hasXlsxExtension(*list.output)) {
        throw UsageError("the formatted workbook's --output must end in .xlsx, not " +
                         quotedWord(*list.output));
    }
    if (list.language && (list.format == ScanFormat::Text || list.format == ScanFormat::Json)) {
        throw UsageError("--language goes with --format csv, xlsx or formatted");
    }
    // Captions can be turned off only for text and CSV.
    if (!list.header && list.format != ScanFormat::Text && list.format != ScanFormat::Csv) {
        throw UsageError("--no-header goes with --format text or csv");
    }
    if (list.catalogueRoot && !list.catalogue) {
        throw UsageError("--catalogue-root goes with --catalogue");
    }
    // settleOutput sets toStandardOutput and outputFile, which the terminal check below and the
    // writers rely on.
    switch (list.format) {
    case ScanFormat::Csv:
        settleOutput(list, CsvWriter::kDefaultExtension);
        break;
    case ScanFormat::Xlsx:
        settleOutput(list, SimpleWorkbookWriter::kDefaultExtension);
        break;
    default:
        settleOutput(list, "");
    }
    const bool workbook = list.format == ScanFormat::Xlsx || list.format == ScanFormat::Formatted;
    // A workbook sent to standard output is refused when that output is a terminal.
    if (workbook && list.toStandardOutput && platform::standardOutputIsTerminal()) {
        throw UsageError("a workbook is not written to a terminal; redirect standard output "
                         "or give --output FILE");
    }
    // The catalogue root is checked last, after every usage check has passed.
    if (list.catalogueRoot) {
        requireFolder("--catalogue-root", *list.catalogueRoot);
    }
}

void requireFolder(const std::string& what, const std::string& folder) {
    // An existing folder returns at once; the status below only picks the message.
    if (platform::directoryExists(folder)) {
        return;
    }
    std::error_code ec;
    const auto type = std::filesystem::status(platform::pathFromUtf8(folder), ec).type();
    if (type == std::filesystem::file_type::not_found) {
        throw InputError(what + " " + shownName(folder) + ": no such folder");
    }
    // Any failed status other than not_found, such as a path whose way in is closed, shows the
    // system's message.
    if (ec) {
        // There may be a folder, but the way to it is closed.
        throw InputError(what + " " + shownName(folder) + ": " + ec.message());
    }
    throw InputError(what + " " + shownName(folder) + ": not a folder");
}

int reportUsageError(std::string_view command, std::string_view message) {
    // Command "scan" with message "x" prints "tallyvane-cli: x" and then "Try 'tallyvane-cli scan
    // --help'.". An empty command leaves out the word and its space.
    std::string text = "tallyvane-cli: ";
    text += message;
    text += "\nTry 'tallyvane-cli ";
    if (!command.empty()) {
        text += command;
        text += ' ';
    }
    text += "--help'.\n";
    std::cerr << text;
    // Returns 1, the usage-error exit code.
    return 1;
}

void sayError(std::string_view message) {
    std::cerr << "tallyvane-cli: " << message << '\n';
}

FilterState filterStateOf(const ListOptions& list) {
    FilterState state;
    // The filter edits turn what is typed into capitals.
    state.nameFilter = platform::toUpper(list.filter.value_or(""));
    state.pathFilter = platform::toUpper(list.pathFilter.value_or(""));
    // Without the options, the category is 0 and the sort is by name.
    state.category = list.category.value_or(0);
    state.sort = list.sort.value_or(SortOption::Name);
    return state;
}

} // namespace tallyvane::cli
