// End-to-end tests of tallyvane-cli on fixture registries and folders.
#include "run.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <string>

using tallyvane::test::runCli;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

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
    const auto r = runCli("TALLYVANE_REGISTRY='" + (dir / "reg.reg").string() + "'", "versions");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "KVZ 12\t/sim/kvz12\nKVZ 15\t/sim/kvz15/\ncatalogue\t/sim/katalog/\n");
}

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
    writeFile(prefix / "user.reg",
              "WINE REGISTRY Version 2\n"
              "[Software\\\\Quelt\\\\KVZ_DeridaDurived\\\\Settings] 1\n\"Data\"=\"xx\"\n");
    const auto r =
        runCli("TALLYVANE_REGISTRY= WINEPREFIX='" + prefix.path().string() + "'", "versions");
    EXPECT_EQ(r.exitCode, 0);
    const auto drive = std::filesystem::weakly_canonical(prefix / "drive_c").string();
    EXPECT_EQ(r.out, "KVZ 17\t" + drive + "/KVZ/Version17/\n");
}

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
