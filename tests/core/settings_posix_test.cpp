// The settings file in a folder the user may not write to, by POSIX permissions, and the
// user's configuration folder.
#include "app/settings.h"
#include "platform/files.h"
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

// The user's configuration folder: $XDG_CONFIG_HOME when absolute, else ~/.config.
TEST(UserConfigDirectory, FollowsXdgConfigHomeThenHome) {
    const auto savedConfig = test::environmentVariable("XDG_CONFIG_HOME");
    const auto savedHome = test::environmentVariable("HOME");
    const struct {
        std::optional<std::string> config;
        std::optional<std::string> home;
        std::filesystem::path expected;
    } cases[] = {
        {"/srv/cfg", "/home/anna", "/srv/cfg"},
        {"relative/cfg", "/home/anna", "/home/anna/.config"},
        {"", "/home/anna", "/home/anna/.config"},
        {std::nullopt, "/home/anna", "/home/anna/.config"},
    };
    for (const auto& c : cases) {
        test::setEnvironmentVariable("XDG_CONFIG_HOME", c.config);
        test::setEnvironmentVariable("HOME", c.home);
        EXPECT_EQ(platform::userConfigDirectory(), c.expected) << c.config.value_or("(unset)");
    }
    // Neither: the home folder of the user's account.
    test::setEnvironmentVariable("XDG_CONFIG_HOME", std::nullopt);
    test::setEnvironmentVariable("HOME", std::nullopt);
    const auto fromAccount = platform::userConfigDirectory();
    test::setEnvironmentVariable("XDG_CONFIG_HOME", savedConfig);
    test::setEnvironmentVariable("HOME", savedHome);
    ASSERT_TRUE(fromAccount.has_value());
    EXPECT_EQ(fromAccount->filename(), ".config");
}

// A read-only program folder (an installed package): the user's folder, unless the file
// itself is writable there.
TEST(SettingsLocation, ReadOnlyProgramFolder) {
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    TempDir dir;
    const auto program = dir / "program";
    std::filesystem::create_directory(program);
    std::filesystem::permissions(program, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_exec);
    EXPECT_EQ(settingsLocation(program, dir / "config"),
              dir / "config" / "tallyvane" / "settings.ini");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    test::writeFile(program / "settings.ini", "[User]\r\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_exec);
    EXPECT_EQ(settingsLocation(program, dir / "config"), program / "settings.ini");
    std::filesystem::permissions(program / "settings.ini", std::filesystem::perms::owner_read);
    EXPECT_EQ(settingsLocation(program, dir / "config"),
              dir / "config" / "tallyvane" / "settings.ini");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}
