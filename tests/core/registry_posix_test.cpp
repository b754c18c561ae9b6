// The registry read from a Wine prefix's own files, as the POSIX build does it.
#include "platform/regfile.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tallyvane::platform;
using tallyvane::test::TempDir;

using tallyvane::test::textAt;

TEST(WineRegistry, ReadsWineFilesAndMapsDrivePathsCaseInsensitively) {
    TempDir prefix;
    // The installation lives in differently-cased folders on drive C:.
    std::filesystem::create_directories(prefix / "drive_c" / "Games" / "kvz17" / "Resourcen");
    std::filesystem::create_directories(prefix / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");

    const std::string system =
        "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n"
        "[Software\\\\Varnel\\\\KVZ 17.00\\\\KVZR] 1700000000\n#time=1d9\n"
        "\"Directory\"=\"C:\\\\GAMES\\\\KVZ17\\\\\"\n"
        "\"Other\"=str(2):\"c:\\\\games\\\\missing\\\\dir\"\n"
        "\"Umlaut\"=\"M\\x00fcller\"\n"
        "[Software\\\\Wow6432Node\\\\Varnel\\\\KVZ 12.00\\\\KVZR] 1700000000\n"
        "\"Directory\"=\"C:\\\\KVZ12\\\\\"\n";
    RegistryData reg;
    const auto map = [&](const std::string& p) { return wineToHostPath(prefix.path(), p); };
    ASSERT_TRUE(reg.addWineFile(system, RootKey::LocalMachine, map));

    const auto expected =
        std::filesystem::weakly_canonical(prefix / "drive_c").string() + "/Games/kvz17/";
    EXPECT_EQ(
        textAt(reg, RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Directory"),
        expected);
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Other"),
              std::filesystem::weakly_canonical(prefix / "drive_c").string() +
                  "/Games/missing/dir");
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Umlaut"),
              "Müller");
    EXPECT_EQ(reg.open(RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 12.00\\KVZR", 0xF013F),
              nullptr)
        << "the 32-bit view is not read";
}

TEST(WineRegistry, LeavesOtherTextsAlone) {
    TempDir prefix;
    EXPECT_EQ(wineToHostPath(prefix.path(), "xx"), "xx");
    EXPECT_EQ(wineToHostPath(prefix.path(), ""), "");
    EXPECT_EQ(wineToHostPath(prefix.path(), "Q:\\nodrive\\"), "Q:\\nodrive\\");
}
