// Profile files on Windows: the ANSI code page, locked files, and the same answers as
// the system's own profile functions.
#include "core/platform/codepage.h"
#include "core/platform/files.h"
#include "core/platform/profile.h"
#include "core/platform/wintext.h"
#include "core/program/settings.h"
#include "support/fixture.h"
#include "support/fixture_win.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using namespace tallyvane::platform;
using test::readFile;
using test::TempDir;
using test::utf8;
using test::writeFile;

// When the ANSI code page is UTF-8, conversion is expected to leave the text as it is. The 1252
// byte table below would then not apply, so the test checks one text and returns.
TEST(CodePage, ConvertsBetweenUtf8AndTheAnsiCodePage) {
    if (GetACP() == CP_UTF8) {
        EXPECT_EQ(toSystemCodePage("Käse €"), "Käse €");
        return;
    }
    // Any other 8-bit code page is skipped rather than failed, because the expected bytes are
    // spelled out for 1252 alone.
    if (GetACP() != 1252) {
        GTEST_SKIP() << "the bytes are written out for code page 1252; this system's is "
                     << GetACP();
    }
    // Each pair is checked in both directions, so every character in this table must survive a
    // round trip through the page, and an empty string must map to an empty string.
    const struct {
        const char* utf8;
        const char* cp1252;
    } texts[] = {
        {"plain ASCII", "plain ASCII"},
        {"Käse, Öl, Straße", "K\xE4se, \xD6l, Stra\xDF"
                             "e"},
        {"€ ‰ – “quoted”", "\x80 \x89 \x96 \x93quoted\x94"},
        {"", ""},
    };
    for (const auto& text : texts) {
        EXPECT_EQ(toSystemCodePage(text.utf8), text.cp1252);
        EXPECT_EQ(fromSystemCodePage(text.cp1252), text.utf8);
    }
    // What the code page lacks becomes "?", never a look-alike: a full-width reverse
    // solidus must not turn into a path separator.
    EXPECT_EQ(toSystemCodePage("a\xEF\xBC\xBC"
                               "b"),
              "a?b");
    // A four-byte UTF-8 sequence that the page lacks must give at least one character and nothing
    // but question marks; how many of them is left open.
    const std::string emoji = toSystemCodePage("\xF0\x9F\x98\x80");
    EXPECT_FALSE(emoji.empty());
    EXPECT_EQ(emoji.find_first_not_of('?'), std::string::npos) << emoji;
}

TEST(ProfileFile, EightBitFilesAreInTheAnsiCodePage) {
    if (GetACP() != 1252) {
        GTEST_SKIP() << "the bytes are written out for code page 1252; this system's is "
                     << GetACP();
    }
    // The file name itself holds a non-ASCII letter, so the profile must also open a path that is
    // not plain ASCII.
    TempDir dir;
    const auto file = dir / "Käse.ini";
    // Everything after the Name line, a comment line included, is 8-bit text that the later write
    // must leave byte for byte as it was.
    const std::string other = "; Gr\xFC\xDF"
                              "e aus K\xF6ln\r\nTitel=G\xFCterwagen \x80\r\n";
    writeFile(file, "[FileInfo]\r\nName=G\xFCterwagen\r\n" + other);
    const ProfileFile profile(file);
    EXPECT_EQ(profile.readString("FileInfo", "Name", ""), "Güterwagen");
    // The limit of 4 counts characters of the decoded text: "Güte" is five bytes in UTF-8 but four
    // characters.
    EXPECT_EQ(profile.readString("FileInfo", "Name", "", 4), "Güte"); // characters, not bytes
    ASSERT_TRUE(profile.writeString("FileInfo", "Name", "Kühlwagen"));
    // The new value is in the code page, and every other byte is as it was.
    EXPECT_EQ(readFile(file), "[FileInfo]\r\nName=K\xFChlwagen\r\n" + other);
    // A key the write did not touch is still decoded from the page's bytes, its last byte
    // included.
    EXPECT_EQ(profile.readString("FileInfo", "Titel", ""), "Güterwagen €");
}

// The expected values are not written out here: each case compares ProfileFile with
// GetPrivateProfileStringW on the same file, section, key and default.
TEST(ProfileFile, AnswersAsTheSystemsProfileFunctions) {
    TempDir dir;
    const auto file = dir / "same.ini";
    const struct {
        const char* name;
        const char* contents;
        const char* section;
        const char* key;
    } cases[] = {
        {"plain", "[User]\r\nLanguage=FRA\r\n", "User", "Language"},
        {"letter case", "[USER]\r\nlanguage=FRA\r\n", "user", "LANGUAGE"},
        {"blanks", "[User]\r\n  Language   =   FRA   \r\n", "User", "Language"},
        {"blanks in header", "[ User ]\r\nLanguage=FRA\r\n", "User", "Language"},
        {"quotes", "[User]\r\nLanguage=\"FRA\"\r\n", "User", "Language"},
        {"single quotes", "[User]\r\nLanguage='FRA'\r\n", "User", "Language"},
        {"one quote", "[User]\r\nLanguage=\"FRA\r\n", "User", "Language"},
        {"empty value", "[User]\r\nLanguage=\r\n", "User", "Language"},
        {"equals in value", "[User]\r\nLanguage=a=b\r\n", "User", "Language"},
        {"first key wins", "[User]\r\nLanguage=ENG\r\nLanguage=GER\r\n", "User", "Language"},
        {"other section", "[Other]\r\nLanguage=GER\r\n[User]\r\nLanguage=ENG\r\n", "User",
         "Language"},
        {"line feeds only", "[User]\nLanguage=FRA\n", "User", "Language"},
        {"no line end", "[User]\r\nLanguage=FRA", "User", "Language"},
        {"missing key", "[User]\r\nUseHints=0\r\n", "User", "Language"},
        {"missing section", "[Users]\r\nLanguage=FRA\r\n", "User", "Language"},
        {"comment line", "[User]\r\n;Language=GER\r\nLanguage=FRA\r\n", "User", "Language"},
        {"key before any section", "Language=GER\r\n[User]\r\n", "User", "Language"},
        {"tab before value", "[User]\r\nLanguage=\tFRA\r\n", "User", "Language"},
    };
    // The one file is rewritten for every case, so no case sees an earlier case's contents.
    for (const auto& c : cases) {
        writeFile(file, c.contents);
        wchar_t buffer[2048];
        GetPrivateProfileStringW(toWide(c.section).c_str(), toWide(c.key).c_str(), L"(default)",
                                 buffer, 2048, file.c_str());
        // Both sides get the same default "(default)", so the missing-key and missing-section
        // cases compare default handling too; the case name is printed on a mismatch.
        EXPECT_EQ(ProfileFile(file).readString(c.section, c.key, "(default)"), fromWide(buffer))
            << c.name;
    }
}

// The folder name holds a blank and a non-ASCII letter, so the message must carry the whole path
// converted to UTF-8.
TEST(Settings, ALockedFileReportsItsFullPath) {
    TempDir dir;
    const auto path = dir / "Einstellungen Ä" / "settings.ini";
    writeFile(path, "[User]\r\nLanguage=GER\r\n");
    // Another program holds the file open and shares it with nobody.
    const HANDLE lock = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // If the open failed, nothing would be locked and the expected error would never come, so the
    // test stops here.
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    // Only SettingsWriteError is caught; any other exception escapes and fails the test.
    try {
        SettingsFile(path).write(Settings{.Language = "ENG"});
        ADD_FAILURE() << "no error";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + utf8(path));
    }
    // The handle is closed before the file is read back, since it was opened with no sharing.
    CloseHandle(lock);
    // The failed write must leave the old contents unchanged, Language still GER.
    EXPECT_EQ(readFile(path), "[User]\r\nLanguage=GER\r\n");
}

// The user's configuration folder on Windows: the roaming application data folder.
TEST(UserConfigDirectory, IsTheRoamingApplicationDataFolder) {
    // The earlier value is kept so the environment can be put back as it was.
    const auto saved = test::environmentVariable("APPDATA");
    test::setEnvironmentVariable("APPDATA", "C:\\Users\\Anna\\AppData\\Roaming");
    const auto named = userConfigDirectory();
    // With APPDATA removed, userConfigDirectory is expected to give no folder at all.
    test::setEnvironmentVariable("APPDATA", std::nullopt);
    const auto none = userConfigDirectory();
    // Restored before the checks, so a failing expectation cannot leave the made-up folder in the
    // environment for later tests.
    test::setEnvironmentVariable("APPDATA", saved);
    EXPECT_EQ(named, std::filesystem::path(L"C:\\Users\\Anna\\AppData\\Roaming"));
    EXPECT_FALSE(none.has_value());
}
