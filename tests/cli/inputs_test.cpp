// What tallyvane-cli reads that may not be what it seems: folders an ordinary user cannot
// read, a registry file that is none, a catalogue folder with or without its separator,
// paths longer than a field, and pipes or devices as --output.
#include "cli/run.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

using tallyvane::test::giveToOrdinaryUser;
using tallyvane::test::makeTree;
using tallyvane::test::readFile;
using tallyvane::test::runCli;
using tallyvane::test::runCliAsOrdinaryUser;
using tallyvane::test::shellQuote;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

namespace {

// Two installations with the same three models, KVZ and Other, owned by the ordinary user
// the unreadable-folder runs take.
class CliInputs : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"KVZ", "Other"}) {
            makeTree(dir.path() / name, {"Resourcen/A/a.3dm", "Resourcen/B/b1.3dm",
                                         "Resourcen/B/b2.3dm", "Doku/c.pdf"});
        }
        giveToOrdinaryUser(dir / "KVZ", dir.path());
        giveToOrdinaryUser(dir / "Other", dir.path());
    }

    void TearDown() override {
        // Left readable, so that the folder can be removed by whoever runs the tests.
        for (const auto& [folder, mode] : closed_) {
            std::filesystem::permissions(folder, mode);
        }
    }

    // Takes every permission from a folder until the test ends.
    void close(const std::filesystem::path& folder) {
        closed_.emplace_back(folder, std::filesystem::status(folder).permissions());
        std::filesystem::permissions(folder, std::filesystem::perms::none);
    }

    std::string path(const char* name) const { return (dir / name).string(); }

    tallyvane::test::CliResult cli(const std::string& args, const std::string& env = "") const {
        return runCliAsOrdinaryUser(
            "cd " + shellQuote(dir.path().string()) + " && TALLYVANE_REGISTRY= " + env, args);
    }

    TempDir dir;
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> closed_;
};

} // namespace

TEST_F(CliInputs, AFolderThatCannotBeReadIsNamedAndTheExitCodeIsOne) {
    const std::string header = "Modelname\tPath\tDirectory\tLink\n";
    const struct {
        const char* closed; // below the fixture's folder
        std::string args;
        std::string out;
        std::string err;
    } cases[] = {
        // The rows that could be read are written; the folder is named once.
        {"KVZ/Resourcen/B", "scan models --base " + path("KVZ"),
         header + "a.3dm\tResourcen/A\t" + path("KVZ") + "/Resourcen/A/\t\n",
         "tallyvane-cli: cannot read folder '" + path("KVZ") +
             "/Resourcen/B': Permission denied\n1\n"},
        // The root that is there but cannot be read is said as such, not as missing.
        {"KVZ/Resourcen", "scan models --base " + path("KVZ"), header,
         "tallyvane-cli: cannot read folder '" + path("KVZ") +
             "/Resourcen': Permission denied\n0\n"},
        {"KVZ", "scan docs --base " + path("KVZ"), "Docname\tDirectory\tLink\n",
         "tallyvane-cli: cannot read folder '" + path("KVZ") + "': Permission denied\n0\n"},
        // Models that could not be read are not said to be missing from A without a word.
        {"KVZ/Resourcen/B",
         "compare models " + path("KVZ") + " " + path("Other") + " --only b --no-header",
         "B\tb1.3dm\tResourcen/B\t" + path("Other") + "/Resourcen/B/\t\n" +
             "B\tb2.3dm\tResourcen/B\t" + path("Other") + "/Resourcen/B/\t\n",
         "tallyvane-cli: cannot read folder '" + path("KVZ") +
             "/Resourcen/B': Permission denied\nonly in A: 0, only in B: 2, in both: 1\n"},
        {"KVZ/Resourcen/B", "scan models --base " + path("KVZ") + " --format json --output -",
         "{\"Modelname\":\"a.3dm\",\"Path\":\"Resourcen/A\",\"Directory\":\"" + path("KVZ") +
             "/Resourcen/A/\",\"Link\":\"\"}\n",
         "tallyvane-cli: cannot read folder '" + path("KVZ") +
             "/Resourcen/B': Permission denied\n1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        close(dir / c.closed);
        const auto r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        TearDown();
        closed_.clear();
    }
    // With every folder readable, nothing is said and the exit code is 0.
    const auto r = cli("scan models --base " + path("KVZ"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "3\n");
}

TEST_F(CliInputs, ABaseBehindAFolderThatCannotBeReadIsNotCalledMissing) {
    close(dir / "KVZ");
    const auto r = cli("scan models --base KVZ/Resourcen/A");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "tallyvane-cli: --base KVZ/Resourcen/A: Permission denied\n");
}

TEST_F(CliInputs, ARegistryFileThatIsNoneIsAnError) {
    std::string noise(4096, '\0');
    unsigned state = 12345;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    writeFile(dir / "noise.reg", noise);
    writeFile(dir / "empty.reg", "");
    writeFile(dir / "closed.reg", "REGEDIT4\r\n");
    giveToOrdinaryUser(dir / "closed.reg", dir.path());
    std::filesystem::permissions(dir / "closed.reg", std::filesystem::perms::none);
    const std::string notARegistry = " is not read: it is not a registry file (its first line is "
                                     "neither REGEDIT4 nor Windows Registry Editor Version 5.00) "
                                     "(TALLYVANE_REGISTRY)\n";
    const struct {
        const char* file;
        std::string err;
    } cases[] = {
        {"noise.reg", "tallyvane-cli: registry file " + path("noise.reg") + notARegistry},
        {"empty.reg", "tallyvane-cli: registry file " + path("empty.reg") + notARegistry},
        {"closed.reg", "tallyvane-cli: registry file " + path("closed.reg") +
                           " is not read: Permission denied (TALLYVANE_REGISTRY)\n"},
    };
    for (const auto& c : cases) {
        for (const char* args : {"versions", "versions --format json", "scan models --version 15",
                                 "compare models 15 17"}) {
            SCOPED_TRACE(std::string(c.file) + ": " + args);
            const auto r = cli(args, "TALLYVANE_REGISTRY=" + shellQuote(path(c.file)));
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, c.err);
        }
    }
}

TEST_F(CliInputs, AnUnterminatedValueIsNoInstallationFolder) {
    writeFile(dir / "cut.reg", "REGEDIT4\r\n\r\n"
                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
                               "\"Directory\"=\"" +
                                   path("KVZ") + "\r\n");
    const std::string env = "TALLYVANE_REGISTRY=" + shellQuote(path("cut.reg"));
    const auto r = cli("scan models --version 17", env);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "tallyvane-cli: version 17 has no installation folder in the registry\n");
}

TEST_F(CliInputs, TheCatalogueRootWorksWithAndWithoutItsSeparator) {
    writeFile(dir / "Katalog" / "ImgGross" / "A" / "a.jpg", "jpg");
    giveToOrdinaryUser(dir / "Katalog", dir.path());
    for (const std::string& root : {path("Katalog"), path("Katalog") + "/"}) {
        SCOPED_TRACE(root);
        const auto r = cli("scan models --base " + path("KVZ") +
                           " --filter a. --catalogue --catalogue-root " + shellQuote(root));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "Modelname\tPath\tDirectory\tLink\na.3dm\tResourcen/A\t" + path("KVZ") +
                             "/Resourcen/A/\t" + path("Katalog") + "/ImgGross/A/a.jpg\n");
    }
}

TEST_F(CliInputs, RowsWithAFieldCutAtFiveHundredCharactersAreCounted) {
    // Two models and a document in a folder whose path is longer than a field.
    std::string deep;
    for (int i = 0; i < 5; ++i) {
        deep += std::string(110, static_cast<char>('p' + i)) + "/";
    }
    makeTree(dir / "Deep", {"Resourcen/" + deep + "x.3dm", "Resourcen/" + deep + "y.3dm",
                            "Resourcen/short.3dm", deep + "d.pdf"});
    const struct {
        const char* args;
        const char* warning;
    } cases[] = {
        {"scan models --base Deep", "2 rows have"},
        {"scan models --base Deep --format json --output -", "2 rows have"},
        {"scan docs --base Deep", "1 row has"},
        {"compare models Deep/ KVZ/", "2 rows have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r =
            runCli("cd " + shellQuote(dir.path().string()) + " && TALLYVANE_REGISTRY=", c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find(std::string("tallyvane-cli: warning: ") + c.warning +
                             " a field cut to its first 500 characters (a path, folder or link "
                             "longer than that)\n"),
                  std::string::npos)
            << r.err;
    }
    // The fields keep the width of the lists.
    const auto r = runCli("cd " + shellQuote(dir.path().string()) + " && TALLYVANE_REGISTRY=",
                          "scan models --base Deep --filter x --no-header");
    const std::string row = r.out.substr(0, r.out.find('\n'));
    const std::string directory = row.substr(row.find('\t', row.find('\t') + 1) + 1);
    EXPECT_EQ(directory.substr(0, directory.find('\t')).size(), 500u);
    // Nothing is said where nothing was cut.
    EXPECT_EQ(runCli("cd " + shellQuote(dir.path().string()) + " && TALLYVANE_REGISTRY=",
                     "scan models --base KVZ")
                  .err,
              "3\n");
}

// A FIFO, a pipe and a device as --output are written in order in every format; standard
// output then gets no name (it may be that very pipe).
TEST_F(CliInputs, APipeOrDeviceAsOutputIsWrittenInOrder) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    // The formatted workbook wants a name ending in .xlsx: a link to the FIFO.
    std::filesystem::create_symlink("fifo", dir / "fifo.xlsx");
    const std::string cli = shellQuote(TALLYVANE_CLI);
    const std::string inFolder = "cd " + shellQuote(dir.path().string()) + " && ";
    const struct {
        const char* format;
        const char* output;
        const char* start; // what the bytes that arrive start with
    } cases[] = {
        {"csv", "fifo", "Modelldateiname (3dm);"},
        {"xlsx", "fifo", "PK\x03\x04"},
        {"json", "fifo", "{\"Modelname\":\"a.3dm\""},
        {"formatted", "fifo.xlsx", "PK\x03\x04"},
        {"csv", "/dev/stdout", "Modelldateiname (3dm);"},
        {"xlsx", "/dev/stdout", "PK\x03\x04"},
        {"json", "/dev/stdout", "{\"Modelname\":\"a.3dm\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.output);
        std::filesystem::remove(dir / "arrived");
        const std::string run = "TALLYVANE_REGISTRY= " + cli + " scan models --base KVZ --format " +
                                c.format + " --output " + c.output +
                                (std::string(c.format) == "json" ? "" : " --language GER");
        const bool toFifo = std::string(c.output) != "/dev/stdout";
        // A reader on the FIFO, or a pipe to cat; the program's exit code and messages
        // in files.
        const auto result = tallyvane::test::runCommand(
            inFolder +
            // The shell holds the FIFO open on descriptor 3 until the program has ended,
            // so that neither side waits for the other forever when the program fails.
            (toFifo ? "{ exec 3<>fifo; cat fifo >arrived 3>&- & " + run +
                          " 3>&- >out 2>err; echo $? >status; exec 3>&-; wait; }"
                    : "bash -c " + shellQuote(run + " 2>err | cat >arrived; echo "
                                                    "${PIPESTATUS[0]} >status; : >out")));
        ASSERT_EQ(result.exitCode, 0);
        EXPECT_EQ(readFile(dir / "status"), "0\n") << readFile(dir / "err");
        EXPECT_EQ(readFile(dir / "out"), "");
        EXPECT_EQ(readFile(dir / "err"), "3\n");
        const std::string arrived = readFile(dir / "arrived");
        EXPECT_TRUE(arrived.starts_with(c.start)) << arrived.substr(0, 40);
        if (std::string(c.format) == "csv" && !toFifo) {
            // The same bytes as to standard output.
            const auto dash =
                runCli(inFolder + "TALLYVANE_REGISTRY=",
                       "scan models --base KVZ --language GER --format csv --output -");
            EXPECT_EQ(arrived, dash.out);
        }
    }
}
