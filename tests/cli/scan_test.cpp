// End-to-end tests of tallyvane-cli scan on fixture installations.
#include "cli/run.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using tallyvane::test::makeTree;
using tallyvane::test::runCli;
using tallyvane::test::shellQuote;
using tallyvane::test::TempDir;

namespace {

// A small installation: models in both sources, a texture and documents.
class CliScan : public ::testing::Test {
protected:
    // The fixture installation: four models in Resourcen, one in Resourcen.unp that only --source
    // both reaches, a texture in Resourcen and one under Sounds, and two documents in Doku.
    void SetUp() override {
        makeTree(dir.path() / "KVZ",
                 {"Resourcen/Zug.3dm", "Resourcen/Immobilien/haus.3dm",
                  "Resourcen/Immobilien/Zaun.3dm", "Resourcen/Gleisobjekte/Gleise/gleis.3dm",
                  "Resourcen.unp/auto.3dm", "Resourcen/Sounds/s.dds", "Resourcen/t.dds",
                  "Doku/Handbuch.pdf", "Doku/Anhang.pdf"});
    }

    // The installation root as text; the tests pass it to --base and build the expected Directory
    // and Link columns from it.
    std::string base() const { return (dir / "KVZ").string(); }

    // TALLYVANE_REGISTRY names a file that does not exist, so no registry is read and each result
    // rests on the arguments, chiefly --base.
    tallyvane::test::CliResult scan(const std::string& args) const {
        return runCli("TALLYVANE_REGISTRY=/nonexistent", "scan " + args);
    }

    // A fresh temporary directory for each test; every fixture tree and extra file is made inside
    // it.
    TempDir dir;
};

} // namespace

// Rows sort by Modelname in byte order, so upper case names come first: Zaun, Zug, then auto,
// gleis, haus. Path is relative to the base, Directory is absolute with a trailing slash, and Link
// stays empty without --catalogue.
TEST_F(CliScan, PrintsTheFieldNamesTheRowsAndTheCount) {
    // --source both adds Resourcen.unp, which brings in auto.3dm and raises the count from four to
    // five.
    const auto r = scan("models --base " + shellQuote(base()) + " --source both");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string res = base() + "/Resourcen/";
    EXPECT_EQ(r.out, "Modelname\tPath\tDirectory\tLink\n"
                     "Zaun.3dm\tResourcen/Immobilien\t" +
                         res +
                         "Immobilien/\t\n"
                         "Zug.3dm\tResourcen\t" +
                         res +
                         "\t\n"
                         "auto.3dm\tResourcen.unp\t" +
                         base() +
                         "/Resourcen.unp/\t\n"
                         "gleis.3dm\tResourcen/Gleisobjekte/Gleise\t" +
                         res +
                         "Gleisobjekte/Gleise/\t\n"
                         "haus.3dm\tResourcen/Immobilien\t" +
                         res + "Immobilien/\t\n");
    // The count goes to standard error so standard output holds only the table; with no filter it
    // is the bare total.
    EXPECT_EQ(r.err, "5\n");
}

// Matching ignores case: filter a keeps Zaun and haus, EIS keeps gleis. A given filter prints
// shown/total even when nothing is left out (2/2 for docs), while a blank filter and a statement
// without WHERE print the bare total.
TEST_F(CliScan, FiltersSortsAndCountsAsTheTabDoes) {
    const std::string b = " --base " + shellQuote(base());
    const struct {
        std::string args;
        std::string names; // first column of the rows, one per line
        std::string count;
    } cases[] = {
        {"models" + b + " --filter a", "Zaun.3dm\nhaus.3dm\n", "2/4\n"},
        {"models" + b + " --category 7 --sort path", "Zaun.3dm\nhaus.3dm\n", "2/4\n"},
        {"models" + b + " --category 2 --filter EIS", "gleis.3dm\n", "1/4\n"},
        {"models" + b + " --filter '  '", "Zaun.3dm\nZug.3dm\ngleis.3dm\nhaus.3dm\n", "4\n"},
        {"models" + b + " --filter x", "", "0/4\n"},
        {"textures" + b, "t.dds\n", "1\n"},
        {"docs" + b + " --sort path --path-filter doku", "Handbuch.pdf\nAnhang.pdf\n", "2/2\n"},
        {"docs" + b + " --filter hand --path-filter DOKU", "Handbuch.pdf\n", "1/2\n"},
        {"gbs" + b, "", "0\n"},
        {"models" + b + " --statement " +
             shellQuote("select * from models where upper(path) like '%IMMO%' order by path"),
         "Zaun.3dm\nhaus.3dm\n", "2/4\n"},
        {"models" + b + " --statement 'SELECT * FROM Models'",
         "Zug.3dm\ngleis.3dm\nhaus.3dm\nZaun.3dm\n", "4\n"},
    };
    for (const auto& c : cases) {
        const auto r = scan(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args << "\n" << r.err;
        std::string names;
        // Starts after the header's line feed and takes each row up to its first tab; with only a
        // header, pos equals the size at once and names stays empty.
        for (std::size_t pos = r.out.find('\n') + 1; pos < r.out.size();) {
            const std::size_t end = r.out.find('\n', pos);
            names += r.out.substr(pos, r.out.find('\t', pos) - pos) + "\n";
            pos = end + 1;
        }
        EXPECT_EQ(names, c.names) << c.args;
        EXPECT_EQ(r.err, c.count) << c.args;
    }
}

// A field holding a tab or line feed is put in double quotes with that byte written as \t or \n;
// the Link column, the full path, is quoted the same way. A backslash alone leaves a field bare.
TEST_F(CliScan, QuotesFieldsWithTabsAndLineFeedsOnly) {
    makeTree(dir.path() / "Odd", {"a\tb.pdf", "back\\slash.pdf", "line\nfeed.pdf"});
    const auto r = scan("docs --base " + shellQuote((dir / "Odd").string()));
    const std::string root = (dir / "Odd").string() + "/";
    EXPECT_EQ(r.out, "Docname\tDirectory\tLink\n"
                     "\"a\\tb.pdf\"\t" +
                         root + "\t\"" + root +
                         "a\\tb.pdf\"\n"
                         "back\\slash.pdf\t" +
                         root + "\t" + root +
                         "back\\slash.pdf\n"
                         "\"line\\nfeed.pdf\"\t" +
                         root + "\t\"" + root + "line\\nfeed.pdf\"\n");
}

// A lone double quote in --filter breaks the built statement: exit code 2, apart from the usage
// errors' 1, and the message repeats the filter and the parser's position.
TEST_F(CliScan, AQuoteInTheFilterIsAQueryError) {
    const auto r = scan("models --base " + shellQuote(base()) + " --filter 'ab\"c'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tallyvane-cli: filter \"ab\"c\" cannot be used: syntax error at line : 1, "
                     "Column: 55, token: C\n");
    // Two quotes in a row are no error: they look for two quotes and find nothing.
    const auto twice = scan("models --base " + shellQuote(base()) + " --filter '\"\"'");
    EXPECT_EQ(twice.exitCode, 0);
    EXPECT_EQ(twice.err, "0/4\n");
    // A statement naming Docs fails with exit 2 as well; the built statements below query Models
    // for every kind.
    EXPECT_EQ(
        scan("docs --base " + shellQuote(base()) + " --statement 'SELECT * FROM Docs'").exitCode,
        2);
}

// --print-statement writes the built query and stops; the last case passes a base that does not
// exist and still succeeds, so no scan runs.
TEST_F(CliScan, PrintsTheBuiltStatementWithoutScanning) {
    // A given --statement prints unchanged; otherwise the filter is upper-cased beyond ASCII,
    // äpfel becoming ÄPFEL, and --sort path orders by Path.
    const struct {
        std::string args;
        std::string statement;
    } cases[] = {
        {"models", "SELECT * FROM Models ORDER BY Modelname"},
        {"textures --filter 'äpfel' --category 1 --sort path",
         "SELECT * FROM Models WHERE upper(Path) LIKE \"%GLEISSTILE%\" and UPPER(Modelname) LIKE "
         "\"%ÄPFEL%\" ORDER BY Path"},
        {"scripts --filter a --path-filter b",
         "SELECT * FROM Models WHERE UPPER(Docname) LIKE \"%A%\"  AND  UPPER(Directory) LIKE "
         "\"%B%\" ORDER BY Docname"},
        {"gbs --statement 'SELECT * FROM Models' --base /nowhere", "SELECT * FROM Models"},
    };
    for (const auto& c : cases) {
        const auto r = scan(c.args + " --print-statement");
        EXPECT_EQ(r.exitCode, 0) << c.args << r.err;
        EXPECT_EQ(r.out, c.statement + "\n");
    }
}

// A base that does not exist gives exit 1, one line naming the folder, and nothing on standard
// output.
TEST_F(CliScan, AMissingBaseDirectoryIsAnError) {
    const auto r = scan("models --base " + shellQuote((dir / "missing").string()) + " --filter a");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tallyvane-cli: --base " + (dir / "missing").string() + ": no such folder\n");
}

// Each case must fail before any output: exit 1, empty standard output, and on standard error a
// message starting with the program name followed by the hint to run scan --help.
TEST_F(CliScan, UsageErrors) {
    const std::string b = " --base " + shellQuote(base());
    for (const std::string& args : {
             std::string(""),
             std::string("planes") + b,
             std::string("models"),
             "models" + b + " --version 17",
             "docs" + b + " --source both",
             "docs" + b + " --category 1",
             "models" + b + " --path-filter x",
             "models" + b + " --category 11",
             "models" + b + " --category x",
             "models" + b + " --source other",
             "models" + b + " --sort size",
             "models" + b + " --frobnicate",
             "models" + b + " --filter",
             "models" + b + " --statement 'SELECT * FROM Models' --filter a",
         }) {
        const auto r = scan(args);
        EXPECT_EQ(r.exitCode, 1) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_TRUE(r.err.starts_with("tallyvane-cli: ")) << args << r.err;
        EXPECT_TRUE(r.err.ends_with("\nTry 'tallyvane-cli scan --help'.\n")) << args << r.err;
        // Two line feeds: one ends the message, one ends the hint, so the message is a single
        // line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << args << r.err;
    }
}

// The registry file maps version 16 to the fixture installation and a settings key to the
// catalogue folder. With --catalogue a model's Link is ImgGross, its path below Resourcen, and its
// name with .jpg; Zaun.3dm has no picture, so its Link stays empty.
TEST_F(CliScan, VersionAndCatalogueComeFromDiscovery) {
    makeTree(dir.path() / "Katalog", {"ImgGross/Zug.jpg", "ImgGross/Immobilien/haus.jpg"});
    tallyvane::test::writeFile(
        dir / "reg.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 16.00\\KVZR]\r\n"
                         "\"Directory\"=\"" +
                             base() +
                             "\"\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n"
                             "\"Data\"=\"" +
                             (dir / "Katalog").string() + "/\"\r\n");
    const std::string env = "TALLYVANE_REGISTRY=" + shellQuote((dir / "reg.reg").string());
    const std::string cat = (dir / "Katalog").string() + "/";

    // --filter u keeps Zaun, Zug and haus; auto.3dm has a u too but lies outside the default
    // source.
    const auto r = runCli(env, "scan models --version 16 --catalogue --filter u");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Modelname\tPath\tDirectory\tLink\n"
                     "Zaun.3dm\tResourcen/Immobilien\t" +
                         base() +
                         "/Resourcen/Immobilien/\t\n"
                         "Zug.3dm\tResourcen\t" +
                         base() + "/Resourcen/\t" + cat +
                         "ImgGross/Zug.jpg\n"
                         "haus.3dm\tResourcen/Immobilien\t" +
                         base() + "/Resourcen/Immobilien/\t" + cat +
                         "ImgGross/Immobilien/haus.jpg\n");
    // Without --catalogue no link is filled; another root can be given.
    const auto off = runCli(env, "scan models --version 16 --filter zug");
    EXPECT_EQ(off.out.substr(off.out.find('\n') + 1),
              "Zug.3dm\tResourcen\t" + base() + "/Resourcen/\t\n");
    // An empty folder as --catalogue-root finds no pictures, so the output equals the one without
    // --catalogue.
    std::filesystem::create_directory(dir / "none");
    const auto other = runCli(env, "scan models --version 16 --filter zug --catalogue "
                                   "--catalogue-root " +
                                       shellQuote((dir / "none").string() + "/"));
    EXPECT_EQ(other.out, off.out);
    // The registry file has no key for version 15, so discovery fails with exit 1.
    EXPECT_EQ(runCli(env, "scan models --version 15").exitCode, 1);
}

// A field is quoted only when it starts with a double quote or holds a control byte, DEL or bytes
// that are not valid UTF-8. Inside quotes tab, line feed and carriage return become \t, \n and \r,
// other such bytes \x with two lower case hex digits, and backslash and quote get a backslash.
TEST_F(CliScan, QuotesAFieldOnlyWhenItMustAsGitDoes) {
    const struct {
        std::string name;   // the file's name
        std::string quoted; // as the text output shows it
    } cases[] = {
        {"plain.pdf", "plain.pdf"},
        {"back\\slash.pdf", "back\\slash.pdf"},
        {"mid\"quote.pdf", "mid\"quote.pdf"},
        {"\xC3\xBCmlaut.pdf", "\xC3\xBCmlaut.pdf"},
        {"\"lead.pdf", "\"\\\"lead.pdf\""},
        {"car\rret.pdf", "\"car\\rret.pdf\""},
        {"esc\x1b[31m.pdf", "\"esc\\x1b[31m.pdf\""},
        {"del\x7f.pdf", "\"del\\x7f.pdf\""},
        {"bad\xff.pdf", "\"bad\\xff.pdf\""},
        {"bell\a\\.pdf", "\"bell\\x07\\\\.pdf\""},
        // Wherever the byte stands: in the first eight bytes, in later ones, in the last few.
        {"0123456\x7f.pdf", "\"0123456\\x7f.pdf\""},
        {"01234567\x1f.pdf", "\"01234567\\x1f.pdf\""},
        {"0123456789abcde\x80.pdf", "\"0123456789abcde\\x80.pdf\""},
        {"0123456789abcdef\x01.pdf", "\"0123456789abcdef\\x01.pdf\""},
        {" !0123456789{|}~.pdf", " !0123456789{|}~.pdf"},
        // After characters beyond ASCII the search goes on.
        {"\xC3\xBC"
         "bersicht_0123456789.pdf",
         "\xC3\xBC"
         "bersicht_0123456789.pdf"},
        {"\xC3\xA4"
         "012345\x1f.pdf",
         "\"\xC3\xA4"
         "012345\\x1f.pdf\""},
        {"\xC3\xA4\xC3.pdf", "\"\xC3\xA4\\xc3.pdf\""},
    };
    const auto odd = dir.path() / "Odd";
    for (const auto& c : cases) {
        tallyvane::test::writeFile(odd / std::filesystem::path(c.name), "");
    }
    // --no-header leaves only rows, so the line and tab counts below equal the rows.
    const auto r = scan("docs --base " + shellQuote(odd.string()) + " --no-header");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const auto& c : cases) {
        // The leading line feed lets the first row match too; the tab and Directory after the name
        // ensure the whole first field matched.
        EXPECT_NE(("\n" + r.out).find("\n" + c.quoted + "\t" + odd.string() + "/\t"),
                  std::string::npos)
            << c.quoted << "\n"
            << r.out;
    }
    // Every row is one line of three fields.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), std::ssize(cases));
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\t'), 2 * std::ssize(cases));
}

// A name that is not valid UTF-8 shows U+FFFD for its bad byte, so both bad names read alike; a
// _bytes field with the raw bytes in base64 keeps them apart. Rows come in byte order, \xfe before
// \xff.
TEST_F(CliScan, JsonKeepsNamesApartThatDifferOnlyInBytesThatAreNotUtf8) {
    const auto odd = dir.path() / "Odd";
    tallyvane::test::makeTree(odd, {"bad\xff.pdf", "bad\xfe.pdf", "good.pdf"});
    const auto r = scan("docs --base " + shellQuote(odd.string()) + " --format json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string first = r.out.substr(0, r.out.find('\n'));
    const std::string second =
        r.out.substr(first.size() + 1, r.out.find('\n', first.size() + 1) - first.size() - 1);
    const std::string third = r.out.substr(first.size() + second.size() + 2);
    // The text is the same, the bytes are not: "bad\xfe.pdf" and "bad\xff.pdf" in base64.
    EXPECT_TRUE(first.starts_with(
        "{\"Docname\":\"bad\xEF\xBF\xBD.pdf\",\"Docname_bytes\":\"YmFk/i5wZGY=\",\"Directory\":"))
        << first;
    EXPECT_TRUE(second.starts_with(
        "{\"Docname\":\"bad\xEF\xBF\xBD.pdf\",\"Docname_bytes\":\"YmFk/y5wZGY=\",\"Directory\":"))
        << second;
    // Link holds the full path with the same bad byte, so it gets its own _bytes field.
    EXPECT_NE(first.find("\"Link_bytes\":"), std::string::npos);
    // Valid UTF-8 gets no bytes.
    EXPECT_EQ(third, "{\"Docname\":\"good.pdf\",\"Directory\":\"" + odd.string() +
                         "/\",\"Link\":\"" + odd.string() + "/good.pdf\"}\n");
}
