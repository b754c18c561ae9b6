// Replacing files where POSIX systems differ: a failing file layer, permissions, links
// and devices.
#include "core/platform/replacefile.h"

#include "support/fixture.h"
#include "support/fixture_user.h"
#include "support/sizelimit_posix.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using namespace tallyvane;
using test::readFile;
using test::TempDir;
using test::writeFile;

// A limit of 4096 bytes against 20000 new bytes makes the write fail after part of the temporary
// file is already written, and the old contents of over 6000 bytes must still read back unchanged.
TEST(ReplacementFile, AWriteThatFailsPartWayKeepsTheOldFileWhole) {
    TempDir dir;
    const auto target = dir / "settings.ini";
    const std::string before = "[User]\r\n" + std::string(6000, 'k') + "\r\n";
    writeFile(target, before);
    std::string reason;
    {
        // The limit object lives only inside this block, so the reads and checks below run without
        // it.
        const test::FileSizeLimit full(4096);
        EXPECT_FALSE(platform::replaceFileContents(target, std::string(20000, 'n'), &reason));
    }
    // "File too large" is the system's text for a write past the file size limit, and it comes
    // back as the reason.
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(readFile(target), before);
    // One entry left in the folder means the part-written temporary file was removed.
    EXPECT_EQ(tallyvane::test::entriesIn(dir.path()), 1u);
}

// The replacement is a new file, yet it must end with the target's owner read, owner write and
// group read bits, not with the bits a new file would get by default.
TEST(ReplacementFile, TheNewFileKeepsTheOldOnesPermissions) {
    TempDir dir;
    const auto target = dir / "private.ini";
    writeFile(target, "old");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
    ASSERT_TRUE(platform::replaceFileContents(target, "new"));
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

// The link is relative to its own folder, so it leads to real/list.csv. The new bytes must land
// there, and the link must stay a link rather than be renamed over.
TEST(ReplacementFile, ALinkStaysAndTheFileItLeadsToIsReplaced) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    writeFile(dir / "real" / "list.csv", "old");
    std::filesystem::create_symlink("real/list.csv", dir / "link.csv");
    ASSERT_TRUE(platform::replaceFileContents(dir / "link.csv", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.csv"));
    EXPECT_EQ(readFile(dir / "real" / "list.csv"), "new");
}

// A device cannot be replaced: it is written directly, and its errors are reported.
TEST(ReplacementFile, DevicesAreWrittenDirectly) {
    std::string reason;
    // /dev/null takes any bytes. /dev/full fails every write with ENOSPC, and that error's text
    // must come back as the reason.
    EXPECT_TRUE(platform::replaceFileContents("/dev/null", "bytes", &reason)) << reason;
    EXPECT_FALSE(platform::replaceFileContents("/dev/full", "bytes", &reason));
    EXPECT_EQ(reason, "No space left on device");
    // Through a link, as /dev/stdout is one.
    test::TempDir dir;
    // Through a link the device is still written directly, and the link itself stays.
    std::filesystem::create_symlink("/dev/null", dir / "out");
    EXPECT_TRUE(platform::replaceFileContents(dir / "out", "bytes", &reason)) << reason;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "out"));
}

TEST(ReplacementFile, AReadOnlyFileOrFolderIsRefused) {
    // The refusals below rest on permission bits, which the superuser is not held to.
    TALLYVANE_RUN_AS_ORDINARY_USER();
    TempDir dir;
    writeFile(dir / "ro.csv", "kept");
    // With owner read only, the file cannot be opened for writing.
    std::filesystem::permissions(dir / "ro.csv", std::filesystem::perms::owner_read);
    std::string reason;
    EXPECT_FALSE(platform::replaceFileContents(dir / "ro.csv", "new", &reason));
    EXPECT_EQ(reason, "Permission denied");
    EXPECT_EQ(readFile(dir / "ro.csv"), "kept");
    EXPECT_FALSE(platform::canReplaceFile(dir / "ro.csv"));

    // A writable file in a folder that takes no new file cannot be replaced either.
    std::filesystem::create_directory(dir / "rofolder");
    writeFile(dir / "rofolder" / "w.ini", "kept");
    // Read and search but no write: the folder can take no temporary file, so the writable file
    // inside it cannot be replaced.
    std::filesystem::permissions(dir / "rofolder", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
    EXPECT_FALSE(platform::canReplaceFile(dir / "rofolder" / "w.ini"));
    EXPECT_FALSE(platform::replaceFileContents(dir / "rofolder" / "w.ini", "new", &reason));
    EXPECT_EQ(reason, "Permission denied");
    EXPECT_EQ(readFile(dir / "rofolder" / "w.ini"), "kept");
}
