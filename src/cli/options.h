// The options that scan and compare share, and how both read their command lines.
#pragma once

#include "browse/filter.h"
#include "inventory/kinds.h"
#include "inventory/scanner.h"
#include "scan_export.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tallyvane::cli {

// A command line that does not make sense; what() says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
    std::optional<std::string> output;
    std::string language = "ENG";
    bool quiet = false;
};

// One option as readOptions hands it to a command: its name, whether it came as
// "--name=value" (a flag takes no value), and value(), which reads its value from there
// or from the next argument (a usage error when there is none).
struct OptionCursor {
    std::string option;
    bool hasInlineValue = false;
    std::function<std::string()> value;
};
// Reads the options from args[first] on, "--name value" or "--name=value": handle takes
// the command's own options and returns false for the others, which are tried as list
// options; anything left is a usage error.
void readOptions(const std::vector<std::string>& args, std::size_t first, InventoryKind kind,
                 ListOptions& list, const std::function<bool(OptionCursor&)>& handle);

// Checks that --format and --output go together; formattedAllowed tells whether the
// command makes the formatted workbook.
void checkOutput(const ListOptions& list, bool formattedAllowed);

// The filter state the options describe (the filter edits upper-case what is typed).
FilterState filterStateOf(const ListOptions& list);

// Whether the kind lists its records in the model layout (models, textures).
bool modelLayout(InventoryKind kind);

} // namespace tallyvane::cli
