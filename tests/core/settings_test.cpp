/*
 * Tests how SettingsFile reads and writes settings.ini. A splash read takes only Language and
 * SelectedWinVersion and reports whether a file was found. A main read takes the remaining keys
 * and leaves SelectedWinVersion as the splash read set it. A write replaces known keys in place,
 * appends missing ones, and keeps comments, unknown lines, ShowInfo and a leading byte-order mark.
 * Reading tolerates any key case, blanks and two hex forms, and garbage gives defaults.
 */
#include "core/program/settings.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallyvane;
using test::readFile;
using test::TempDir;
using test::writeFile;

namespace {

const char* const kAllKeysFresh = test::kFreshSettingsFile;

} // namespace

// With no file, readMain yields the Settings defaults except Language, which becomes GER. The
// first write then lists every key, matching the fresh file the location tests also expect.
TEST(Settings, NoFileGivesEveryDefaultAndTheFirstWriteListsThirteenKeys) {
    TempDir dir;
    const SettingsFile file(dir / kSettingsFileName);
    Settings s;
    EXPECT_FALSE(file.readSplash(s));
    EXPECT_EQ(s.Language, ""); // the splash window did not read
    file.readMain(s);
    EXPECT_EQ(s, Settings{.Language = "GER"});
    file.write(s);
    EXPECT_EQ(readFile(file.path()), kAllKeysFresh);
}

TEST(Settings, SplashReadsOnlyLanguageAndTheme) {
    TempDir dir;
    writeFile(dir / "settings.ini", "[User]\r\nSelectedWinVersion=1\r\nUseHints=0\r\n");
    Settings s;
    ASSERT_TRUE(SettingsFile(dir / "settings.ini").readSplash(s));
    // The file exists but has no Language key, so the splash read gives ENG, unlike the GER
    // produced when there is no file at all.
    EXPECT_EQ(s.Language, "ENG");
    EXPECT_EQ(s.SelectedWinVersion, 1);
    // The file says UseHints=0, yet the splash read leaves the default 1 untouched.
    EXPECT_EQ(s.UseHints, 1);
}

TEST(Settings, MainReadKeepsTheSplashTheme) {
    TempDir dir;
    writeFile(dir / "settings.ini", "[User]\r\nSelectedWinVersion=1\r\n");
    Settings s;
    s.SelectedWinVersion = 0;
    SettingsFile(dir / "settings.ini").readMain(s);
    // The file's value 1 is ignored, and the 0 set before the main read survives it.
    EXPECT_EQ(s.SelectedWinVersion, 0);
}

TEST(Settings, ReadsKeysInAnyCaseWithBlanksAndBothHexForms) {
    TempDir dir;
    // Section and key names appear in capitals or lower case, the value has blanks around it, and
    // hex appears in both the 0x and $ forms.
    writeFile(dir / "settings.ini", "[USER]\r\nLANGUAGE = FRA   \r\nusehints=0x0\r\n"
                                    "USECATALOGUE=$1\r\nCloseConfirmOn=yes\r\nShowInfo=0\r\n"
                                    "RowColor1=clRed\r\n");
    Settings s;
    SettingsFile(dir / "settings.ini").readMain(s);
    EXPECT_EQ(s.Language, "FRA");
    EXPECT_EQ(s.UseHints, 0);
    EXPECT_EQ(s.UseCatalogue, 1);
    // "yes" is not a number, so the default 1 stands.
    EXPECT_EQ(s.CloseConfirmOn, 1); // letters give the default
    EXPECT_EQ(s.ShowInfo, 0);
    EXPECT_EQ(s.RowColor1, "clRed");
}

TEST(Settings, WriteReplacesLinesAndKeepsShowInfoAndUnknownLines) {
    TempDir dir;
    const auto path = dir / "settings.ini";
    writeFile(path, "; hand-written\r\n[Window]\r\nLeft=10\r\n[User]\r\nSHOWINFO=0\r\n"
                    "USEHINTS=1\r\nRowColor1=clRed\r\n");
    const SettingsFile file(path);
    Settings s;
    file.readMain(s);
    s.UseHints = 0;
    // colourNamesToHex turns clRed into $000000FF before writing. Existing lines keep their key
    // spelling (USEHINTS, RowColor1), and the absent Language line is appended at the end of
    // [User].
    colourNamesToHex(s);
    file.write(s);
    const std::string written = readFile(path);
    EXPECT_NE(written.find("; hand-written\r\n[Window]\r\nLeft=10\r\n[User]\r\nSHOWINFO=0\r\n"
                           "USEHINTS=0\r\nRowColor1=$000000FF\r\nLanguage=GER\r\n"),
              std::string::npos)
        << written;
    // ShowInfo stays only as the file's own SHOWINFO=0 line; no second line is written for it.
    EXPECT_EQ(written.find("ShowInfo="), std::string::npos);
}

TEST(Settings, LanguageIsNormalised) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"ENG", "ENG"}, {"GER", "GER"}, {"FRA", "FRA"}, {"eng", "ENG"},
                 {"SPA", "ENG"}, {"NED", "ENG"}, {"", "ENG"}};
    for (const auto& c : cases) {
        Settings s;
        s.Language = c.in;
        normaliseLanguage(s);
        EXPECT_EQ(s.Language, c.out) << c.in;
    }
}

TEST(Settings, UnwritableFileReportsItsFullPath) {
    TempDir dir;
    // A folder in the file's place cannot be written, whoever runs the test.
    const auto path = dir / "settings.ini";
    std::filesystem::create_directory(path);
    try {
        SettingsFile(path).write(Settings{.Language = "ENG"});
        FAIL() << "no error";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + test::utf8(path));
    }
}

TEST(Settings, BadFilesGiveDefaultsAndNeverCrash) {
    TempDir dir;
    const auto path = dir / "settings.ini";
    std::mt19937 rng(7);
    // 64 KiB of bytes from a fixed seed, so every run reads the same noise.
    std::string random(64 * 1024, '\0');
    for (char& c : random) {
        c = static_cast<char>(rng());
    }
    const std::string utf16NoBom = std::string("[\0U\0s\0e\0r\0]\0\r\0\n\0", 16);
    // The cases are random bytes, a 10 MiB Language value, UTF-16 without a mark, a value cut off
    // after '=', a header cut off mid-name, and bare NUL bytes.
    const std::string cases[] = {
        random,
        "[User]\r\nLanguage=" + std::string(10 * 1024 * 1024, 'A'),
        utf16NoBom + std::string("L\0=\0F\0", 6),
        "[User]\r\nUseHints=", // truncated
        "[Us",
        std::string("\0\0\0\0", 4),
    };
    for (const auto& bytes : cases) {
        writeFile(path, bytes);
        Settings s;
        const SettingsFile file(path);
        file.readSplash(s);
        file.readMain(s);
        EXPECT_EQ(s.UseHints, 1);
        // Rereading what was just written must also give the default UseHints of 1.
        file.write(s); // writing over a strange file works too
        Settings again;
        file.readMain(again);
        EXPECT_EQ(again.UseHints, 1);
    }
}

// A file saved by an editor that marks UTF-8 with a byte-order mark reads like one
// without, and keeps its mark when written back.
TEST(Settings, AByteOrderMarkIsReadPastAndKept) {
    TempDir dir;
    const auto path = dir / "settings.ini";
    const std::string bom = "\xEF\xBB\xBF";
    writeFile(path, bom + "[User]\r\nLanguage=FRA\r\nUseHints=0\r\nSelectedWinVersion=1\r\n"
                          "; caf\xC3\xA9\r\n");
    const SettingsFile file(path);
    Settings s;
    ASSERT_TRUE(file.readSplash(s));
    EXPECT_EQ(s.Language, "FRA");
    EXPECT_EQ(s.SelectedWinVersion, 1);
    file.readMain(s);
    EXPECT_EQ(s.Language, "FRA");
    EXPECT_EQ(s.UseHints, 0);
    s.CloseConfirmOn = 0;
    file.write(s);
    const std::string written = readFile(path);
    // The mark is kept only at the very start of the file, and known lines stay where they were.
    EXPECT_EQ(written.rfind(bom + "[User]\r\nLanguage=FRA\r\nUseHints=0\r\n", 0), 0u) << written;
    EXPECT_EQ(written.find(bom, 1), std::string::npos);
    // UseCatalogue was missing, so it is appended after the last line of [User], here the comment
    // line.
    EXPECT_NE(written.find("; caf\xC3\xA9\r\nUseCatalogue=0\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\nCloseConfirmOn=0\r\n"), std::string::npos) << written;
    Settings again;
    file.readMain(again);
    EXPECT_EQ(again.CloseConfirmOn, 0);
    EXPECT_EQ(again.Language, "FRA");
}
