// The options that scan and compare share, and how both read their command lines.
#pragma once

#include "cli/scanexport.h"
#include "core/inventory/kinds.h"
#include "core/inventory/scanner.h"
#include "core/query/filter.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::cli {

// A command line that does not make sense; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file or folder named on the command line (or by TALLYVANE_REGISTRY) that is missing
// or not what it must be; what() names it and says why.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// --help or -h after a command: its usage goes to standard output.
struct HelpRequested {};

int parseNumber(const std::string& option, const std::string& text);
// resourcen, unp or both; what names the value in the message of a usage error.
ResourceSource parseSource(const std::string& what, const std::string& text);

// The options of a listed inventory: what is kept, its order and where it goes.
struct ListOptions {
    bool catalogue = false;
    std::optional<std::string> catalogueRoot;
    std::optional<std::string> filter;
    std::optional<std::string> pathFilter;
    std::optional<int> category;
    std::optional<SortOption> sort;
    ScanFormat format = ScanFormat::Text;
    std::optional<std::string> output;   // --output as given
    bool toStandardOutput = true;        // no --output, or "-"
    std::filesystem::path outputFile;    // the file written, its extension added
    std::optional<std::string> language; // --language
    bool header = true;                  // not --no-header
    bool quiet = false;

    std::string languageCode() const { return language.value_or("ENG"); }
};

// One argument as readOptions hands it to a command: an option's name, whether it came
// as "--name=value" (a flag takes no value), and value(), which reads its value from
// there or from the next argument (a usage error when there is none); or an argument
// that is no option (positional: one that does not start with "-", "-" itself, and
// everything after "--"), which comes in argument with option left empty, so that no
// word after "--" can pass for an option.
struct OptionCursor {
    std::string option;
    std::string argument;
    bool positional = false;
    bool hasInlineValue = false;
    std::function<std::string()> value;
};
// Whether a word before "--" (from args[first] on) asks for help: a command line with a
// mistake in it and -h or --help shows the usage rather than the mistake.
bool mentionsHelp(const std::vector<std::string>& args, std::size_t first = 0);

// A command's arguments read by parse; a command line with a mistake in it that also asks
// for help shows the usage rather than the mistake.
template <class Parse>
auto parseOrHelp(const std::vector<std::string>& args, Parse parse) {
    try {
        return parse(args);
    } catch (const UsageError&) {
        if (mentionsHelp(args)) {
            throw HelpRequested{};
        }
        throw;
    }
}

// Reads the arguments from args[first] on, options as "--name value" or "--name=value":
// handle takes the command's own options and arguments and returns false for the others,
// which are tried as list options; anything left is a usage error. --help and -h throw
// HelpRequested; "--" ends the options.
void readOptions(const std::vector<std::string>& args, std::size_t first, InventoryKind kind,
                 ListOptions& list, const std::function<bool(OptionCursor&)>& handle);

// Checks that the list options go together and settles where the result goes (the
// --output rules: "-" is standard output, a folder is refused, the writer's default
// extension is added to a name without one unless a file of that very name exists);
// formattedAllowed tells whether the command makes the formatted workbook. Throws
// UsageError, or InputError for a --catalogue-root that is not a folder.
void checkListOptions(ListOptions& list, bool formattedAllowed);

// A folder named on the command line (what says how, such as "--base"): an InputError
// when it is missing or not a folder.
void requireFolder(const std::string& what, const std::string& folder);

// Reports a usage error of a command ("" for none): the message and where help is.
int reportUsageError(std::string_view command, std::string_view message);

// Writes "tallyvane-cli: <message>" to standard error.
void sayError(std::string_view message);

// The filter state the options describe (the filter edits upper-case what is typed).
FilterState filterStateOf(const ListOptions& list);

// Whether the kind lists its records in the model layout (models, textures).
bool modelLayout(InventoryKind kind);

} // namespace tallyvane::cli
