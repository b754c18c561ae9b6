// The settings file in a folder the user may not write to, by POSIX permissions.
#include "app/settings.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tallyvane;
using test::TempDir;

TEST(Settings, ReadOnlyFolderReportsItsFullPath) {
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    TempDir dir;
    const auto folder = dir / "ro";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const auto path = folder / "settings.ini";
    EXPECT_THROW(
        {
            try {
                SettingsFile(path).write(Settings{.Language = "ENG"});
            } catch (const SettingsWriteError& e) {
                EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
                throw;
            }
        },
        SettingsWriteError);
}
