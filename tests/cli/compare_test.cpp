// End-to-end tests of tallyvane-cli compare, of the JSON Lines output, of the progress
// line and of failed output, on small fixture installations.
#include "cli/run.h"
#include "support/fixture.h"
#include "support/fixture_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using tallyvane::test::makeTree;
using tallyvane::test::readFile;
using tallyvane::test::registryText;
using tallyvane::test::runCli;
using tallyvane::test::runCommand;
using tallyvane::test::shellQuote;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

namespace {

// Two installations, registered as versions 15 (A) and 17 (B). The same model stands in
// both under different letter case; version 15 also holds it in Resourcen.unp.
class CliCompare : public ::testing::Test {
protected:
    void SetUp() override {
        makeTree(dir / "A", {"Resourcen/Gleise/a.3dm", "Resourcen/Gleise/nur15.3dm",
                             "Resourcen/Immo/haus.3dm", "Resourcen.unp/IMMO/Haus.3DM",
                             "Resourcen.unp/unp.3dm", "Doku/Hand.pdf", "Doku/alt.pdf"});
        makeTree(dir / "B", {"Resourcen/GLEISE/A.3DM", "Resourcen/Immo/neu.3dm", "DOKU/hand.PDF"});
        writeFile(dir / "reg.reg", registryText({{15, a()}, {17, b()}}));
    }

    std::string a() const { return (dir / "A").string(); }
    std::string b() const { return (dir / "B").string(); }

    tallyvane::test::CliResult cli(const std::string& args) const {
        return runCli("TALLYVANE_REGISTRY=" + shellQuote((dir / "reg.reg").string()), args);
    }

    // Each JSON line of the text parsed by Python's json module and written back as ASCII
    // JSON; the parser's complaint when a line is not JSON.
    static std::string parsedJson(const std::filesystem::path& file) {
        const auto r = runCommand("/usr/bin/python3 " + shellQuote(TALLYVANE_JSON_LINES) + " < " +
                                  shellQuote(file.string()) + " 2>&1");
        return r.exitCode == 0 ? r.out : "FAILED: " + r.out;
    }

    TempDir dir;
};

const std::string kModelHeader = "Side\tModelname\tPath\tDirectory\tLink\n";

} // namespace

TEST_F(CliCompare, MatchesFolderAndNameWithoutRegardToLetterCase) {
    const auto r = cli("compare models 15 17");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, kModelHeader + "A\thaus.3dm\tResourcen/Immo\t" + a() + "/Resourcen/Immo/\t\n" +
                         "A\tnur15.3dm\tResourcen/Gleise\t" + a() + "/Resourcen/Gleise/\t\n" +
                         "B\tneu.3dm\tResourcen/Immo\t" + b() + "/Resourcen/Immo/\t\n");
    // Resourcen/Gleise/a.3dm and Resourcen/GLEISE/A.3DM are the same file.
    EXPECT_EQ(r.err, "only in A: 2, only in B: 1, in both: 1\n");
}

TEST_F(CliCompare, OnlyKeepsOneGroupInTheOrderOfTheSort) {
    const struct {
        std::string args;
        std::string rows; // Side and name of each row
    } cases[] = {
        {"--only a", "A haus.3dm\nA nur15.3dm\n"},
        {"--only a --sort path", "A nur15.3dm\nA haus.3dm\n"},
        {"--only b", "B neu.3dm\n"},
        {"--only both", "both a.3dm\n"},
        {"--only=both --filter A", "both a.3dm\n"},
        {"--only a --filter haus", "A haus.3dm\n"},
        {"--sort path", "A nur15.3dm\nA haus.3dm\nB neu.3dm\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli("compare models 15 17 " + c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string rows;
        for (std::size_t pos = r.out.find('\n') + 1; pos < r.out.size();) {
            const std::size_t side = r.out.find('\t', pos);
            const std::size_t name = r.out.find('\t', side + 1);
            rows += r.out.substr(pos, side - pos) + " " + r.out.substr(side + 1, name - side - 1) +
                    "\n";
            pos = r.out.find('\n', pos) + 1;
        }
        EXPECT_EQ(rows, c.rows);
    }
    // Options may come before the sides.
    EXPECT_EQ(cli("compare models --only b 15 17").out, cli("compare models 15 17 --only b").out);
    // The rows found in both are written with A's fields.
    EXPECT_EQ(cli("compare models 17 15 --only both").out,
              kModelHeader + "both\tA.3DM\tResourcen/GLEISE\t" + b() + "/Resourcen/GLEISE/\t\n");
}

// Paths longer than a field (500 characters): the lists and the rows written show them
// cut, but files match on the whole folder and name.
TEST_F(CliCompare, MatchesOnTheWholePathBeyondTheWidthOfAField) {
    // Three folders of 180 characters each: a file below them has a path longer than a
    // field, while every name stays within what the file system allows.
    std::string deep;
    for (const char letter : {'o', 'p', 'q'}) {
        deep += std::string(180, letter) + "/";
    }
    std::string upperDeep = deep;
    std::transform(upperDeep.begin(), upperDeep.end(), upperDeep.begin(),
                   [](char c) { return c == '/' ? c : static_cast<char>(c - 'a' + 'A'); });
    const std::string cutWarning = "tallyvane-cli: warning: 2 rows have a field cut to its "
                                   "first 500 characters (a path, folder or link longer than "
                                   "that)\n";
    const struct {
        std::string kind;
        std::vector<std::string> filesA; // below installation A
        std::vector<std::string> filesB;
        std::string warning; // the line about cut rows, if any
        std::string counts;
        std::string rows; // Side and name of each row written
    } cases[] = {
        // The paths differ only after their first 500 characters: two files.
        {"models",
         {"Resourcen/" + deep + "eins/x.3dm"},
         {"Resourcen/" + deep + "zwei/x.3dm"},
         cutWarning,
         "only in A: 1, only in B: 1, in both: 0\n",
         "A x.3dm\nB x.3dm\n"},
        // The same long path in other letter case: one file.
        {"models",
         {"Resourcen/" + deep + "eins/x.3dm"},
         {"Resourcen/" + upperDeep + "EINS/X.3DM"},
         cutWarning,
         "only in A: 0, only in B: 0, in both: 1\n",
         ""},
        {"docs",
         {deep + "eins/d.pdf"},
         {deep + "zwei/d.pdf"},
         cutWarning,
         "only in A: 1, only in B: 1, in both: 0\n",
         "A d.pdf\nB d.pdf\n"},
        {"docs",
         {deep + "eins/d.pdf"},
         {upperDeep + "EINS/D.PDF"},
         cutWarning,
         "only in A: 0, only in B: 0, in both: 1\n",
         ""},
        // Short paths beside long ones match as ever.
        {"models",
         {"Resourcen/Gleise/a.3dm", "Resourcen/Gleise/b.3dm", "Resourcen/" + deep + "eins/x.3dm"},
         {"Resourcen/GLEISE/A.3DM", "Resourcen/" + deep + "zwei/x.3dm"},
         cutWarning,
         "only in A: 2, only in B: 1, in both: 1\n",
         "A b.3dm\nA x.3dm\nB x.3dm\n"},
        {"models",
         {"Resourcen/Gleise/a.3dm", "Resourcen/Gleise/b.3dm"},
         {"Resourcen/GLEISE/A.3DM"},
         "",
         "only in A: 1, only in B: 0, in both: 1\n",
         "A b.3dm\n"},
    };
    int number = 0;
    for (const auto& c : cases) {
        const auto root = dir.path() / ("long" + std::to_string(++number));
        SCOPED_TRACE(root.filename().string());
        for (const std::string& file : c.filesA) {
            writeFile(root / "A" / file, "");
        }
        for (const std::string& file : c.filesB) {
            writeFile(root / "B" / file, "");
        }
        const std::string sideA = (root / "A").string();
        const std::string sideB = (root / "B").string();
        const auto r =
            runCli("TALLYVANE_REGISTRY=/nonexistent",
                   "compare " + c.kind + " " + shellQuote(sideA) + " " + shellQuote(sideB));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, c.warning + c.counts);
        // Each row written is its side's row as scan lists it (cut to the field's width),
        // after the side.
        const auto scanned = [&](const std::string& side) {
            return runCli("TALLYVANE_REGISTRY=/nonexistent",
                          "scan " + c.kind + " --base " + shellQuote(side) + " --no-header")
                .out;
        };
        const std::string listA = scanned(sideA);
        const std::string listB = scanned(sideB);
        std::string rows;
        for (std::size_t pos = r.out.find('\n') + 1; pos < r.out.size();) {
            const std::size_t end = r.out.find('\n', pos);
            const std::string line = r.out.substr(pos, end - pos);
            const std::string side = line.substr(0, line.find('\t'));
            const std::string fields = line.substr(side.size() + 1);
            rows += side + " " + fields.substr(0, fields.find('\t')) + "\n";
            EXPECT_NE((side == "A" ? listA : listB).find(fields + "\n"), std::string::npos) << line;
            for (std::size_t field = 0, next = 0; next != std::string::npos; field = next + 1) {
                next = fields.find('\t', field);
                EXPECT_LE(fields.substr(field, next - field).size(), 500u) << line;
            }
            pos = end + 1;
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(CliCompare, ComparesTheSourcesOfOneVersion) {
    const auto r = cli("compare models 15:resourcen 15:unp --only both");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Resourcen/Immo/haus.3dm and Resourcen.unp/IMMO/Haus.3DM: the same model in both
    // sources.
    EXPECT_EQ(r.out,
              kModelHeader + "both\thaus.3dm\tResourcen/Immo\t" + a() + "/Resourcen/Immo/\t\n");
    EXPECT_EQ(r.err, "only in A: 2, only in B: 1, in both: 1\n");
    // --source is the source of the sides that name none.
    const auto unp = cli("compare models 15 15:resourcen --source unp --only a");
    EXPECT_EQ(unp.out, kModelHeader + "A\tunp.3dm\tResourcen.unp\t" + a() + "/Resourcen.unp/\t\n");
    EXPECT_EQ(unp.err, "only in A: 1, only in B: 2, in both: 1\n");
    // Both sources of A against B: the two haus models are both only in A.
    EXPECT_EQ(cli("compare models 15:both 17 --only a").err,
              "only in A: 4, only in B: 1, in both: 1\n");
}

TEST_F(CliCompare, AFolderIsASide) {
    const auto byVersion = cli("compare models 15 17");
    const auto byFolder = cli("compare models " + shellQuote(a()) + " 17");
    EXPECT_EQ(byFolder.exitCode, 0) << byFolder.err;
    EXPECT_EQ(byFolder.out, byVersion.out);
    EXPECT_EQ(byFolder.err, byVersion.err);
    // Two folders, without any registry.
    const auto folders =
        runCli("TALLYVANE_REGISTRY=/nonexistent",
               "compare models " + shellQuote(b()) + " " + shellQuote(a()) + " --only a");
    EXPECT_EQ(folders.out,
              kModelHeader + "A\tneu.3dm\tResourcen/Immo\t" + b() + "/Resourcen/Immo/\t\n");
}

TEST_F(CliCompare, DocumentsMatchByTheFolderBelowTheInstallation) {
    const auto r = cli("compare docs 15 17");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Side\tDocname\tDirectory\tLink\nA\talt.pdf\t" + a() + "/Doku/\t" + a() +
                         "/Doku/alt.pdf\n");
    EXPECT_EQ(r.err, "only in A: 1, only in B: 0, in both: 1\n");
}

// A folder given with separators at its end (or registered so) matches as without them,
// and its rows have one separator after it.
TEST_F(CliCompare, AFolderWithASeparatorAtItsEndMatchesTheSame) {
    writeFile(dir / "reg.reg", registryText({{15, a() + "/"}, {17, b() + "//"}}));
    const auto r = cli("compare docs 15 " + shellQuote(b() + "/"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Side\tDocname\tDirectory\tLink\nA\talt.pdf\t" + a() + "/Doku/\t" + a() +
                         "/Doku/alt.pdf\n");
    EXPECT_EQ(r.err, "only in A: 1, only in B: 0, in both: 1\n");
    EXPECT_EQ(cli("compare docs 17 15 --only b").out, r.out.substr(0, r.out.find('\n') + 1) +
                                                          "B\talt.pdf\t" + a() + "/Doku/\t" + a() +
                                                          "/Doku/alt.pdf\n");
}

TEST_F(CliCompare, WritesTheExportFilesWithASideColumn) {
    const auto r = cli("compare models 15 17 --format csv --language GER --output " +
                       shellQuote((dir / "out.csv").string()));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "out.csv").string() + "\n");
    const std::string csv = readFile(dir / "out.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Seite;Modelldateiname (3dm);Ressourcenpfad;Dateipfad;Link");
    EXPECT_NE(csv.find("\r\nB;neu.3dm;Resourcen/Immo;"), std::string::npos) << csv;
}

TEST_F(CliCompare, UsageErrors) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"compare models 15", "two sides"},
        {"compare models 15 17 18", "a third side '18'"},
        {"compare models", "two sides"},
        {"compare frames 15 17", "unknown inventory"},
        {"compare models 15 17 --only c", "--only is a, b or both"},
        {"compare models 15 17:unpacked", "is resourcen, unp or both"},
        {"compare models x 17", "a side needs a number"},
        {"compare docs 15:unp 17", "applies only to models and textures"},
        {"compare docs 15 17 --source unp", "--source does not apply"},
        {"compare models 15 16", "version 16 is not installed"},
        {"compare models 15 17 --format formatted --output x.xlsx", "text, csv, xlsx or json"},
        {"compare models 15 17 --format csv", "need --output FILE"},
        {"compare models 15 17 --format json --output ''", "--output needs a file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.err.starts_with("tallyvane-cli: ")) << r.err;
        EXPECT_TRUE(r.err.ends_with("\nTry 'tallyvane-cli compare --help'.\n")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    }
}

TEST_F(CliCompare, JsonLinesParseLineByLine) {
    // Names with a quote, a tab, a control character, a letter beyond ASCII and a byte
    // that is not UTF-8.
    const auto odd = dir.path() / "Odd";
    for (const std::string name : {"bad\xff.pdf", "quo\"te.pdf", "tab\t.pdf", "ctl\x01.pdf",
                                   "\xC3\xBCmlaut.pdf", "back\\slash.pdf"}) {
        writeFile(odd / std::filesystem::path(name), "");
    }
    const std::string root = odd.string() + "/";
    const auto r = cli("scan docs --base " + shellQuote(odd.string()) + " --format json > " +
                       shellQuote((dir / "scan.json").string()));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "6\n");
    const std::string parsed = parsedJson(dir / "scan.json");
    // The name that is not UTF-8 also has its bytes: "bad\xff.pdf" in base64.
    EXPECT_NE(parsed.find(R"({"Docname": "bad\ufffd.pdf", "Docname_bytes": "YmFk/y5wZGY=", )"),
              std::string::npos)
        << parsed;
    for (const std::string name : {R"(quo\"te.pdf)", R"(tab\t.pdf)", R"(ctl\u0001.pdf)",
                                   R"(\u00fcmlaut.pdf)", R"(back\\slash.pdf)"}) {
        EXPECT_NE(parsed.find("{\"Docname\": \"" + name + "\", \"Directory\": \"" + root +
                              "\", \"Link\": \"" + root + name + "\"}\n"),
                  std::string::npos)
            << name << "\n"
            << parsed;
    }
    EXPECT_EQ(std::count(parsed.begin(), parsed.end(), '\n'), 6) << parsed;

    // compare: the side first, then the fields in the list's order.
    const auto compared = cli("compare models 15 17 --format json --output " +
                              shellQuote((dir / "compare.json").string()));
    EXPECT_EQ(compared.exitCode, 0) << compared.err;
    EXPECT_EQ(compared.out, (dir / "compare.json").string() + "\n");
    EXPECT_EQ(parsedJson(dir / "compare.json"),
              "{\"Side\": \"A\", \"Modelname\": \"haus.3dm\", \"Path\": \"Resourcen/Immo\", "
              "\"Directory\": \"" +
                  a() +
                  "/Resourcen/Immo/\", \"Link\": \"\"}\n"
                  "{\"Side\": \"A\", \"Modelname\": \"nur15.3dm\", \"Path\": \"Resourcen/Gleise\", "
                  "\"Directory\": \"" +
                  a() +
                  "/Resourcen/Gleise/\", \"Link\": \"\"}\n"
                  "{\"Side\": \"B\", \"Modelname\": \"neu.3dm\", \"Path\": \"Resourcen/Immo\", "
                  "\"Directory\": \"" +
                  b() + "/Resourcen/Immo/\", \"Link\": \"\"}\n");
    // No rows: an empty file.
    const auto none = cli("scan gbs --base " + shellQuote(a()) + " --format json");
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "");
}

TEST_F(CliCompare, AJsonFileReplacesTheTargetOnlyWhenComplete) {
    TALLYVANE_RUN_AS_ORDINARY_USER();
    const auto target = dir / "list.json";
    writeFile(target, "earlier\n");
    const std::string scan = "scan models --base " + shellQuote(a()) + " --format json --output ";
    const auto r = cli(scan + shellQuote(target.string()));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string written = readFile(target);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3) << written;
    // A folder that does not exist: nothing written, and no temporary left anywhere.
    const auto missing = cli(scan + shellQuote((dir / "none" / "list.json").string()));
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_NE(missing.err.find("cannot write"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "none"));
    EXPECT_EQ(tallyvane::test::entriesIn(dir.path()), 4u) << "A, B, reg.reg and list.json";
    // A write-protected target is refused and stays as it was.
    writeFile(target, "kept\n");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    const auto refused = cli(scan + shellQuote(target.string()));
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(readFile(target), "kept\n");
}

TEST_F(CliCompare, ProgressOnlyOnATerminal) {
    // Standard error is a file here: nothing but the counts.
    EXPECT_EQ(cli("scan models --base " + shellQuote(a())).err, "3\n");
    EXPECT_EQ(cli("compare models 15 17").err, "only in A: 2, only in B: 1, in both: 1\n");

    // On a terminal: one line, overwritten and cleared before the counts.
    const auto onTerminal = [&](const std::string& args) {
        return runCommand("TALLYVANE_REGISTRY=" + shellQuote((dir / "reg.reg").string()) +
                          " /usr/bin/python3 " + shellQuote(TALLYVANE_ON_TERMINAL) + " " +
                          shellQuote(TALLYVANE_CLI) + " " + args)
            .out;
    };
    const std::string scan = onTerminal("scan models --base " + shellQuote(a()));
    EXPECT_NE(scan.find("\\r1 folders, 0 files"), std::string::npos) << scan;
    EXPECT_NE(scan.find("\\r                  \\r3\\r\\n"), std::string::npos) << scan;
    const std::string compare = onTerminal("compare models 15 17");
    EXPECT_NE(compare.find("\\rA: 1 folders, 0 files"), std::string::npos) << compare;
    EXPECT_NE(compare.find("\\rB: 1 folders, 0 files"), std::string::npos) << compare;
    EXPECT_NE(compare.find("only in A: 2"), std::string::npos) << compare;
    // --quiet: only the counts.
    EXPECT_EQ(onTerminal("scan models --base " + shellQuote(a()) + " --quiet"), "b'3\\r\\n'\n");
    EXPECT_EQ(onTerminal("compare models 15 17 -q"),
              "b'only in A: 2, only in B: 1, in both: 1\\r\\n'\n");
}

TEST_F(CliCompare, AFailedWriteToStandardOutputIsExitThree) {
    // Enough rows that the output is written while the list is still being written, not
    // only at the end.
    const auto many = dir.path() / "Many";
    for (int i = 0; i < 1200; ++i) {
        writeFile(many / ("Handbuch_mit_einem_recht_langen_Namen_" + std::to_string(i) + ".pdf"),
                  "");
    }
    const std::string full = " > /dev/full";
    const std::string cases[] = {
        "scan models --base " + shellQuote(a()) + full,
        "scan docs --base " + shellQuote(many.string()) + full,
        "scan models --base " + shellQuote(a()) + " --format json" + full,
        "scan models --print-statement" + full,
        "compare models 15 17" + full,
        "compare docs " + shellQuote(many.string()) + " 17 --format json" + full,
        "versions" + full,
        "--help" + full,
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args);
        const auto r = cli(args);
        EXPECT_EQ(r.exitCode, 3);
        const std::string message = "cannot write to standard output: No space left on device\n";
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(message), r.err.rfind(message)) << "reported once: " << r.err;
    }
}
