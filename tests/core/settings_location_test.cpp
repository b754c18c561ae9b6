// Where the settings file lives: beside the executable when the program can write it
// there, else in the user's configuration folder. The program folders here cannot be
// written by anyone, root included: a folder stands where the file would go, or a file
// where the folder would be.
#include "app/settings.h"
#include "platform/files.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tallyvane;
using test::readFile;
using test::TempDir;
using test::writeFile;

TEST(SettingsLocation, BesideTheExecutableWhenTheFileCanBeWrittenThere) {
    TempDir dir;
    const auto user = dir / "config";
    // No file yet: the check leaves none behind.
    EXPECT_EQ(settingsLocation(dir.path(), user), dir / "settings.ini");
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.ini"));
    EXPECT_FALSE(std::filesystem::exists(user));

    // A file: used as it is, not touched by the check.
    writeFile(dir / "settings.ini", "[User]\r\nLanguage=FRA\r\n");
    const auto stamp = std::filesystem::last_write_time(dir / "settings.ini");
    EXPECT_EQ(settingsLocation(dir.path(), user), dir / "settings.ini");
    EXPECT_EQ(readFile(dir / "settings.ini"), "[User]\r\nLanguage=FRA\r\n");
    EXPECT_EQ(std::filesystem::last_write_time(dir / "settings.ini"), stamp);
}

TEST(SettingsLocation, TheUserFolderWhenTheProgramFolderCannotTakeTheFile) {
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path& program);
    } cases[] = {
        {"a folder named settings.ini",
         [](const std::filesystem::path& program) {
             std::filesystem::create_directories(program / "settings.ini");
         }},
        {"a file where the program folder would be",
         [](const std::filesystem::path& program) { writeFile(program, "not a folder"); }},
        {"no program folder at all", [](const std::filesystem::path&) {}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto program = dir / "program";
        c.make(program);
        EXPECT_EQ(settingsLocation(program, dir / "config"),
                  dir / "config" / "tallyvane" / "settings.ini")
            << c.what;
        // Without a user folder the program keeps to its own folder (and reports the
        // failed write at exit, as always).
        EXPECT_EQ(settingsLocation(program, std::nullopt), program / "settings.ini") << c.what;
        EXPECT_EQ(settingsLocation(program, std::filesystem::path()), program / "settings.ini")
            << c.what;
    }
}

TEST(SettingsLocation, TheFirstWriteMakesTheUserFolder) {
    TempDir dir;
    std::filesystem::create_directories(dir / "program" / "settings.ini");
    const auto path = settingsLocation(dir / "program", dir / "config");
    const SettingsFile file(path);
    Settings s;
    EXPECT_FALSE(file.readSplash(s));
    file.readMain(s);
    file.write(s);
    EXPECT_EQ(readFile(dir / "config" / "tallyvane" / "settings.ini"), test::kFreshSettingsFile);
}

TEST(CanWriteFile, FilesFoldersAndMissingPlaces) {
    TempDir dir;
    writeFile(dir / "file", "x");
    std::filesystem::create_directory(dir / "folder");
    EXPECT_TRUE(platform::canWriteFile(dir / "file"));
    EXPECT_TRUE(platform::canWriteFile(dir / "new"));
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
    EXPECT_FALSE(platform::canWriteFile(dir / "folder"));
    EXPECT_FALSE(platform::canWriteFile(dir / "file" / "below"));
    EXPECT_FALSE(platform::canWriteFile(dir / "missing" / "below"));
    EXPECT_EQ(readFile(dir / "file"), "x");
}
