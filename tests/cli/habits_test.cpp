// tallyvane-cli as scripts and people expect a command-line tool to behave: help and
// version, one-line usage errors, "--", missing inputs, where --output writes.
#include "cli/run.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

using tallyvane::test::entriesIn;
using tallyvane::test::makeTree;
using tallyvane::test::readFile;
using tallyvane::test::runCli;
using tallyvane::test::shellQuote;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

namespace {

// Counts newline characters, so a last line without one is not counted and "" gives 0.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The first field of every line.
std::string firstFields(const std::string& text) {
    std::string fields;
    // Each line must hold a tab: the tab search does not stop at the line's end, and a line
    // without one would take in everything after it. "a.3dm\tResourcen\t...\n" gives "a.3dm\n".
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find('\n', pos);
        fields += text.substr(pos, text.find('\t', pos) - pos) + "\n";
        // A last line without a newline still gets one in the result; empty text gives "".
        pos = end == std::string::npos ? text.size() : end + 1;
    }
    return fields;
}

// An installation KVZ with two models in Resourcen only, and a registry file naming it
// as version 17; commands run in the fixture's folder.
class CliHabits : public ::testing::Test {
protected:
    void SetUp() override {
        // Doku lies beside Resourcen, so a model scan finds a.3dm and b.3dm and a document scan
        // finds c.pdf.
        makeTree(dir.path() / "KVZ", {"Resourcen/a.3dm", "Resourcen/Sub/b.3dm", "Doku/c.pdf"});
        // Uses the REGEDIT4 header, while CliFormatted uses the version 5.00 header; the tests
        // expect both to be read.
        writeFile(dir / "reg.reg", "REGEDIT4\r\n\r\n"
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
                                   "\"Directory\"=\"" +
                                       (dir / "KVZ").string() + "\"\r\n");
    }

    tallyvane::test::CliResult cli(const std::string& args, const std::string& env = "") const {
        // The cd lets cases name the installation as KVZ or ./KVZ; env comes after the fixture's
        // TALLYVANE_REGISTRY, and since the later assignment of the same variable is the one the
        // command sees, a case can replace it.
        return runCli("cd " + shellQuote(dir.path().string()) + " && TALLYVANE_REGISTRY=" +
                          shellQuote((dir / "reg.reg").string()) + " " + env,
                      args);
    }

    TempDir dir;
};

} // namespace

TEST_F(CliHabits, HelpAfterAnyCommandGoesToStandardOutput) {
    const struct {
        const char* args;
        const char* first; // the first line of the usage
    } cases[] = {
        {"--help", "usage: tallyvane-cli <command> [options]"},
        {"-h", "usage: tallyvane-cli <command> [options]"},
        {"versions --help", "usage: tallyvane-cli versions [--format text|json]"},
        {"versions -h", "usage: tallyvane-cli versions [--format text|json]"},
        {"scan --help", "usage: tallyvane-cli scan KIND (--version N | --base DIR) [options]"},
        {"scan models -h", "usage: tallyvane-cli scan KIND (--version N | --base DIR) [options]"},
        // Help comes before the checks of the other arguments.
        {"scan models --base /nonexistent --format csv --help",
         "usage: tallyvane-cli scan KIND (--version N | --base DIR) [options]"},
        {"compare --help", "usage: tallyvane-cli compare KIND A B [options]"},
        {"compare models 15 -h", "usage: tallyvane-cli compare KIND A B [options]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        // Only the first line of standard output is compared, so the rest of each usage text may
        // change freely.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first);
    }
    // After "--" it is a side, not a request for help.
    EXPECT_EQ(cli("compare models 17 -- --help").exitCode, 1);
}

TEST_F(CliHabits, VersionPrintsTheProgramsVersion) {
    for (const char* args : {"--version", "-V"}) {
        const auto r = cli(args);
        EXPECT_EQ(r.exitCode, 0) << args;
        // TALLYVANE_VERSION is spliced into the expected text by literal concatenation, so the
        // check follows the build's version.
        EXPECT_EQ(r.out, "tallyvane-cli " TALLYVANE_VERSION "\n") << args;
        EXPECT_EQ(r.err, "") << args;
    }
    // After scan, --version is still the simulator's version.
    const std::string doku = (dir / "KVZ").string() + "/Doku/";
    // The row holds the name, its folder and the full path, tab-separated; a registered version 17
    // reaching Doku shows --version was read as the simulator's.
    EXPECT_EQ(cli("scan docs --version 17 --no-header").out,
              "c.pdf\t" + doku + "\t" + doku + "c.pdf\n");
}

// Each usage error is exactly two lines: the message, then a hint naming the command's own help,
// or the general help when there is no known command.
TEST_F(CliHabits, AUsageErrorIsOneLineAndWhereHelpIs) {
    const struct {
        std::string args;
        std::string message;
        std::string command;
    } cases[] = {
        {"", "no command given (versions, scan or compare)", ""},
        {"frobnicate", "unknown command 'frobnicate'", ""},
        {"versions extra", "unexpected argument 'extra'", "versions"},
        {"versions --format csv", "--format is text or json here, not 'csv'", "versions"},
        {"versions --quiet", "unknown option '--quiet'", "versions"},
        {"scan models --base KVZ extra", "unexpected argument 'extra'", "scan"},
        {"scan models --base KVZ --language GER",
         "--language goes with --format csv, xlsx or "
         "formatted",
         "scan"},
        {"scan docs --base KVZ --format json --language FRA",
         "--language goes with --format csv, xlsx or formatted", "scan"},
        {"scan models --base KVZ --catalogue-root KVZ", "--catalogue-root goes with --catalogue",
         "scan"},
        {"scan models --base KVZ --format json --no-header",
         "--no-header goes with --format text or csv", "scan"},
        {"scan models --base KVZ --format formatted --output x.xlsx --sheet 'a[1]'",
         "--sheet 'a[1]' is no worksheet name", "scan"},
        {"scan models --base KVZ --format formatted --output x.xlsx --sheet ''",
         "--sheet '' is no worksheet name", "scan"},
        {"scan models --base KVZ -- --filter", "unexpected argument '--filter'", "scan"},
        {"compare models 17 ./KVZ --language GER", "--language goes with", "compare"},
        {"compare models -KVZ/ 17", "unknown option '-KVZ/'", "compare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        const std::string help =
            "Try 'tallyvane-cli " + (c.command.empty() ? "" : c.command + " ") + "--help'.\n";
        EXPECT_TRUE(r.err.starts_with("tallyvane-cli: " + c.message)) << r.err;
        EXPECT_TRUE(r.err.ends_with("\n" + help)) << r.err;
        // Two newlines in all means the message itself fits on one line.
        EXPECT_EQ(lineCount(r.err), 2u) << r.err;
    }
    // Two cases name --output x.xlsx; the rejected sheet names must stop the command before
    // anything is written.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.xlsx"));
}

// Unlike a usage error, a missing input gives one line and no help hint, still with exit code 1.
TEST_F(CliHabits, AMissingInputIsNamedInOneLine) {
    writeFile(dir / "afile", "");
    std::filesystem::create_directory(dir / "afolder");
    // Registers version 16 at KVZ16, a folder that is never made, so the registry file is found
    // but the installation is not.
    writeFile(dir / "gone.reg", "REGEDIT4\r\n\r\n"
                                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 16.00\\KVZR]\r\n"
                                "\"Directory\"=\"" +
                                    (dir / "KVZ16").string() + "\"\r\n");
    const std::string gone = "TALLYVANE_REGISTRY=" + shellQuote((dir / "gone.reg").string());
    const struct {
        std::string args;
        std::string env;
        std::string message;
    } cases[] = {
        {"scan models --base /nonexistent", "", "--base /nonexistent: no such folder"},
        {"scan docs --base afile", "", "--base afile: not a folder"},
        // A control character of a name does not reach the terminal.
        {"scan docs --base \"$(printf 'a\\033[31mb')\"", "",
         "--base \"a\\x1b[31mb\": no such folder"},
        {"compare models 17 ./nonexistent", "", "side B ./nonexistent: no such folder"},
        {"compare docs ./afile 17", "", "side A ./afile: not a folder"},
        {"scan models --base KVZ --catalogue --catalogue-root /nonexistent", "",
         "--catalogue-root /nonexistent: no such folder"},
        {"versions", "TALLYVANE_REGISTRY=/nonexistent",
         "registry file /nonexistent (TALLYVANE_REGISTRY): no such file"},
        {"versions", "TALLYVANE_REGISTRY=afolder",
         "registry file afolder (TALLYVANE_REGISTRY): not a regular file"},
        {"scan models --version 17", "TALLYVANE_REGISTRY=/nonexistent",
         "registry file /nonexistent (TALLYVANE_REGISTRY): no such file"},
        {"scan models --version 16", gone,
         "the installation folder of version 16 " + (dir / "KVZ16").string() + ": no such folder"},
        {"scan docs --base KVZ --format formatted --output f.xlsx --settings afolder", "",
         "--settings afolder: not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args, c.env);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        // The whole of standard error is compared; the control-character case expects the name
        // quoted with ESC shown as \x1b.
        EXPECT_EQ(r.err, "tallyvane-cli: " + c.message + "\n");
    }
}

// A scan of a source folder that does not exist warns once on standard error, before the row
// count, and still exits with 0.
TEST_F(CliHabits, AnInstallationWithoutTheKindsFolderWarnsOnce) {
    const struct {
        const char* args;
        const char* out;
        const char* err;
    } cases[] = {
        {"scan models --base KVZ --source unp", "",
         "tallyvane-cli: warning: no folder KVZ/Resourcen.unp; nothing is listed from it\n0\n"},
        {"scan models --base KVZ --source both", "a.3dm\nb.3dm\n",
         "tallyvane-cli: warning: no folder KVZ/Resourcen.unp; nothing is listed from it\n2\n"},
        {"scan models --base KVZ/Doku", "",
         "tallyvane-cli: warning: no folder KVZ/Doku/Resourcen; nothing is listed from it\n0\n"},
        {"scan models --base KVZ", "a.3dm\nb.3dm\n", "2\n"},
        {"scan docs --base KVZ/Doku", "c.pdf\n", "1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // --no-header keeps the heading line out of standard output, so firstFields sees only
        // rows.
        const auto r = cli(std::string(c.args) + " --no-header");
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(firstFields(r.out), c.out);
        // The count after the warning is what was found: 0 for Resourcen.unp alone, 2 for both,
        // since Resourcen still holds the two models.
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(CliHabits, NoHeaderLeavesOnlyTheRows) {
    EXPECT_EQ(cli("scan models --base KVZ --no-header | wc -l").out, "2\n");
    // With the heading the line count rises from 2 to 3.
    EXPECT_EQ(cli("scan models --base KVZ | wc -l").out, "3\n");
    const auto csv = cli("scan models --base KVZ --format csv --output - --no-header");
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // CSV fields are separated by semicolons and rows end in CRLF; the folder path keeps the
    // relative base KVZ/ as given, and the fourth field is empty.
    EXPECT_EQ(csv.out,
              "a.3dm;Resourcen;KVZ/Resourcen/;\r\nb.3dm;Resourcen/Sub;KVZ/Resourcen/Sub/;\r\n");
    // Version 17 is registered at the fixture's KVZ, so both sides are the same folder and both
    // models appear on both.
    EXPECT_EQ(cli("compare models 17 ./KVZ --only both --no-header | wc -l").out, "2\n");
}

TEST_F(CliHabits, DoubleDashEndsTheOptions) {
    // The renamed folder makes each side look like an option; without "--", -KVZ/ is refused as an
    // unknown option.
    std::filesystem::rename(dir / "KVZ", dir / "-KVZ");
    const auto r = cli("compare models -- -KVZ/ ./-KVZ --only both --no-header");
    // After "--" even "--only" is a third side.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("a third side '--only'"), std::string::npos) << r.err;
    // Options before "--" still count: two sides, both the same folder, give the two models.
    const auto both = cli("compare models --only both --no-header -- -KVZ/ ./-KVZ");
    EXPECT_EQ(both.exitCode, 0) << both.err;
    EXPECT_EQ(lineCount(both.out), 2u) << both.out;
}

TEST_F(CliHabits, OutputNamesAndStandardOutput) {
    std::filesystem::create_directory(dir / "outdir");
    writeFile(dir / "existing", "old");
    const struct {
        const char* format;
        const char* output;
        int exitCode;
        const char* written; // the file that holds the result, "" for none
    } cases[] = {
        {"csv", "report", 0, "report.TXT"},
        {"xlsx", "book", 0, "book.XLSX"},
        {"csv", "report.csv", 0, "report.csv"},
        {"csv", "existing", 0, "existing"}, // a file of that exact name: no extension added
        {"json", "lines", 0, "lines"},
        {"csv", "outdir", 1, ""},
        {"csv", "newdir/", 1, ""},
        {"xlsx", "outdir/", 1, ""},
        {"json", "outdir", 1, ""},
        {"formatted", "report", 1, ""},
        {"formatted", "report.xls", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.output);
        // Each case runs in its own copy of the fixture, so files written by earlier cases do not
        // change the entry counts.
        TempDir run;
        std::filesystem::copy(dir.path(), run.path(), std::filesystem::copy_options::recursive);
        const auto before = entriesIn(run.path());
        // The registry variable is empty, since every case names the installation with --base.
        const auto r = runCli("cd " + shellQuote(run.path().string()) + " && TALLYVANE_REGISTRY=",
                              std::string("scan models --base KVZ --format ") + c.format +
                                  " --output " + c.output);
        // csv and xlsx get .TXT or .XLSX appended to a name without an extension, json gets none,
        // an existing file keeps its exact name, and folders, trailing slashes and non-.xlsx
        // formatted names are refused.
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        if (c.exitCode != 0) {
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(r.err.ends_with("Try 'tallyvane-cli scan --help'.\n")) << r.err;
            // A refused name leaves the copy as it was and outdir empty.
            EXPECT_EQ(entriesIn(run.path()), before);
            EXPECT_EQ(entriesIn(run / "outdir"), 0u);
            continue;
        }
        EXPECT_EQ(r.out, std::string(c.written) + "\n");
        EXPECT_GT(readFile(run / c.written).size(), 10u);
        // Writing to "existing" replaces that file, so the count of entries stays the same; every
        // other case adds one.
        EXPECT_EQ(entriesIn(run.path()), before + (std::string(c.written) == "existing" ? 0 : 1));
    }
}

TEST_F(CliHabits, DashIsStandardOutputForEveryFormat) {
    TempDir temporary;
    // TMPDIR points at a fresh folder so the test can see whether a temporary file is left behind,
    // also after a failed write.
    const std::string env = "TMPDIR=" + shellQuote(temporary.path().string());
    const auto text = cli("scan models --base KVZ --output -", env);
    EXPECT_EQ(text.out, cli("scan models --base KVZ").out);
    const auto json = cli("scan models --base KVZ --format json --output -", env);
    EXPECT_EQ(json.out, cli("scan models --base KVZ --format json").out);
    // The files' bytes are those of the files written by name.
    for (const std::string format : {"csv", "xlsx", "formatted"}) {
        SCOPED_TRACE(format);
        const auto r = cli("scan docs --base KVZ --format " + format + " --output -", env);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // named.xlsx already has an extension, so even the csv run writes it under that exact name
        // and its bytes can be compared with standard output.
        ASSERT_EQ(cli("scan docs --base KVZ --format " + format + " --output named.xlsx").exitCode,
                  0);
        if (format == "csv") {
            EXPECT_EQ(r.out, readFile(dir / "named.xlsx"));
        } else {
            // Only the ZIP signature and size are compared for the workbook formats, not their
            // bytes.
            EXPECT_TRUE(r.out.starts_with("PK\x03\x04")) << "a ZIP package";
            EXPECT_GT(r.out.size(), 1000u);
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "-"));
        EXPECT_EQ(entriesIn(temporary.path()), 0u) << "the temporary file is gone";
    }
    const auto full = cli("scan docs --base KVZ --format xlsx --output - > /dev/full", env);
    // Writing to /dev/full fails with no space; exit code 3 marks a failed write, not a usage
    // error.
    EXPECT_EQ(full.exitCode, 3);
    EXPECT_EQ(full.err,
              "1\ntallyvane-cli: cannot write to standard output: No space left on device\n");
    EXPECT_EQ(entriesIn(temporary.path()), 0u);
}

TEST_F(CliHabits, AWorkbookIsNotWrittenToATerminal) {
    // Standard output on a pseudo-terminal; the exit code and standard error come back.
    const std::string onTerminal =
        "/usr/bin/python3 -c 'import os, pty, subprocess, sys\n"
        "main, terminal = pty.openpty()\n"
        "p = subprocess.run(sys.argv[1:], stdout=terminal, stderr=subprocess.PIPE)\n"
        "sys.stdout.write(p.stderr.decode())\n"
        "sys.exit(p.returncode)' " +
        shellQuote(TALLYVANE_CLI);
    for (const std::string format : {"xlsx", "formatted"}) {
        SCOPED_TRACE(format);
        const auto r = tallyvane::test::runCommand(
            "cd " + shellQuote(dir.path().string()) + " && TALLYVANE_REGISTRY= " + onTerminal +
            " scan docs --base KVZ --format " + format + " --output -");
        // Refused as a usage error, with exit code 1 and the help hint.
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "tallyvane-cli: a workbook is not written to a terminal; redirect "
                         "standard output or give --output FILE\n"
                         "Try 'tallyvane-cli scan --help'.\n");
    }
}

TEST_F(CliHabits, ADeviceIsWrittenAsNamed) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    // /dev/full exists, so the name is taken as it stands and no .TXT is appended; the failed
    // write gives exit code 3 and no help hint.
    const auto r = cli("scan models --base KVZ --format csv --output /dev/full");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "tallyvane-cli: cannot write '/dev/full': No space left on device\n");
    EXPECT_FALSE(std::filesystem::exists("/dev/full.TXT"));
}

// A filter that breaks the query built from it exits with code 2 and passes on the parser's
// message; the quote ends the text inside the query, so the parser stops at the next letter, shown
// upper-cased as the filter is upper-cased.
TEST_F(CliHabits, AFilterTheQueryCannotUseIsNamed) {
    const struct {
        const char* args;
        const char* err;
    } cases[] = {
        {"scan models --base KVZ --filter 'a\"b'",
         "tallyvane-cli: filter \"a\"b\" cannot be used: syntax error at line : 1, Column: 54, "
         "token: B\n"},
        {"scan docs --base KVZ --path-filter 'x\"y'",
         "tallyvane-cli: path filter \"x\"y\" cannot be used: syntax error at line : 1, Column: "
         "54, token: Y\n"},
        {"compare models 17 ./KVZ --filter 'a\"b'",
         "tallyvane-cli: filter \"a\"b\" cannot be used: syntax error at line : 1, Column: 54, "
         "token: B\n"},
        {"scan docs --base KVZ --statement 'SELECT FROM'",
         "tallyvane-cli: syntax error at line : 1, Column: 8, token: FROM\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args);
        // Exit code 2 sets these apart from usage errors (1) and failed writes (3).
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
    // The filter stays a LIKE pattern: "_" stands for any one character.
    EXPECT_EQ(firstFields(cli("scan models --base KVZ --filter '_.3D' --no-header").out),
              "a.3dm\nb.3dm\n");
    // '%B_3' keeps only b.3dm: % matches nothing, B matches b once upper-cased, _ the dot and 3
    // the 3, with "dm" left over; the pattern need not reach the name's end, as '_.3D' above
    // shows.
    EXPECT_EQ(firstFields(cli("scan models --base KVZ --filter '%B_3' --no-header").out),
              "b.3dm\n");
}
