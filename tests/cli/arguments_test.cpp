// The argument rules of every command: after "--" every word is an argument, -h and
// --help anywhere before it show the command's usage, options that have no effect for a
// kind are usage errors, and a word echoed in a message keeps the message on one line.
#include "cli/run.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using tallyvane::test::makeTree;
using tallyvane::test::runCli;
using tallyvane::test::shellQuote;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

namespace {

// An installation KVZ (version 17 in the registry file) with a model and a document.
class CliArguments : public ::testing::Test {
protected:
    // Builds an installation folder KVZ with one model under Resourcen and one PDF under Doku, and
    // a REGEDIT4 registry file that registers version 17 with KVZ as its Directory.
    void SetUp() override {
        makeTree(dir.path() / "KVZ", {"Resourcen/a.3dm", "Doku/c.pdf"});
        writeFile(dir / "reg.reg", "REGEDIT4\r\n\r\n"
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
                                   "\"Directory\"=\"" +
                                       (dir / "KVZ").string() + "\"\r\n");
    }

    // Runs the CLI from inside the temporary folder, so the relative --base KVZ resolves, with
    // TALLYVANE_REGISTRY naming the file written in SetUp, so the side 17 is known; both paths go
    // through shellQuote because the command is a shell line.
    tallyvane::test::CliResult cli(const std::string& args) const {
        return runCli("cd " + shellQuote(dir.path().string()) +
                          " && TALLYVANE_REGISTRY=" + shellQuote((dir / "reg.reg").string()),
                      args);
    }

    TempDir dir;
};

// Counts line feeds; each message here ends with one, so 2 means two lines and no line feed echoed
// from a word.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

// A word after "--" is never an option: for scan and versions it is an unexpected argument, for
// compare it fills or overflows the two sides.
TEST_F(CliArguments, AfterDoubleDashEveryWordIsAnArgument) {
    // Each case gives the arguments and the first line expected on standard error after the
    // "tallyvane-cli: " prefix; a lone 17 after "--" still leaves compare one side short.
    const struct {
        const char* args;
        const char* message; // the first line of standard error
    } cases[] = {
        // scan: its own options, the list options, help and the short ones.
        {"scan models -- --version 17", "unexpected argument '--version'"},
        {"scan models --base KVZ -- --version 17", "unexpected argument '--version'"},
        {"scan docs -- --base KVZ", "unexpected argument '--base'"},
        {"scan models --base KVZ -- --print-statement", "unexpected argument '--print-statement'"},
        {"scan models -- --print-statement", "unexpected argument '--print-statement'"},
        {"scan models --base KVZ -- --source unp", "unexpected argument '--source'"},
        {"scan models --base KVZ -- --statement x", "unexpected argument '--statement'"},
        {"scan models --base KVZ -- --settings s.ini", "unexpected argument '--settings'"},
        {"scan models --base KVZ -- --sheet S", "unexpected argument '--sheet'"},
        {"scan models --base KVZ -- --format json", "unexpected argument '--format'"},
        {"scan models --base KVZ -- --output=x.json", "unexpected argument '--output=x.json'"},
        {"scan models --base KVZ -- --filter a", "unexpected argument '--filter'"},
        {"scan models --base KVZ -- --category 1", "unexpected argument '--category'"},
        {"scan docs --base KVZ -- --path-filter a", "unexpected argument '--path-filter'"},
        {"scan models --base KVZ -- --sort path", "unexpected argument '--sort'"},
        {"scan models --base KVZ -- --catalogue", "unexpected argument '--catalogue'"},
        {"scan models --base KVZ -- --language GER", "unexpected argument '--language'"},
        {"scan models --base KVZ -- --no-header", "unexpected argument '--no-header'"},
        {"scan models --base KVZ -- -q", "unexpected argument '-q'"},
        {"scan models --base KVZ -- --quiet", "unexpected argument '--quiet'"},
        {"scan models --base KVZ -- -h", "unexpected argument '-h'"},
        {"scan models --base KVZ -- --help", "unexpected argument '--help'"},
        {"scan models --base KVZ -- --", "unexpected argument '--'"},
        // compare: after "--" an option is a side.
        {"compare models 17 KVZ/ -- --only", "a third side '--only'"},
        {"compare models 17 -- KVZ/ --source", "a third side '--source'"},
        {"compare models -- 17 KVZ/ --format", "a third side '--format'"},
        {"compare models -- 17",
         "compare needs two sides: a version (15, 17:unp) or a folder each"},
        // versions takes no argument at all.
        {"versions -- --format json", "unexpected argument '--format'"},
        {"versions -- -h", "unexpected argument '-h'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        // find gives npos when standard error has no line feed, and substr then takes the whole
        // text, so the comparison still runs.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), std::string("tallyvane-cli: ") + c.message);
        // Exactly two lines in all, so the rejected word never splits the message.
        EXPECT_EQ(lineCount(r.err), 2u) << r.err;
    }
}

// Help wins over every other error before "--": unknown options, unknown inventories and
// out-of-range values such as --category 99 still print the usage on standard output with exit 0.
TEST_F(CliArguments, HelpAnywhereBeforeDoubleDashShowsTheCommandsUsage) {
    const struct {
        const char* args;
        const char* usage;
    } cases[] = {
        {"scan --version 17 -h", "usage: tallyvane-cli scan "},
        {"scan --help models", "usage: tallyvane-cli scan "},
        {"scan nonsense --base KVZ --help", "usage: tallyvane-cli scan "},
        {"scan models --bogus -h", "usage: tallyvane-cli scan "},
        {"scan models --base KVZ --category 99 -h", "usage: tallyvane-cli scan "},
        {"scan models --base KVZ -h -- x", "usage: tallyvane-cli scan "},
        {"compare --only a -h", "usage: tallyvane-cli compare "},
        {"compare models 17 --bogus --help", "usage: tallyvane-cli compare "},
        {"versions --bogus -h", "usage: tallyvane-cli versions "},
        {"versions --format xml --help", "usage: tallyvane-cli versions "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.out.starts_with(c.usage)) << r.out;
        EXPECT_EQ(r.err, "");
    }
    // The value of an option is a value, whatever it looks like.
    const auto filter = cli("scan models --base KVZ --filter -h");
    // -h was taken as the filter's text, not as help; no fixture model matches it, so only the
    // header line is printed.
    EXPECT_EQ(filter.exitCode, 0) << filter.err;
    EXPECT_EQ(filter.out, "Modelname\tPath\tDirectory\tLink\n");
}

// Options tied to kinds: --catalogue is refused for docs, scripts and gbs and --catalogue-root for
// docs, each with a fixed two-line message, while textures and models accept --catalogue.
TEST_F(CliArguments, OptionsWithoutEffectForTheKindAreUsageErrors) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"scan docs --base KVZ --catalogue", "--catalogue does not apply to docs"},
        {"scan scripts --base KVZ --catalogue", "--catalogue does not apply to scripts"},
        {"scan gbs --base KVZ --catalogue", "--catalogue does not apply to gbs"},
        {"scan docs --base KVZ --catalogue-root KVZ", "--catalogue-root does not apply to docs"},
        {"compare docs 17 KVZ/ --catalogue", "--catalogue does not apply to docs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1);
        // The hint names the command, the first word of args: "scan docs --base KVZ --catalogue"
        // expects "Try 'tallyvane-cli scan --help'."
        EXPECT_EQ(r.err, std::string("tallyvane-cli: ") + c.message + "\nTry 'tallyvane-cli " +
                             std::string(c.args).substr(0, std::string(c.args).find(' ')) +
                             " --help'.\n");
    }
    // Where it has an effect, it is taken.
    EXPECT_EQ(cli("scan textures --base KVZ --catalogue").exitCode, 0);
    EXPECT_EQ(cli("scan models --base KVZ --catalogue").exitCode, 0);
}

// A word carrying a line feed or carriage return is echoed in double quotes with the character
// written as \n or \r, where the plain words of AfterDoubleDashEveryWordIsAnArgument appear in
// single quotes.
TEST_F(CliArguments, AWordEchoedInAMessageKeepsItOnOneLine) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"$'mo\\ndels'", "tallyvane-cli: unknown command \"mo\\ndels\""},
        {"scan $'mo\\ndels' --base KVZ", "tallyvane-cli: unknown inventory \"mo\\ndels\" (models, "
                                         "textures, docs, scripts or gbs)"},
        {"scan models --base KVZ $'--bo\\ngus'", "tallyvane-cli: unknown option \"--bo\\ngus\""},
        {"scan models --base KVZ $'x\\ry'", "tallyvane-cli: unexpected argument \"x\\ry\""},
        {"scan models --base KVZ --sort $'a\\nb'", "tallyvane-cli: --sort is name or path, not "
                                                   "\"a\\nb\""},
        {"scan models --base KVZ --language $'E\\nG'", "tallyvane-cli: --language is ENG, GER or "
                                                       "FRA, not \"E\\nG\""},
        {"compare models 17 KVZ/ $'t\\nhird'", "tallyvane-cli: a third side \"t\\nhird\""},
        {"compare models $'1\\n7' KVZ/", "tallyvane-cli: a side needs a number, not \"1\\n7\""},
        {"versions $'a\\nb'", "tallyvane-cli: unexpected argument \"a\\nb\""},
    };
    for (const auto& c : cases) {
        // bash -c sets $0 to the first word after the script, so exec "$0" runs that word with
        // c.args, whose $'...' words bash has already turned into real control characters.
        SCOPED_TRACE(c.args);
        // bash, for the $'...' words.
        const auto r = runCli("cd " + shellQuote(dir.path().string()) + " && exec bash -c " +
                                  shellQuote("exec \"$0\" " + c.args) + " ",
                              "");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
        EXPECT_EQ(lineCount(r.err), 2u) << r.err;
    }
}

// A filter holding a double quote and a line feed is rejected with exit 2 rather than the usage
// exit 1, on a single line with no hint, the quote echoed as \" and the line feed as \n.
TEST_F(CliArguments, AFilterThatBreaksTheStatementIsNamedOnOneLine) {
    const auto r =
        runCli("cd " + shellQuote(dir.path().string()) + " && exec bash -c " +
                   shellQuote("exec \"$0\" scan models --base KVZ --filter $'a\"\\nb'") + " ",
               "");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.starts_with("tallyvane-cli: filter \"a\\\"\\nb\" cannot be used: ")) << r.err;
    EXPECT_EQ(lineCount(r.err), 1u) << r.err;
}

// An output name with a real line feed is created as given, while the name printed on standard
// output is quoted and escaped as a field is, so it stays one line.
TEST_F(CliArguments, TheNameOfTheWrittenFileIsQuotedAsAField) {
    const auto r = runCli("cd " + shellQuote(dir.path().string()) + " && exec bash -c " +
                              shellQuote("exec \"$0\" scan models --base KVZ --format csv "
                                         "--output $'new\\nline.csv'") +
                              " ",
                          "");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "\"new\\nline.csv\"\n");
    // The file on disk has the real line feed; only the printed name is escaped.
    EXPECT_TRUE(std::filesystem::exists(dir / "new\nline.csv"));
}
