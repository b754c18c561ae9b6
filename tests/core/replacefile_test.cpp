// Files written whole or not at all: the temporary file beside the target, the rename
// over it, and what stays when anything fails.
#include "platform/replacefile.h"

#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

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
