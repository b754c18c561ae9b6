#include "options.h"

#include "platform/text.h"

#include <charconv>

namespace tallyvane::cli {

int parseNumber(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError(option + " needs a number, not '" + text + "'");
    }
    return value;
}

ResourceSource parseSource(const std::string& what, const std::string& text) {
    if (text == "resourcen") {
        return ResourceSource::Resourcen;
    }
    if (text == "unp") {
        return ResourceSource::ResourcenUnp;
    }
    if (text == "both") {
        return ResourceSource::Both;
    }
    throw UsageError(what + " is resourcen, unp or both, not '" + text + "'");
}

bool modelLayout(InventoryKind kind) {
    return kindInfo(kind).layout == RecordLayout::Model;
}

namespace {

// Takes one of the list options; false when the option is none of them.
bool readListOption(OptionCursor& c, const std::string& kindName, bool models, ListOptions& a) {
    const auto only = [&](bool allowed) {
        if (!allowed) {
            throw UsageError(c.option + " does not apply to " + kindName);
        }
    };
    const std::string& option = c.option;
    if (option == "--catalogue" && !c.hasInlineValue) {
        a.catalogue = true;
    } else if (option == "--catalogue-root") {
        a.catalogueRoot = c.value();
    } else if (option == "--filter") {
        a.filter = c.value();
    } else if (option == "--category") {
        only(models);
        a.category = parseNumber(option, c.value());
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
            throw UsageError("--sort is name or path, not '" + v + "'");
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
            throw UsageError("--format is text, csv, xlsx, json or formatted, not '" + v + "'");
        }
    } else if (option == "--output") {
        a.output = c.value();
        if (a.output->empty()) {
            throw UsageError("--output needs a file name");
        }
    } else if (option == "--language") {
        a.language = c.value();
        if (a.language != "ENG" && a.language != "GER" && a.language != "FRA") {
            throw UsageError("--language is ENG, GER or FRA, not '" + a.language + "'");
        }
    } else if ((option == "--quiet" || option == "-q") && !c.hasInlineValue) {
        a.quiet = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

void readOptions(const std::vector<std::string>& args, std::size_t first, InventoryKind kind,
                 ListOptions& list, const std::function<bool(OptionCursor&)>& handle) {
    const std::string kindName(kindInfo(kind).cliName);
    for (std::size_t i = first; i < args.size(); ++i) {
        OptionCursor c;
        c.option = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = c.option.find('=');
            c.option.starts_with("--") && eq != std::string::npos) {
            inlineValue = c.option.substr(eq + 1);
            c.option.resize(eq);
        }
        c.hasInlineValue = inlineValue.has_value();
        c.value = [&]() -> std::string {
            if (inlineValue) {
                return *inlineValue;
            }
            if (i + 1 >= args.size()) {
                throw UsageError(c.option + " needs a value");
            }
            return args[++i];
        };
        if (!handle(c) && !readListOption(c, kindName, modelLayout(kind), list)) {
            throw UsageError("unknown option '" + args[i] + "'");
        }
    }
}

void checkOutput(const ListOptions& list, bool formattedAllowed) {
    if (list.format == ScanFormat::Formatted && !formattedAllowed) {
        throw UsageError("--format is text, csv, xlsx or json here");
    }
    const bool file = list.format == ScanFormat::Csv || list.format == ScanFormat::Xlsx ||
                      list.format == ScanFormat::Formatted;
    if (file && !list.output) {
        throw UsageError("--format csv, xlsx and formatted need --output FILE");
    }
    if (list.format == ScanFormat::Text && list.output) {
        throw UsageError("--output goes with --format csv, xlsx, json or formatted");
    }
}

FilterState filterStateOf(const ListOptions& list) {
    FilterState state;
    // The filter edits turn what is typed into capitals.
    state.nameFilter = platform::toUpper(list.filter.value_or(""));
    state.pathFilter = platform::toUpper(list.pathFilter.value_or(""));
    state.category = list.category.value_or(0);
    state.sort = list.sort.value_or(SortOption::Name);
    return state;
}

} // namespace tallyvane::cli
