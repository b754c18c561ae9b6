// The demo installation (demo/) as the run command shows it: the registry file the build
// writes for it, and scans of both simulator versions through tallyvane-cli.
#include "cli/run.h"
#include "core/inventory/scanner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using tallyvane::test::CliResult;
using tallyvane::test::runCli;
using tallyvane::test::shellQuote;

namespace fs = std::filesystem;

namespace {

const std::string kDemo = TALLYVANE_DEMO_DIR;

CliResult demoCli(const std::string& args) {
    return runCli("TALLYVANE_REGISTRY=" + shellQuote(TALLYVANE_DEMO_REGISTRY), args);
}

// The rows of a scan's output, each split at its tabs (the demo's names hold no tabs).
std::vector<std::vector<std::string>> rowsOf(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line); // the field names
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1) {
            fields.push_back(line.substr(from, tab - from));
        }
        fields.push_back(line.substr(from));
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::vector<std::vector<std::string>> scan(const std::string& args) {
    const CliResult r = demoCli("scan " + args);
    EXPECT_EQ(r.exitCode, 0) << args << ": " << r.err;
    return rowsOf(r.out);
}

// The texture list leaves out every folder whose full path holds an exclusion word, so
// a checkout below, say, ~/Documents shows no demo textures at all.
bool checkoutHidesTextures() {
    return tallyvane::isExcludedTextureFolder(kDemo + "/");
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(Demo, RegistryFileNamesBothVersionsAndTheCatalogue) {
    const CliResult r = demoCli("versions");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "KVZ 15\t" + kDemo + "/KVZ15\nKVZ 17\t" + kDemo + "/KVZ17\ncatalogue\t" +
                         kDemo + "/Katalog/\n");
    for (const char* folder : {"KVZ15/Resourcen", "KVZ15/Resourcen.unp", "KVZ17/Resourcen",
                               "KVZ17/Resourcen.unp", "Katalog/ImgKlein", "Katalog/ImgGross"}) {
        EXPECT_TRUE(fs::is_directory(fs::path(kDemo) / folder)) << folder;
    }
}

// Every tab of the window program finds something in both versions, and the model and
// texture lists hold rows of every category in each source.
TEST(Demo, EveryListAndEveryCategoryHasRowsInBothVersions) {
    struct Case {
        std::string args;
        std::size_t atLeast;
    };
    for (const char* version : {"15", "17"}) {
        const std::vector<Case> cases = {
            {"models --source resourcen", 100},
            {"models --source unp", 10},
            {"textures --source resourcen", 25},
            {"textures --source unp", 5},
            {"docs", 3},
            {"scripts", 3},
            {"gbs", 2},
        };
        for (const auto& c : cases) {
            if (c.args.starts_with("textures") && checkoutHidesTextures()) {
                continue;
            }
            EXPECT_GE(scan(c.args + " --version " + version).size(), c.atLeast)
                << "KVZ " << version << ": " << c.args;
        }
        for (const char* kind : {"models", "textures"}) {
            if (std::string(kind) == "textures" && checkoutHidesTextures()) {
                continue;
            }
            for (const char* source : {"resourcen", "unp"}) {
                for (int category = 1; category <= 10; ++category) {
                    EXPECT_FALSE(scan(std::string(kind) + " --source " + source + " --category " +
                                      std::to_string(category) + " --version " + version)
                                     .empty())
                        << "KVZ " << version << " " << kind << " " << source << " category "
                        << category;
                }
            }
        }
    }
}

TEST(Demo, ModelListShowsHiddenFilesAndCatalogueLinks) {
    const auto rows = scan("models --version 17 --source both --catalogue");
    std::set<std::string> names;
    std::size_t linked = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        names.insert(row[0]);
        EXPECT_FALSE(contains(row[1], "/.")) << "entered a dot folder: " << row[1];
        if (!row[3].empty()) {
            ++linked;
            EXPECT_TRUE(row[1].starts_with("Resourcen/") || row[1] == "Resourcen") << row[1];
            EXPECT_TRUE(row[3].starts_with(kDemo + "/Katalog/ImgGross/")) << row[3];
            EXPECT_TRUE(fs::is_regular_file(row[3])) << row[3];
        }
    }
    EXPECT_TRUE(names.contains(".Entwurf_Scheune.3dm")) << "the hidden model is listed";
    EXPECT_TRUE(names.contains("GWAGEN_G10.3DM")) << "the mask ignores letter case";
    EXPECT_TRUE(names.contains("Startpunkt.3dm"));
    EXPECT_FALSE(names.contains("Bahnhof_Kopie.3dm")) << "inside a dot folder";
    // About half of the installed models have a large catalogue picture.
    EXPECT_GT(linked, rows.size() / 4);
    EXPECT_LT(linked, rows.size() * 3 / 4);
}

// The demo holds textures in folders whose paths carry the words the texture list
// leaves out; none of them is listed, while every picture format is.
TEST(Demo, TextureListLeavesOutTheExcludedFolders) {
    if (checkoutHidesTextures()) {
        GTEST_SKIP() << "the checkout's own path holds an exclusion word: " << kDemo;
    }
    const auto rows = scan("textures --version 17 --source both");
    std::set<std::string> extensions;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 4u);
        extensions.insert(row[0].substr(row[0].rfind('.')));
        for (const char* word :
             {"Sounds", "Environment", "Doc", "Bodenbilder", "Categories", "MissingModels",
              "HeightMaps", "Blocks", "Cabins", "Horizons", "/."}) {
            EXPECT_FALSE(contains(row[2], word)) << row[2] << row[0];
        }
    }
    EXPECT_EQ(extensions, (std::set<std::string>{".DDS", ".bmp", ".dds", ".png", ".tga"}));
    std::size_t onDisk = 0;
    for (const char* folder : {"Resourcen/Sounds", "Resourcen/Environment", "Resourcen/Doc",
                               "Resourcen/Immobilien/Hafen/Docks", "Resourcen.unp/HeightMaps",
                               "Resourcen/Signale/Lichtsignale/Blocksignale"}) {
        for (const auto& e : fs::recursive_directory_iterator(kDemo + "/KVZ17/" + folder)) {
            onDisk += e.is_regular_file() ? 1 : 0;
        }
    }
    EXPECT_GE(onDisk, 8u) << "the excluded folders hold textures";
}

TEST(Demo, DocumentListsReachBeyondTheResourceFolders) {
    struct Case {
        const char* kind;
        const char* hidden; // a file in a dot folder that must not be listed
    };
    for (const char* version : {"15", "17"}) {
        for (const Case c : {Case{"docs", "Handbuch_alt.pdf"}, Case{"scripts", "Skript_alt.lua"},
                             Case{"gbs", "Stellpult_alt.gbs"}}) {
            bool inside = false, outside = false;
            for (const auto& row : scan(std::string(c.kind) + " --version " + version)) {
                ASSERT_EQ(row.size(), 3u);
                EXPECT_NE(row[0], c.hidden);
                EXPECT_EQ(row[2], row[1] + row[0]);
                (contains(row[1], "/Resourcen") ? inside : outside) = true;
            }
            EXPECT_TRUE(inside) << "KVZ " << version << " " << c.kind;
            EXPECT_TRUE(outside) << "KVZ " << version << " " << c.kind;
        }
    }
}
