/*
 * Tests the profile (ini) routines. profileLookup finds a value in ini text, and profileAssign
 * returns the text with one key set. ProfileFile applies both to a file on disk, keeps a UTF-16
 * byte order mark it finds, and creates the file when none exists.
 */
#include "core/platform/profile.h"
#include "core/platform/text.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace tallyvane::platform;
using tallyvane::test::readFile;
using tallyvane::test::TempDir;
using tallyvane::test::writeFile;

TEST(ProfileLookup, MatchesSectionsAndKeysWithoutRegardToCase) {
    // Spaces around the key and around the value are dropped. A value in double quotes loses only
    // the quotes and keeps the spaces inside them.
    const std::string ini = "[other]\r\nLanguage=NO\r\n[USER]\r\nlanguage = FRA  \r\n"
                            "UseHints=$1\r\nQuoted=\" spaced \"\r\n";
    EXPECT_EQ(profileLookup(ini, "User", "Language"), "FRA");
    EXPECT_EQ(profileLookup(ini, "user", "USEHINTS"), "$1");
    EXPECT_EQ(profileLookup(ini, "User", "Quoted"), " spaced ");
    EXPECT_EQ(profileLookup(ini, "User", "Missing"), std::nullopt);
    EXPECT_EQ(profileLookup(ini, "Nowhere", "Language"), std::nullopt);
}

TEST(ProfileLookup, FirstOfTwoEqualKeysAndSectionsWins) {
    // Only the first [User] section is searched, so B in the second one is not found; of two A
    // keys, the first value is returned.
    const std::string ini = "[User]\nA=1\nA=2\n[User]\nB=3\n";
    EXPECT_EQ(profileLookup(ini, "User", "A"), "1");
    EXPECT_EQ(profileLookup(ini, "User", "B"), std::nullopt);
}

TEST(ProfileLookup, CutsLongValuesToTheBuffer) {
    const std::string ini = "[FileInfo]\nName_GER=" + std::string(5000, 'x') + "\n";
    // A value longer than kProfileValueLimit is cut to exactly that many bytes rather than
    // refused.
    EXPECT_EQ(profileLookup(ini, "FileInfo", "Name_GER")->size(), kProfileValueLimit);
}

TEST(ProfileAssign, ReplacesAddsOrCreatesAndKeepsEveryOtherLine) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"creates the file", "", "[User]\r\nUseHints=0\r\n"},
        {"replaces the line, keeping the key's spelling", "[User]\r\nUSEHINTS = 1 \r\nOther=x\r\n",
         "[User]\r\nUSEHINTS=0\r\nOther=x\r\n"},
        {"adds the key after the section's last entry", "[User]\r\nA=1\r\n\r\n[Next]\r\nB=2\r\n",
         "[User]\r\nA=1\r\nUseHints=0\r\n\r\n[Next]\r\nB=2\r\n"},
        {"adds the section at the end", "; comment\n[Other]\nkey=v",
         "; comment\n[Other]\nkey=v\r\n[User]\r\nUseHints=0\r\n"},
        {"keeps unknown lines byte for byte",
         "junk line\n[User]\r\n  odd  = spacing \n; note\r\nUseHints=1\r\nTail=1",
         "junk line\n[User]\r\n  odd  = spacing \n; note\r\nUseHints=0\r\nTail=1"},
        {"adds to an empty section at its end", "[User]", "[User]\r\nUseHints=0\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profileAssign(c.before, "User", "UseHints", "0"), c.after) << c.name;
    }
}

TEST(ProfileFile, ReadsAndWritesUtf16FilesWithByteOrderMark) {
    TempDir dir;
    const auto file = dir / "settings.ini";
    // The file starts with the UTF-16LE byte order mark; the rewritten file must keep both the
    // mark and the encoding.
    writeFile(file, "\xFF\xFE" + utf8ToUtf16le("[User]\r\nLanguage=FRA\r\n"));
    const ProfileFile profile(file);
    EXPECT_EQ(profile.readString("User", "Language", "ENG"), "FRA");
    ASSERT_TRUE(profile.writeString("User", "UseHints", "0"));
    EXPECT_EQ(readFile(file),
              "\xFF\xFE" + utf8ToUtf16le("[User]\r\nLanguage=FRA\r\nUseHints=0\r\n"));
}

TEST(ProfileFile, MissingFileGivesDefaultsAndWriteCreatesIt) {
    TempDir dir;
    // A missing file yields the caller's default for every read. The first write creates it as
    // plain bytes with CRLF lines and no byte order mark.
    const ProfileFile profile(dir / "new.ini");
    EXPECT_FALSE(profile.exists());
    EXPECT_EQ(profile.readString("User", "Language", "GER"), "GER");
    EXPECT_EQ(profile.readInteger("User", "UseHints", 1), 1);
    ASSERT_TRUE(profile.writeString("User", "Language", "ENG"));
    EXPECT_EQ(readFile(dir / "new.ini"), "[User]\r\nLanguage=ENG\r\n");
}

TEST(ProfileFile, WriteFailsWhereNoFileCanBe) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.ini");
    // writeString reports false both when the path is a directory and, below, when a parent in the
    // path is a regular file.
    EXPECT_FALSE(ProfileFile(dir / "folder.ini").writeString("User", "A", "1"));
    writeFile(dir / "plain", "x");
    EXPECT_FALSE(ProfileFile(dir / "plain" / "below.ini").writeString("User", "A", "1"));
}
