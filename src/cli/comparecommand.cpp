// tallyvane-cli compare KIND A B: what one inventory has that another lacks.
//
// Each side is scanned and queried as scan does it (the same filter and sort options).
// Rows match when their folder and file name are the same without regard to letter case
// (the program's own upper-casing): for models and textures the Path below the resource
// folder, so that Resourcen and Resourcen.unp can be held against each other; for
// documents, scripts and GBS files the folder below the installation folder. The result
// has a first field "Side": A (only in A), B (only in B) or both (in both, with A's
// fields); A's rows come first, each group in its side's order. The three counts go to
// standard error. Rows match on their whole folder and name, also where a field shows
// only its first 500 characters; the rows are written with the fields as scan shows them.
#include "cli/commands.h"
#include "cli/listoutput.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/progress.h"
#include "core/export/exportwriter.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"
#include "core/query/filter.h"
#include "core/query/query.h"

#include <iostream>
#include <optional>
#include <unordered_set>

namespace tallyvane::cli {

namespace {

// Which rows the result keeps.
enum class Keep { Different, OnlyA, OnlyB, Both };

// One side of the comparison: a version (with its source, when named) or a folder.
struct Side {
    std::string text;
    std::optional<int> version;
    std::string folder;
    std::optional<ResourceSource> source;
};

struct CompareArguments {
    InventoryKind kind = InventoryKind::Models;
    Side a;
    Side b;
    std::optional<ResourceSource> source; // --source: for the sides that name none
    Keep keep = Keep::Different;
    ListOptions list;
};

bool isFolderText(std::string_view text) {
    return text.find('/') != std::string_view::npos ||
           text.find(platform::kPathSeparator) != std::string_view::npos;
}

Side parseSide(const std::string& text, InventoryKind kind) {
    Side side;
    side.text = text;
    if (isFolderText(text)) {
        side.folder = text;
        return side;
    }
    const auto colon = text.find(':');
    side.version = parseNumber("a side", text.substr(0, colon));
    if (colon != std::string::npos) {
        if (!modelLayout(kind)) {
            throw UsageError("a source (" + text + ") applies only to models and textures");
        }
        side.source = parseSource("the source of " + text, text.substr(colon + 1));
    }
    return side;
}

CompareArguments parseArguments(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("which inventory? models, textures, docs, scripts or gbs");
    }
    CompareArguments a;
    const auto kind = kindFromCliName(args.front());
    if (!kind) {
        throw UsageError("unknown inventory " + quotedWord(args.front()) +
                         " (models, textures, docs, scripts or gbs)");
    }
    a.kind = *kind;
    std::vector<std::string> sides;
    readOptions(args, 1, a.kind, a.list, [&](OptionCursor& c) {
        if (c.positional) {
            if (sides.size() == 2) {
                throw UsageError("a third side " + quotedWord(c.argument));
            }
            sides.push_back(c.argument);
        } else if (c.option == "--only") {
            const std::string v = c.value();
            if (v == "a") {
                a.keep = Keep::OnlyA;
            } else if (v == "b") {
                a.keep = Keep::OnlyB;
            } else if (v == "both") {
                a.keep = Keep::Both;
            } else {
                throw UsageError("--only is a, b or both, not " + quotedWord(v));
            }
        } else if (c.option == "--source") {
            if (!modelLayout(a.kind)) {
                throw UsageError("--source does not apply to " + args.front());
            }
            a.source = parseSource("--source", c.value());
        } else {
            return false;
        }
        return true;
    });
    if (sides.size() != 2) {
        throw UsageError("compare needs two sides: a version (15, 17:unp) or a folder each");
    }
    a.a = parseSide(sides[0], a.kind);
    a.b = parseSide(sides[1], a.kind);
    checkListOptions(a.list, false);
    return a;
}

// The part of a model's Path below its resource folder ("Resourcen" or "Resourcen.unp").
std::string_view belowResourceFolder(std::string_view path) {
    for (const std::string_view folder :
         {std::string_view("Resourcen.unp"), std::string_view("Resourcen")}) {
        if (path.size() >= folder.size() &&
            platform::equalsNoCase(path.substr(0, folder.size()), folder)) {
            if (path.size() == folder.size()) {
                return {};
            }
            if (path[folder.size()] == platform::kPathSeparator) {
                return path.substr(folder.size() + 1);
            }
        }
    }
    return path;
}

// One side scanned and queried, with the key of every row of its snapshot.
class ScannedSide {
public:
    ScannedSide(InventoryKind kind, const ScanOptions& options, const std::string& statement)
        : query_(kindInfo(kind).layout) {
        table_ = scanInventory(kind, options);
        query_.setTable(table_);
        query_.setStatement(statement);
        query_.open();
        const std::string base = platform::withOneSeparator(options.baseDirectory);
        const bool models = modelLayout(kind);
        const Snapshot& rows = query_.snapshot();
        keys_.reserve(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const RowView row = rows.row(r);
            // The whole texts: two paths that differ only after the 500 characters a
            // field shows are two files.
            std::string_view folder = row.wholeValue(1); // Path, or Directory
            if (models) {
                folder = belowResourceFolder(folder);
            } else if (folder.starts_with(base)) {
                folder.remove_prefix(base.size());
            }
            std::string key = platform::toUpper(folder);
            key.push_back('\0'); // no name holds it
            platform::appendUpper(key, row.wholeValue(0));
            keys_.push_back(std::move(key));
        }
    }

    const Query& query() const { return query_; }
    const std::vector<std::string>& keys() const { return keys_; }

private:
    std::shared_ptr<const InventoryTable> table_;
    Query query_;
    std::vector<std::string> keys_;
};

// The rows of the result: a side letter before the fields of a row of A or B.
class ComparedRows : public ExportRowSource {
public:
    struct Row {
        std::string_view side; // "A", "B" or "both"
        const ScannedSide* from;
        std::size_t index;
    };

    explicit ComparedRows(RecordLayout layout) : layout_(layout) {}

    void add(std::string_view side, const ScannedSide& from, std::size_t index) {
        rows_.push_back({side, &from, index});
    }

    std::size_t rowCount() const override { return rows_.size(); }
    std::optional<std::size_t> currentRow() const override {
        return rows_.empty() ? std::nullopt : std::optional<std::size_t>(current_);
    }
    void moveTo(std::size_t row) override { current_ = row; }
    std::optional<std::size_t> fieldIndex(std::string_view name) const override {
        if (name == kSideField) {
            return 0;
        }
        const int field = tallyvane::fieldIndex(layout_, name);
        return field < 0 ? std::nullopt : std::optional<std::size_t>(field + 1);
    }
    std::string_view value(std::size_t field) const override {
        const Row& row = rows_[current_];
        return field == 0 ? row.side : row.from->query().snapshot().row(row.index).value(field - 1);
    }

    static constexpr std::string_view kSideField = "Side";

private:
    RecordLayout layout_;
    std::vector<Row> rows_;
    std::size_t current_ = 0;
};

// The caption of the side column in the CSV file and the workbook.
std::string sideCaption(std::string_view language) {
    if (language == "GER") {
        return "Seite";
    }
    if (language == "FRA") {
        return "C\xC3\xB4t\xC3\xA9";
    }
    return "Side";
}

} // namespace

const char* compareUsage() {
    return "usage: tallyvane-cli compare KIND A B [options]\n"
           "  A, B                  a version (15), a version and its source (17:unp,\n"
           "                        17:resourcen, 17:both; models, textures) or an\n"
           "                        installation folder (anything with a path separator)\n"
           "  --only a|b|both       only the rows only in A, only in B, or in both (with A's\n"
           "                        fields); default: the rows only in A, then only in B\n"
           "  --source S            the source of a side that names none (default resourcen)\n"
           "  --catalogue, --catalogue-root, --filter, --category, --path-filter, --sort,\n"
           "  --format text|json|csv|xlsx, --output, --language, --no-header, -q/--quiet\n"
           "                        as for scan\n"
           "  -h, --help            this help\n"
           "  --                    the end of the options (a side that starts with -)\n"
           "Rows match by folder and file name without regard to letter case (models and\n"
           "textures: Path below Resourcen or Resourcen.unp; others: the folder below the\n"
           "installation). The first field, Side, says A, B or both. The counts (only in A,\n"
           "only in B, in both) go to standard error. Exit codes as for scan.\n";
}

int runCompare(const std::vector<std::string>& args) {
    return runReporting("compare", compareUsage(), [&] {
        const CompareArguments a = parseOrHelp(args, parseArguments);
        const FilterState state = filterStateOf(a.list);
        const std::string statement = buildStatement(a.kind, state);
        checkStatement(statement, a.list.filter, a.list.pathFilter, true);

        InstallationLookup lookup;
        const auto optionsOf = [&](const Side& side, const char* name) {
            ScanOptions options;
            if (side.version) {
                options.baseDirectory = lookup.versionDirectory(*side.version);
            } else {
                requireFolder(std::string("side ") + name, side.folder);
                options.baseDirectory = side.folder;
            }
            options.source = side.source.value_or(a.source.value_or(ResourceSource::Resourcen));
            options.useCatalogue = a.list.catalogue;
            options.catalogueRoot = lookup.catalogueRoot(a.list);
            return options;
        };
        ScanOptions optionsA = optionsOf(a.a, "A");
        ScanOptions optionsB = optionsOf(a.b, "B");
        std::optional<ScannedSide> sideA;
        std::optional<ScannedSide> sideB;
        UnreadableFolders unreadable;
        optionsA.onUnreadableFolder = unreadable.hook();
        optionsB.onUnreadableFolder = unreadable.hook();
        std::size_t cutRows = 0;
        optionsA.onFieldCut = [&cutRows] { ++cutRows; };
        optionsB.onFieldCut = optionsA.onFieldCut;
        {
            ProgressLine progress(ProgressLine::wanted(a.list.quiet));
            optionsA.onProgress = progress.hook("A");
            sideA.emplace(a.kind, optionsA, statement);
            optionsB.onProgress = progress.hook("B");
            sideB.emplace(a.kind, optionsB, statement);
        }
        warnMissingRoots(a.kind, optionsA);
        warnMissingRoots(a.kind, optionsB);
        unreadable.say();
        warnCutFields(cutRows);

        const std::unordered_set<std::string_view> keysA(sideA->keys().begin(),
                                                         sideA->keys().end());
        const std::unordered_set<std::string_view> keysB(sideB->keys().begin(),
                                                         sideB->keys().end());
        ComparedRows rows(kindInfo(a.kind).layout);
        std::size_t onlyA = 0;
        std::size_t onlyB = 0;
        std::size_t both = 0;
        for (std::size_t r = 0; r < sideA->keys().size(); ++r) {
            if (keysB.contains(sideA->keys()[r])) {
                ++both;
                if (a.keep == Keep::Both) {
                    rows.add("both", *sideA, r);
                }
            } else {
                ++onlyA;
                if (a.keep == Keep::Different || a.keep == Keep::OnlyA) {
                    rows.add("A", *sideA, r);
                }
            }
        }
        for (std::size_t r = 0; r < sideB->keys().size(); ++r) {
            if (!keysA.contains(sideB->keys()[r])) {
                ++onlyB;
                if (a.keep == Keep::Different || a.keep == Keep::OnlyB) {
                    rows.add("B", *sideB, r);
                }
            }
        }

        std::vector<std::string> names{std::string(ComparedRows::kSideField)};
        for (const std::string_view name : sideA->query().fieldNames()) {
            names.emplace_back(name);
        }
        ExportColumn side;
        side.field = ComparedRows::kSideField;
        side.caption = sideCaption(a.list.languageCode());
        side.width = 6;
        writeList(a.list, a.kind, names, rows, side);
        std::cerr << "only in A: " << onlyA << ", only in B: " << onlyB << ", in both: " << both
                  << '\n';
        return unreadable.any() ? kExitUsage : kExitOk;
    });
}

} // namespace tallyvane::cli
