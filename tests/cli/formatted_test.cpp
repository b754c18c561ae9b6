// tallyvane-cli scan --format formatted: the formatted workbook of a scan, read back
// with openpyxl.
#include "cli/run.h"
#include "support/fixture.h"
#include "support/xlsx_reader.h"

#include <gtest/gtest.h>

using tallyvane::test::makeTree;
using tallyvane::test::readXlsx;
using tallyvane::test::runCli;
using tallyvane::test::shellQuote;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

namespace {

// Fixture for the workbook tests: a temporary installation KVZ with two models under Resourcen and
// three PDFs under Doku, plus a registry file naming it as version 17, so a test can reach it
// either by --base or by --version 17.
class CliFormatted : public ::testing::Test {
protected:
    void SetUp() override {
        // Haus.3dm lies one folder deeper than Zug.3dm, so the folder column of a model row can be
        // checked as "Resourcen/Immobilien"; Karte.pdf in Doku/B gives the document list a second
        // folder to sort.
        makeTree(dir.path() / "KVZ", {"Resourcen/Immobilien/Haus.3dm", "Resourcen/Zug.3dm",
                                      "Doku/Handbuch.pdf", "Doku/Anhang.pdf", "Doku/B/Karte.pdf"});
        // The key "KVZ 17.00" is what lets --version 17 find this folder; the base path goes in
        // quoted and the lines end in CRLF.
        writeFile(dir / "reg.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
                                   "\"Directory\"=\"" +
                                       base() + "\"\r\n");
    }

    std::string base() const { return (dir / "KVZ").string(); }
    std::string out(const std::string& name) const { return (dir / name).string(); }

    tallyvane::test::CliResult scan(const std::string& args,
                                    const std::string& registry = "") const {
        // An empty registry argument means the fixture's own file, so a case cannot ask for an
        // empty TALLYVANE_REGISTRY through this helper.
        const std::string reg = registry.empty() ? (dir / "reg.reg").string() : registry;
        return runCli("TALLYVANE_REGISTRY=" + shellQuote(reg), "scan " + args);
    }

    // Owns the temporary folder; every workbook, settings file and extra registry file the tests
    // write lands in it.
    TempDir dir;
};

} // namespace

TEST_F(CliFormatted, DocumentsWithRowColoursFromTheSettingsFile) {
    // RowColor1 gives the first data row's fill and TxtColor2 the second row's text colour; the
    // checks below expect row 8 filled FF00FF00 and row 9 filled white with red text in C9, so the
    // colours alternate from row to row.
    writeFile(dir / "settings.ini", "[User]\r\nUseRowColors=1\r\nUseLinkColor=1\r\n"
                                    "RowColor1=$0000FF00\r\nTxtColor2=clRed\r\n");
    const auto r = scan("docs --base " + shellQuote(base()) + " --sort path --format formatted" +
                        " --output " + shellQuote(out("docs.xlsx")) + " --language GER" +
                        " --settings " + shellQuote(out("settings.ini")));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, out("docs.xlsx") + "\n") << "the rows go into the workbook";
    // Standard error holds the row count: the three PDFs.
    EXPECT_EQ(r.err, "3\n");
    const auto sheet = readXlsx(out("docs.xlsx"));
    // A --base scan without --sheet names the sheet "KVZ", while the --version scan in the next
    // test gets "KVZ 17".
    EXPECT_EQ(sheet.name, "KVZ");
    EXPECT_EQ(sheet.value("A1"), "KVZ-Dokumentationinventar");
    EXPECT_EQ(sheet.value("A3"), "Suchfilter : Keiner");
    EXPECT_EQ(sheet.value("A4"), "Sortierung : Nach Dateipfad");
    EXPECT_EQ(sheet.value("A6"), "Dokumentdateiname (pdf)");
    EXPECT_EQ(sheet.value("D6"), "Dokumentlink");
    const std::string doku = base() + "/Doku/";
    // Sorted by path, the two files in Doku/ take rows 8 and 9 and Doku/B/Karte.pdf comes last, in
    // row 10; column D links to the full path held in column C.
    EXPECT_EQ(sheet.value("B8"), doku);
    EXPECT_EQ(sheet.value("B10"), doku + "B/");
    EXPECT_EQ(sheet.value("C10"), doku + "B/Karte.pdf");
    EXPECT_EQ(sheet.value("D10"), "=HYPERLINK(C10)");
    // One empty row follows the last data row: data end at 10, row 11 is empty, the footer is in
    // 12.
    EXPECT_EQ(sheet.value("A12"), "Erstellt von Tallyvane - The Tallyvane authors 2019-2025");
    EXPECT_EQ(sheet.at("A8").fill, "FF00FF00");
    EXPECT_EQ(sheet.at("D8").fill, "FF00FF00");
    EXPECT_EQ(sheet.at("A9").fill, "FFFFFFFF");
    EXPECT_EQ(sheet.at("C9").fontColor, "FFFF0000");
    EXPECT_EQ(sheet.at("A8").fontColor, "FF000000");
}

// The model sheet has one more title line than the document sheet, for the category filter, so its
// data start one row lower, at 9, and its footer is at 11.
TEST_F(CliFormatted, ModelsOfAVersionWithFilterAndSheetName) {
    const struct {
        std::string extra;
        std::string sheet;
    } cases[] = {{"", "KVZ 17"}, {" --sheet 'Meine Modelle'", "Meine Modelle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const auto r = scan("models --version 17 --filter haus --format formatted --output " +
                            shellQuote(out("m.XLSX")) + c.extra);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Only Haus.3dm of the two models matches "haus"; the filter shows up upper-cased as HAUS
        // in row 3.
        EXPECT_EQ(r.err, "1/2\n");
        const auto sheet = readXlsx(out("m.XLSX"));
        EXPECT_EQ(sheet.name, c.sheet);
        EXPECT_EQ(sheet.value("A1"), "KVZ Model Inventory");
        EXPECT_EQ(sheet.value("A3"), "Search filter : HAUS");
        EXPECT_EQ(sheet.value("A4"), "Category filter : All categories");
        EXPECT_EQ(sheet.value("A5"), "Sort order : On model name");
        EXPECT_EQ(sheet.value("A9"), "Haus.3dm");
        EXPECT_EQ(sheet.value("B9"), "Resourcen/Immobilien");
        EXPECT_EQ(sheet.value("A10"), "");
        EXPECT_EQ(sheet.value("A11"), "Created by Tallyvane - The Tallyvane authors 2019-2025");
        // Without --settings the data row carries no fill colour.
        EXPECT_EQ(sheet.at("A9").fill, "-") << "no row colours without a settings file";
    }
}

TEST_F(CliFormatted, ANameNotEndingInXlsxIsRefusedBeforeTheScan) {
    // The cases are a wrong extension, no extension, and .xlsx that is not at the very end.
    for (const std::string name : {"docs.xls", "report", "docs.xlsx.bak"}) {
        SCOPED_TRACE(name);
        // A missing base shows that nothing was scanned: the name is refused first.
        const auto r = scan("docs --base " + shellQuote(out("missing")) +
                            " --format formatted --output " + shellQuote(out(name)));
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        // The exact message, rather than one about the missing base, proves the name was checked
        // before the scan began.
        EXPECT_EQ(r.err,
                  "tallyvane-cli: the formatted workbook's --output must end in .xlsx, not '" +
                      out(name) + "'\nTry 'tallyvane-cli scan --help'.\n");
        EXPECT_FALSE(std::filesystem::exists(out(name)));
    }
}

TEST_F(CliFormatted, UsageAndExportErrors) {
    const std::string docs = "docs --base " + shellQuote(base());
    const std::string formatted =
        docs + " --format formatted --output " + shellQuote(out("o.xlsx"));
    // A registry file holding a single key and no installation; as TALLYVANE_REGISTRY it lets
    // every usage check pass and makes the export itself fail with exit code 3 and a message
    // mentioning .xlsx.
    writeFile(dir / "office11.reg",
              "Windows Registry Editor Version 5.00\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Excel]\r\n");
    const struct {
        std::string args;
        std::string registry;
        int exitCode;
        std::string message;
    } cases[] = {
        {docs + " --format pdf --output x.pdf", "", 1,
         "--format is text, csv, xlsx, json or formatted"},
        {docs + " --format formatted", "", 1, "need --output FILE"},
        {docs + " --format csv --output x.csv --sheet S", "", 1, "go with --format formatted"},
        {formatted + " --language SPA", "", 1, "--language is ENG, GER or FRA"},
        {formatted + " --settings " + shellQuote(out("none.ini")), "", 1, "no such file"},
        {formatted + " --sheet 'KVZ:17'", "", 1, "worksheet name"},
        {formatted, out("office11.reg"), 3, ".xlsx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = scan(c.args, c.registry);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Every case shares the fixture's folder, so a workbook left by one case would also fail
        // every later case.
        EXPECT_FALSE(std::filesystem::exists(out("o.xlsx")));
    }
}
