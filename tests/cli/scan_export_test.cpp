// End-to-end tests of tallyvane-cli scan --format csv|xlsx on a fixture installation.
#include "cli/run.h"
#include "support/fixture.h"
#include "support/workbook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using tallyvane::test::entriesIn;
using tallyvane::test::makeTree;
using tallyvane::test::readFile;
using tallyvane::test::runCli;
using tallyvane::test::shellQuote;
using tallyvane::test::splitLines;
using tallyvane::test::TempDir;
using tallyvane::test::workbookRowLine;

namespace {

// Each test gets a fresh temporary folder with an installation KVZ of two models and two
// documents, and a catalogue folder holding an image for Zug only.
class CliExport : public ::testing::Test {
protected:
    void SetUp() override {
        // The second model's name holds non-ASCII bytes and the CSV separator ';'. The expected
        // CSV below shows it written as it is, unquoted.
        makeTree(dir.path() / "KVZ", {"Resourcen/Zug.3dm", "Resourcen/Immobilien/h\xC3\xA4us;1.3dm",
                                      "Doku/Handbuch.pdf", "Doku/Anhang.pdf"});
        makeTree(dir.path() / "Katalog", {"ImgGross/Zug.jpg"});
    }

    std::string base() const { return (dir / "KVZ").string(); }

    // TALLYVANE_REGISTRY points at /nonexistent rather than at a registry file. --base is appended
    // after the caller's arguments, so each case names only the tab and its options.
    tallyvane::test::CliResult scan(const std::string& args) const {
        return runCli("TALLYVANE_REGISTRY=/nonexistent",
                      "scan " + args + " --base " + shellQuote(base()));
    }

    std::string out(const std::string& name) const { return (dir / name).string(); }

    TempDir dir;
};

} // namespace

TEST_F(CliExport, CsvWithTheCaptionsOfTheTabAndLanguage) {
    // An output name without an extension gets one: m becomes m.TXT. That path is printed on
    // standard output, and standard error carries the row count, 2.
    const auto r = scan("models --format csv --output " + shellQuote(out("m")) + " --language GER");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, out("m.TXT") + "\n");
    EXPECT_EQ(r.err, "2\n");
    const std::string res = base() + "/Resourcen/";
    // Captions, an empty second line, then one row per model, separated by ';' and ended by CRLF.
    // Without --catalogue the link column stays empty.
    EXPECT_EQ(readFile(out("m.TXT")), "Modelldateiname (3dm);Ressourcenpfad;Dateipfad;Link\r\n\r\n"
                                      "Zug.3dm;Resourcen;" +
                                          res +
                                          ";\r\n"
                                          "h\xC3\xA4us;1.3dm;Resourcen/Immobilien;" +
                                          res + "Immobilien/;\r\n");

    // The catalogue fills the links and names the fourth column.
    const auto c = scan("models --format csv --output " + shellQuote(out("c.csv")) +
                        " --catalogue --catalogue-root " +
                        shellQuote((dir / "Katalog").string() + "/") + " --filter zug");
    ASSERT_EQ(c.exitCode, 0) << c.err;
    // Without --language the captions are English. --filter zug matches Zug.3dm despite the case.
    // The link joins the root, given with a trailing '/', to ImgGross/Zug.jpg without doubling the
    // separator.
    EXPECT_EQ(readFile(out("c.csv")), "Model filename (3dm);Resource path;File path;Image link\r\n"
                                      "\r\nZug.3dm;Resourcen;" +
                                          res + ";" + (dir / "Katalog").string() +
                                          "/ImgGross/Zug.jpg\r\n");
}

TEST_F(CliExport, WorkbookReadByOpenpyxl) {
    const auto r = scan("docs --format xlsx --output " + shellQuote(out("d.xlsx")) +
                        " --language FRA --sort name");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, out("d.xlsx") + "\n");
    // The expected lines open with the archive and XML checks and the sheet names. Then comes one
    // line per row, where row 2 is the empty row under the captions.
    const auto read = tallyvane::test::readWorkbookWithPython(dir / "d.xlsx");
    ASSERT_EQ(read.exitCode, 0) << read.out;
    const std::string doku = base() + "/Doku/";
    EXPECT_EQ(splitLines(read.out),
              (std::vector<std::string>{
                  "testzip ok",
                  "xml ok",
                  "SMExport 5.0 (b56)|Sheet2|Sheet3",
                  workbookRowLine({"Nom de fichier du document (pdf)", "Chemin du fichier",
                                   "Lien vers le document"}),
                  workbookRowLine({std::nullopt, std::nullopt, std::nullopt}),
                  workbookRowLine({"Anhang.pdf", doku, doku + "Anhang.pdf"}),
                  workbookRowLine({"Handbuch.pdf", doku, doku + "Handbuch.pdf"}),
              }));
    // The same tab's CSV names the second column differently.
    const auto csv = scan("docs --format csv --output " + shellQuote(out("d.csv")));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The 55 characters are the 51-character caption line plus two CRLF ends. The check therefore
    // covers the captions and the empty second line.
    EXPECT_EQ(readFile(out("d.csv")).substr(0, 55),
              "Document filename (pdf);Resource path;Document link\r\n\r\n");
}

TEST_F(CliExport, AnEmptyResultStillGivesAFile) {
    const auto r = scan("gbs --format xlsx --output " + shellQuote(out("g")));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, out("g.XLSX") + "\n");
    const auto read = tallyvane::test::readWorkbookWithPython(dir / "g.XLSX");
    // Captions only: the empty row 2 has no cells, so openpyxl reports no row for it.
    const auto found = splitLines(read.out);
    // Four lines are the two checks, the sheet names and the caption row, so no data row was
    // written.
    ASSERT_EQ(found.size(), 4u) << read.out;
    EXPECT_EQ(found[3], workbookRowLine({"GBS-filename (GBS)", "File path", "GBS-file link"}));
}

TEST_F(CliExport, AFileThatCannotBeWrittenIsExitCode3) {
    tallyvane::test::writeFile(dir / "afile", "x");
    // A folder part that is a regular file makes the open fail with Not a directory. The run
    // prints nothing on standard output and exits with 3.
    const auto r = scan("models --format csv --output " + shellQuote(out("afile") + "/x.csv"));
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tallyvane-cli: cannot write '" + out("afile") + "/x.csv': Not a directory\n");
}

// A disk that fills up part-way (here: a file size limit of 512 bytes, which the system
// enforces for root as well): exit code 3 with the reason, and the earlier file of the
// name is kept byte for byte, for every format.
TEST_F(CliExport, AWriteThatFailsPartWayKeepsTheEarlierFile) {
    // Forty more models make every result larger than 512 bytes, so the write fails part-way
    // through rather than at its start.
    for (int i = 0; i < 40; ++i) {
        tallyvane::test::writeFile(dir / "KVZ" / "Resourcen" / "Viele" /
                                       ("Modell_mit_langem_Namen_" + std::to_string(i) + ".3dm"),
                                   "");
    }
    const struct {
        const char* format;
        const char* name;
    } cases[] = {{"csv", "m.csv"}, {"xlsx", "m.xlsx"}, {"formatted", "f.xlsx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        TempDir folder;
        const auto target = folder / c.name;
        tallyvane::test::writeFile(target, "the earlier file");
        // An empty registry: the formatted workbook reads the spreadsheet's version there.
        tallyvane::test::writeFile(dir / "empty.reg", "REGEDIT4\n");
        // trap '' XFSZ leaves SIGXFSZ ignored for the program too. A write past ulimit -f 1 (one
        // 512-byte block) then fails with File too large instead of killing the program.
        const auto r = runCli("trap '' XFSZ; ulimit -f 1; TALLYVANE_REGISTRY=" +
                                  shellQuote((dir / "empty.reg").string()),
                              std::string("scan models --format ") + c.format + " --output " +
                                  shellQuote(target.string()) + " --base " + shellQuote(base()));
        EXPECT_EQ(r.exitCode, 3) << r.err;
        EXPECT_EQ(r.out, "");
        if (std::string(c.format) != "formatted") {
            EXPECT_EQ(r.err,
                      "tallyvane-cli: cannot write '" + target.string() + "': File too large\n");
        }
        EXPECT_EQ(readFile(target), "the earlier file");
        // A single entry means no temporary file was left beside the target.
        EXPECT_EQ(entriesIn(folder.path()), 1u);
    }
}

TEST_F(CliExport, UsageErrors) {
    // The cases are csv and xlsx without --output, an unknown format, --output with no --format,
    // and a lower-case language code. Each must fail with exit code 1 and end with the help hint.
    for (const std::string& args : {
             std::string("models --format csv"),
             std::string("models --format xlsx --language GER"),
             "models --format pdf --output " + shellQuote(out("x")),
             "models --output " + shellQuote(out("x")),
             "models --format csv --output " + shellQuote(out("x")) + " --language ger",
         }) {
        const auto r = scan(args);
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_TRUE(r.err.ends_with("\nTry 'tallyvane-cli scan --help'.\n")) << args << r.err;
    }
}
