// The settings file in a folder the user may not write to, by POSIX permissions, and the
// user's configuration folder.
#include "core/platform/files.h"
#include "core/program/settings.h"
#include "support/fixture.h"
#include "support/fixture_user.h"
#include "support/sizelimit_posix.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tallyvane;
using test::TempDir;

TEST(Settings, ReadOnlyFolderReportsItsFullPath) {
    TALLYVANE_RUN_AS_ORDINARY_USER();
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

// A read-only program folder (an installed package) or a write-protected file: the
// user's folder takes the writes, and an existing file beside the program is read until
// the user's file exists.
TEST(SettingsLocation, ReadOnlyProgramFolderOrFile) {
    TALLYVANE_RUN_AS_ORDINARY_USER();
    TempDir dir;
    const auto program = dir / "program";
    const auto user = dir / "config" / "tallyvane" / "settings.ini";
    std::filesystem::create_directory(program);
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec;
    std::filesystem::permissions(program, readOnly);
    EXPECT_EQ(locateSettingsFile(program, dir / "config").path(), user);
    EXPECT_EQ(locateSettingsFile(program, dir / "config").readPath(), user);

    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    test::writeFile(program / "settings.ini", "[User]\r\nLanguage=FRA\r\n");
    EXPECT_EQ(locateSettingsFile(program, dir / "config").path(), program / "settings.ini");
    for (const bool folder : {true, false}) {
        std::filesystem::permissions(folder ? program : program / "settings.ini",
                                     folder ? readOnly : std::filesystem::perms::owner_read);
        const SettingsFile file = locateSettingsFile(program, dir / "config");
        EXPECT_EQ(file.path(), user) << folder;
        EXPECT_EQ(file.readPath(), program / "settings.ini") << folder;
        Settings s;
        file.readMain(s);
        EXPECT_EQ(s.Language, "FRA") << folder;
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        std::filesystem::permissions(program / "settings.ini", std::filesystem::perms::owner_all);
    }
}

// A disk that fills up while the settings are written: the earlier file stays whole.
TEST(Settings, AWriteThatFailsPartWayKeepsTheEarlierFile) {
    TempDir dir;
    const auto path = dir / "settings.ini";
    // A file larger than the room left, as a long-used file with many sections is.
    std::string before = "[User]\r\nLanguage=FRA\r\nShowInfo=0\r\n";
    for (int i = 0; i < 200; ++i) {
        before += "[Section" + std::to_string(i) + "]\r\nKey=" + std::string(20, 'v') + "\r\n";
    }
    test::writeFile(path, before);
    const SettingsFile file(path);
    Settings s;
    file.readMain(s);
    {
        const test::FileSizeLimit full(4096);
        EXPECT_THROW(file.write(s), SettingsWriteError);
    }
    EXPECT_EQ(test::readFile(path), before);
    EXPECT_EQ(test::entriesIn(dir.path()), 1u);
}
