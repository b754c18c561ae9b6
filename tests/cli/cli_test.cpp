// End-to-end tests of tallyvane-cli on fixture registries and folders.
#include "cli/run.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <string>

using tallyvane::test::runCli;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

// Versions come out sorted by number, 12 before 15 though the file lists 15 first, each folder
// exactly as registered with its trailing slash kept, and the catalogue from the HKEY_CURRENT_USER
// key comes last.
TEST(CliVersions, ListsVersionsThenTheCatalogue) {
    TempDir dir;
    writeFile(dir / "reg.reg",
              "Windows Registry Editor Version 5.00\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 15.00\\KVZR]\r\n"
              "\"Directory\"=\"/sim/kvz15/\"\r\n"
              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 12.00\\KVZR]\r\n"
              "\"Directory\"=\"/sim/kvz12\"\r\n"
              "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n"
              "\"Data\"=\"/sim/katalog/\"\r\n");
    // TALLYVANE_REGISTRY names the registry file to read instead of a Wine prefix.
    const auto r = runCli("TALLYVANE_REGISTRY='" + (dir / "reg.reg").string() + "'", "versions");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "KVZ 12\t/sim/kvz12\nKVZ 15\t/sim/kvz15/\ncatalogue\t/sim/katalog/\n");
}

// An empty TALLYVANE_REGISTRY leaves the Wine prefix as the place to look; finding nothing there
// still exits 0 and only reports the prefix on standard error.
TEST(CliVersions, NothingInstalledIsNotAnError) {
    TempDir dir;
    // An empty Wine prefix and no registry file: nothing is installed.
    const auto r =
        runCli("TALLYVANE_REGISTRY= WINEPREFIX='" + dir.path().string() + "'", "versions");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "tallyvane-cli: no simulator version is installed; looked in the Wine prefix " +
                  dir.path().string() + "\n");
}

TEST(CliVersions, ReadsAWinePrefix) {
    TempDir prefix;
    std::filesystem::create_directories(prefix / "drive_c" / "KVZ" / "Version17");
    std::filesystem::create_directories(prefix / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    writeFile(prefix / "system.reg",
              "WINE REGISTRY Version 2\n[Software\\\\Varnel\\\\KVZ 17.00\\\\KVZR] 1\n"
              "\"Directory\"=\"C:\\\\kvz\\\\VERSION17\\\\\"\n");
    // The catalogue value "xx" in user.reg yields no line in the expected output.
    writeFile(prefix / "user.reg",
              "WINE REGISTRY Version 2\n"
              "[Software\\\\Quelt\\\\KVZ_DeridaDurived\\\\Settings] 1\n\"Data\"=\"xx\"\n");
    const auto r =
        runCli("TALLYVANE_REGISTRY= WINEPREFIX='" + prefix.path().string() + "'", "versions");
    EXPECT_EQ(r.exitCode, 0);
    // weakly_canonical resolves links in the temporary path, so the expected folder is the fully
    // resolved one the CLI prints.
    const auto drive = std::filesystem::weakly_canonical(prefix / "drive_c").string();
    EXPECT_EQ(r.out, "KVZ 17\t" + drive + "/KVZ/Version17/\n");
}

// No arguments, an unknown command and a stray argument to versions are all usage errors with exit
// 1; --help alone succeeds.
TEST(CliUsage, UnknownCommandsAndArgumentsAreUsageErrors) {
    EXPECT_EQ(runCli("", "").exitCode, 1);
    EXPECT_EQ(runCli("", "frobnicate").exitCode, 1);
    EXPECT_EQ(runCli("", "versions extra").exitCode, 1);
    EXPECT_EQ(runCli("", "--help").exitCode, 0);
}

TEST(CliVersions, QuotesFoldersAsScanDoes) {
    // A registry value holding a line feed, a tab and a backslash must not forge a line.
    TempDir prefix;
    writeFile(prefix / "system.reg", "WINE REGISTRY Version 2\n"
                                     "[Software\\\\Varnel\\\\KVZ 17.00\\\\KVZR] 1\n"
                                     "\"Directory\"=\"/sim/a\\nKVZ 99\\t/x\\\\y\"\n");
    const auto r =
        runCli("TALLYVANE_REGISTRY= WINEPREFIX='" + prefix.path().string() + "'", "versions");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "KVZ 17\t\"/sim/a\\nKVZ 99\\t/x\\\\y\"\n");
}

TEST(CliUsage, AnEmptyOutputNameIsAUsageError) {
    TempDir dir;
    tallyvane::test::makeTree(dir / "KVZ", {"Resourcen/a.3dm"});
    // Every file format refuses an empty name with exit 1 and a message naming the problem.
    for (const std::string format : {"csv", "xlsx", "json", "formatted"}) {
        SCOPED_TRACE(format);
        const auto r = runCli("cd '" + dir.path().string() + "' && TALLYVANE_REGISTRY=",
                              "scan models --base KVZ --format " + format + " --output ''");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("--output needs a file name"), std::string::npos) << r.err;
    }
    // Nothing was written into the current folder (such as a hidden ".TXT").
    EXPECT_EQ(tallyvane::test::entriesIn(dir.path()), 1u);
}

// A Windows folder is printed with the single backslashes that the doubled ones in the .reg file
// stand for, and 16 sorts before 17 though registered after it.
TEST(CliVersions, WindowsPathsKeepSingleBackslashes) {
    TempDir dir;
    writeFile(dir / "reg.reg", "Windows Registry Editor Version 5.00\r\n\r\n"
                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
                               "\"Directory\"=\"Z:\\\\work\\\\demo\\\\KVZ17\\\\\"\r\n"
                               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 16.00\\KVZR]\r\n"
                               "\"Directory\"=\"\\\"C:\\\\KVZ16\"\r\n");
    const auto r = runCli("TALLYVANE_REGISTRY='" + (dir / "reg.reg").string() + "'", "versions");
    EXPECT_EQ(r.exitCode, 0);
    // A folder that starts with a double quote is quoted, its backslashes escaped.
    EXPECT_EQ(r.out, "KVZ 16\t\"\\\"C:\\\\KVZ16\"\nKVZ 17\tZ:\\work\\demo\\KVZ17\\\n");
}

// JSON Lines give one object per entry with version, folder, source and location; the catalogue's
// version is null.
TEST(CliVersions, JsonNamesTheVersionItsFolderAndWhereItWasFound) {
    TempDir dir;
    const auto reg = (dir / "reg.reg").string();
    writeFile(reg, "REGEDIT4\r\n\r\n"
                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 15.00\\KVZR]\r\n"
                   "\"Directory\"=\"/sim/kvz15\"\r\n"
                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
                   "\"Directory\"=\"/sim/b\xff\"\r\n"
                   "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n"
                   "\"Data\"=\"/sim/katalog/\"\r\n");
    TempDir prefix;
    tallyvane::test::makeTree(prefix.path(), {"drive_c/KVZ/"});
    std::filesystem::create_directories(prefix / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    writeFile(prefix / "system.reg", "WINE REGISTRY Version 2\n"
                                     "[Software\\\\Varnel\\\\KVZ 13.00\\\\KVZR] 1\n"
                                     "\"Directory\"=\"C:\\\\KVZ\"\n");
    const std::string drive = std::filesystem::weakly_canonical(prefix / "drive_c").string();
    // A folder byte that is not UTF-8 (0xff) becomes U+FFFD in folder, and folder_bytes adds the
    // raw bytes in base64.
    const struct {
        std::string env;
        std::string out;
    } cases[] = {
        {"TALLYVANE_REGISTRY='" + reg + "'",
         "{\"version\":15,\"folder\":\"/sim/kvz15\",\"source\":\"registry file\",\"location\":\"" +
             reg + "\"}\n" + "{\"version\":17,\"folder\":\"/sim/b\xEF\xBF\xBD\",\"folder_bytes\":" +
             "\"L3NpbS9i/w==\",\"source\":\"registry file\",\"location\":\"" + reg + "\"}\n" +
             // The catalogue, as the text form lists it.
             "{\"catalogue\":true,\"version\":null,\"folder\":\"/sim/katalog/\",\"source\":" +
             "\"registry file\",\"location\":\"" + reg + "\"}\n"},
        {"TALLYVANE_REGISTRY= WINEPREFIX='" + prefix.path().string() + "'",
         "{\"version\":13,\"folder\":\"" + drive + "/KVZ\",\"source\":\"Wine prefix\"," +
             "\"location\":\"" + prefix.path().string() + "\"}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        // The check after this pipes the output to Python and counts lines whose version is an
        // integer: 2 for the registry file, since the catalogue's null does not count, and 1 for
        // the Wine prefix.
        const auto r = runCli(c.env, "versions --format json");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        // The number is one --version takes.
        EXPECT_EQ(runCli(c.env, "versions --format=json | /usr/bin/python3 -c 'import json, sys; "
                                "print(sum(isinstance(json.loads(l)[\"version\"], int) for l in "
                                "sys.stdin))'")
                      .out,
                  c.env.starts_with("TALLYVANE_REGISTRY='") ? "2\n" : "1\n");
    }
}

// Whether text or JSON is asked for, finding nothing exits 0 with empty standard output and one
// line naming the registry file or Wine prefix searched.
TEST(CliVersions, NothingFoundSaysWhereItLooked) {
    TempDir dir;
    // A file holding only the REGEDIT4 header, so no key is registered.
    writeFile(dir / "empty.reg", "REGEDIT4\r\n");
    const struct {
        std::string env;
        std::string err;
    } cases[] = {
        {"TALLYVANE_REGISTRY='" + (dir / "empty.reg").string() + "'",
         "looked in the registry file " + (dir / "empty.reg").string()},
        {"TALLYVANE_REGISTRY= WINEPREFIX='" + dir.path().string() + "'",
         "looked in the Wine prefix " + dir.path().string()},
    };
    for (const auto& c : cases) {
        for (const char* format : {"text", "json"}) {
            SCOPED_TRACE(c.env + format);
            const auto r = runCli(c.env, std::string("versions --format ") + format);
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "tallyvane-cli: no simulator version is installed; " + c.err + "\n");
        }
    }
}
