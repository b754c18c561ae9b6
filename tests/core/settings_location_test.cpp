// Where the settings file lives: beside the executable when the program can write it
// there, else in the user's configuration folder, reading the file beside the executable
// until the user's one exists. The program folders here cannot be written by anyone,
// root included (a folder stands where the file would go, or a file where the folder
// would be), or the writability check is the test's own.
#include "core/platform/files.h"
#include "core/program/settings.h"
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
    EXPECT_EQ(locateSettingsFile(dir.path(), user).path(), dir / "settings.ini");
    EXPECT_EQ(locateSettingsFile(dir.path(), user).readPath(), dir / "settings.ini");
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.ini"));
    EXPECT_FALSE(std::filesystem::exists(user));

    // A file: used as it is, not touched by the check.
    writeFile(dir / "settings.ini", "[User]\r\nLanguage=FRA\r\n");
    const auto stamp = std::filesystem::last_write_time(dir / "settings.ini");
    EXPECT_EQ(locateSettingsFile(dir.path(), user).path(), dir / "settings.ini");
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
        EXPECT_EQ(locateSettingsFile(program, dir / "config").path(),
                  dir / "config" / "tallyvane" / "settings.ini")
            << c.what;
        // Without a user folder the program keeps to its own folder (and reports the
        // failed write at exit, as always).
        EXPECT_EQ(locateSettingsFile(program, std::nullopt).path(), program / "settings.ini")
            << c.what;
        EXPECT_EQ(locateSettingsFile(program, std::filesystem::path()).path(),
                  program / "settings.ini")
            << c.what;
    }
}

TEST(SettingsLocation, TheFirstWriteMakesTheUserFolder) {
    TempDir dir;
    std::filesystem::create_directories(dir / "program" / "settings.ini");
    const SettingsFile file = locateSettingsFile(dir / "program", dir / "config");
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

// The rule, with the program's own file made writable or not by the check: where the
// program may write its own file, that file is the settings file. Where it may not, the
// user's file takes every write; it is read when it exists, else the program's file is
// read when that exists. No value standing in a readable settings file is ignored.
TEST(SettingsLocation, ReadAndWriteFollowTheRule) {
    const struct {
        bool programFileWritable;
        bool programFileExists;
        bool userFileExists;
        const char* read;  // "program" or "user"
        const char* write; // likewise
    } cases[] = {
        {true, true, true, "program", "program"},  {true, true, false, "program", "program"},
        {true, false, true, "program", "program"}, {true, false, false, "program", "program"},
        {false, true, true, "user", "user"},       {false, true, false, "program", "user"},
        {false, false, true, "user", "user"},      {false, false, false, "user", "user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.programFileWritable << c.programFileExists << c.userFileExists);
        TempDir dir;
        const auto programFile = dir / "program" / "settings.ini";
        const auto userFile = dir / "config" / "tallyvane" / "settings.ini";
        std::filesystem::create_directories(programFile.parent_path());
        if (c.programFileExists) {
            writeFile(programFile, "[User]\r\nLanguage=FRA\r\n");
        }
        if (c.userFileExists) {
            writeFile(userFile, "[User]\r\nLanguage=ENG\r\n");
        }
        std::vector<std::filesystem::path> asked;
        const SettingsFile file =
            locateSettingsFile(dir / "program", dir / "config", [&](const auto& path) {
                asked.push_back(path);
                return c.programFileWritable;
            });
        EXPECT_EQ(asked, std::vector<std::filesystem::path>{programFile});
        const auto place = [&](const char* which) {
            return std::string(which) == "program" ? programFile : userFile;
        };
        EXPECT_EQ(file.readPath(), place(c.read));
        EXPECT_EQ(file.path(), place(c.write));
    }
}

// A write-protected file beside the program: its values are used, and the first write
// makes the user's file from it, so lines the program does not write (ShowInfo,
// unknown ones) carry over and the next start reads the same values there.
TEST(SettingsLocation, AWriteProtectedFileIsReadAndCarriedOverToTheUserFile) {
    TempDir dir;
    const auto programFile = dir / "program" / "settings.ini";
    const std::string programText = "; by hand\r\n[User]\r\nLanguage=FRA\r\nCloseConfirmOn=0\r\n"
                                    "ShowInfo=0\r\n[Other]\r\nKept=1\r\n";
    writeFile(programFile, programText);
    const auto notWritable = [](const std::filesystem::path&) { return false; };
    const SettingsFile file = locateSettingsFile(dir / "program", dir / "config", notWritable);
    Settings s;
    ASSERT_TRUE(file.readSplash(s));
    EXPECT_EQ(s.Language, "FRA");
    file.readMain(s);
    EXPECT_EQ(s.Language, "FRA");
    EXPECT_EQ(s.CloseConfirmOn, 0);
    EXPECT_EQ(s.ShowInfo, 0);
    s.UseHints = 0;
    file.write(s);
    EXPECT_EQ(readFile(programFile), programText); // never written

    const SettingsFile next = locateSettingsFile(dir / "program", dir / "config", notWritable);
    EXPECT_EQ(next.readPath(), dir / "config" / "tallyvane" / "settings.ini");
    Settings again;
    next.readMain(again);
    EXPECT_EQ(again.Language, "FRA");
    EXPECT_EQ(again.CloseConfirmOn, 0);
    EXPECT_EQ(again.ShowInfo, 0);
    EXPECT_EQ(again.UseHints, 0);
    const std::string user = readFile(next.path());
    EXPECT_EQ(user.rfind("; by hand\r\n[User]\r\nLanguage=FRA\r\n", 0), 0u) << user;
    EXPECT_NE(user.find("[Other]\r\nKept=1\r\n"), std::string::npos) << user;
}
