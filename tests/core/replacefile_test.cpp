// Files written whole or not at all: the temporary file beside the target, the rename
// over it, and what stays when anything fails.
#include "core/platform/replacefile.h"
#include "core/platform/tempfiles.h"

#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace tallyvane;
using test::readFile;
using test::TempDir;
using test::writeFile;

namespace {

// The names in a folder.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(test::utf8(entry.path().filename()));
    }
    return names;
}

} // namespace

TEST(ReplacementFile, TheTargetChangesOnlyWhenTheCompleteFileIsCommitted) {
    TempDir dir;
    const auto target = dir / "list.csv";
    writeFile(target, "the earlier export\r\n");
    {
        platform::ReplacementFile file;
        ASSERT_TRUE(file.open(target)) << file.errorText();
        const auto temporary = file.temporaryPath();
        EXPECT_EQ(temporary.parent_path(), target.parent_path());
        ASSERT_TRUE(file.file().write("the new export\r\n"));
        // Written, not yet committed: the target is as it was.
        EXPECT_EQ(readFile(target), "the earlier export\r\n");
        ASSERT_TRUE(file.commit()) << file.errorText();
        EXPECT_FALSE(std::filesystem::exists(temporary));
    }
    EXPECT_EQ(readFile(target), "the new export\r\n");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"list.csv"});

    // Given up (an error on the way, or the object going without a commit): the target
    // keeps its bytes and the temporary file is gone.
    for (const bool explicitDiscard : {true, false}) {
        platform::ReplacementFile file;
        ASSERT_TRUE(file.open(target));
        ASSERT_TRUE(file.file().write("half a line"));
        if (explicitDiscard) {
            file.discard();
        }
    }
    EXPECT_EQ(readFile(target), "the new export\r\n");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"list.csv"});
}

// Any name the file system takes can be written: the temporary name is short and of one
// length, whatever the target is called.
TEST(ReplacementFile, TheTemporaryNameIsShortWhateverTheTarget) {
    TempDir dir;
    for (const std::string& name :
         {std::string("a"), std::string(240, 'n') + ".xlsx", std::string(250, 'x') + ".csv",
          std::string("t\xC3\xA4st.png")}) {
        SCOPED_TRACE(name.size());
        const auto target = dir / name;
        platform::ReplacementFile file;
        ASSERT_TRUE(file.open(target)) << file.errorText();
        EXPECT_EQ(test::utf8(file.temporaryPath().filename()).size(),
                  platform::kReplacementNameLength);
        EXPECT_EQ(
            test::utf8(file.temporaryPath().filename()).rfind(platform::kReplacementPrefix, 0), 0u);
        ASSERT_TRUE(file.file().write(name));
        ASSERT_TRUE(file.commit()) << file.errorText();
        EXPECT_EQ(readFile(target), name);
    }
}

TEST(ReplacementFile, PlacesThatCannotTakeTheFileAreRefusedAndLeftAlone) {
    TempDir dir;
    writeFile(dir / "afile", "x");
    std::filesystem::create_directory(dir / "folder.csv");
    writeFile(dir / "folder.csv" / "inside", "y");
    for (const auto& target :
         {dir / "folder.csv", dir / "afile" / "below.csv", dir / "missing" / "below.csv"}) {
        SCOPED_TRACE(test::utf8(target));
        platform::ReplacementFile file;
        EXPECT_FALSE(file.open(target));
        EXPECT_FALSE(file.errorText().empty());
        std::string reason;
        EXPECT_FALSE(platform::replaceFileContents(target, "bytes", &reason));
        EXPECT_EQ(reason, file.errorText());
        EXPECT_FALSE(platform::canReplaceFile(target));
    }
    EXPECT_EQ(readFile(dir / "afile"), "x");
    EXPECT_EQ(namesIn(dir / "folder.csv"), std::set<std::string>{"inside"});
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"afile", "folder.csv"}));
}

TEST(ReplacementFile, WholeContentsAndTheWritabilityCheckLeaveNoTrace) {
    TempDir dir;
    EXPECT_TRUE(platform::canReplaceFile(dir / "new.ini"));
    EXPECT_TRUE(namesIn(dir.path()).empty());
    ASSERT_TRUE(platform::replaceFileContents(dir / "new.ini", "[User]\r\n"));
    EXPECT_TRUE(platform::canReplaceFile(dir / "new.ini"));
    ASSERT_TRUE(platform::replaceFileContents(dir / "new.ini", ""));
    EXPECT_EQ(readFile(dir / "new.ini"), "");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"new.ini"});
}

// What an interruption removes: the temporary files noted while they exist, and nothing
// else.
TEST(TemporaryFiles, AnInterruptionRemovesWhatIsNotedAndNothingElse) {
    TempDir dir;
    writeFile(dir / "noted", "x");
    writeFile(dir / "forgotten", "x");
    writeFile(dir / "other", "x");
    const int noted = platform::noteTemporaryFile(dir / "noted");
    const int forgotten = platform::noteTemporaryFile(dir / "forgotten");
    ASSERT_GE(noted, 0);
    ASSERT_GE(forgotten, 0);
    EXPECT_NE(noted, forgotten);
    platform::forgetTemporaryFile(forgotten);
    platform::removeTemporaryFiles();
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"forgotten", "other"}));
    platform::forgetTemporaryFile(noted);
    platform::forgetTemporaryFile(-1); // nothing
}

TEST(TemporaryFiles, AReplacementFileIsNotedOnlyWhileItsTemporaryFileExists) {
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit);
        TempDir dir;
        writeFile(dir / "target", "the earlier file");
        {
            platform::ReplacementFile file;
            ASSERT_TRUE(file.open(dir / "target"));
            ASSERT_TRUE(file.file().write("new"));
            // An interruption now takes the temporary file and leaves the target (on
            // Windows the name of a file still open may stay until it is closed).
            platform::removeTemporaryFiles();
#ifndef _WIN32
            EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"target"}));
#endif
            EXPECT_EQ(readFile(dir / "target"), "the earlier file");
            ASSERT_TRUE(file.open(dir / "target"));
            ASSERT_TRUE(file.file().write("new"));
            if (commit) {
                ASSERT_TRUE(file.commit());
            }
        }
        // Once committed or discarded, nothing is noted: the target is safe.
        platform::removeTemporaryFiles();
        EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"target"}));
        EXPECT_EQ(readFile(dir / "target"), commit ? "new" : "the earlier file");
    }
}

TEST(TemporaryFiles, WhenEverySlotIsTakenAFileIsNotNoted) {
    TempDir dir;
    std::vector<int> slots;
    for (int i = 0; i < platform::kTemporaryFileSlots; ++i) {
        slots.push_back(platform::noteTemporaryFile(dir / std::to_string(i)));
        ASSERT_GE(slots.back(), 0);
    }
    EXPECT_EQ(platform::noteTemporaryFile(dir / "one more"), -1);
    for (const int slot : slots) {
        platform::forgetTemporaryFile(slot);
    }
    const int again = platform::noteTemporaryFile(dir / "again");
    EXPECT_GE(again, 0);
    platform::forgetTemporaryFile(again);
}
