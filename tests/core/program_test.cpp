/*
 * Tests the manual lookup and the signature line. manualPath picks the German manual only for the
 * exact code "GER" and the English one for any other code. manualAvailable says whether that
 * chosen path is an existing regular file.
 */
#include "core/program/programinfo.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using test::TempDir;
using test::writeFile;

TEST(Program, TheManualFollowsTheLanguageWithEnglishForEveryOtherCode) {
    TempDir dir;
    EXPECT_EQ(manualPath(dir.path(), "GER"), dir / "Tallyvane_GER.pdf");
    // The match is case-sensitive: "ger" and the empty code both get the English manual.
    for (const char* language : {"ENG", "FRA", "", "ger"}) {
        EXPECT_EQ(manualPath(dir.path(), language), dir / "Tallyvane_ENG.pdf") << language;
    }
}

TEST(Program, TheManualButtonNeedsTheManualOfTheLanguage) {
    const struct {
        bool english;
        bool german;
        const char* language;
        bool offered;
    } cases[] = {
        {true, false, "GER", false}, {true, false, "FRA", true},  {true, false, "ENG", true},
        {false, true, "GER", true},  {false, true, "ENG", false}, {false, false, "ENG", false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        if (c.english) {
            writeFile(dir / "Tallyvane_ENG.pdf", "%PDF");
        }
        if (c.german) {
            writeFile(dir / "Tallyvane_GER.pdf", "%PDF");
        }
        // Nothing falls back to the German file: with only it present, "ENG" finds nothing, and
        // "GER" with only the English file finds nothing too.
        EXPECT_EQ(manualAvailable(dir.path(), c.language), c.offered)
            << c.language << " eng=" << c.english << " ger=" << c.german;
    }
}

TEST(Program, AFolderNamedLikeTheManualIsNoManual) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Tallyvane_ENG.pdf");
    EXPECT_FALSE(manualAvailable(dir.path(), "ENG"));
}

TEST(Program, SignatureLine) {
    // TALLYVANE_VERSION is a string literal joined to " v" at compile time before being appended
    // to kProgramSignature.
    EXPECT_EQ(signatureLine(), std::string(kProgramSignature) + " v" TALLYVANE_VERSION);
}
