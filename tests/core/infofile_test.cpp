// The model information file: where it lies, how its text is decoded, and the keys read
// from section "FileInfo".
#include "core/inventory/modelinfo.h"

#include "core/platform/files.h"
#include "core/platform/text.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using test::TempDir;
using test::writeFile;

// The information file takes the model's stem plus .ini in the same directory; an upper-case
// extension is replaced too, and non-ASCII letters, spaces and brackets stay as they are.
TEST(ModelInfoFile, LiesBesideTheModelWithTheStemAsName) {
    const struct {
        const char* directory;
        const char* modelname;
        const char* file;
    } cases[] = {
        {"/kvz/Resourcen/Immobilien/", "Haus.3dm", "/kvz/Resourcen/Immobilien/Haus.ini"},
        {"/kvz/Resourcen/", "GWAGEN_G10.3DM", "/kvz/Resourcen/GWAGEN_G10.ini"},
        {"/kvz/Gebäude/", "Wohnhaus_Lindenhöf_1.3dm", "/kvz/Gebäude/Wohnhaus_Lindenhöf_1.ini"},
        {"/kvz/", "Lok (grün).3dm", "/kvz/Lok (grün).ini"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::pathToUtf8(modelInfoPath(c.directory, c.modelname)), c.file)
            << c.modelname;
    }
}

// informationText keeps valid UTF-8, reads other 8-bit text as the Western code page, drops a
// UTF-8 byte-order mark and decodes UTF-16 little-endian after its mark.
TEST(ModelInfoFile, TextIsUtf8OrTheWesternCodePage) {
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"UTF-8 as it is", "Name_GER=Gartenlaube Müller", "Name_GER=Gartenlaube Müller"},
        {"8-bit umlauts", "Name_GER=Gartenlaube M\xFCller \xC4\xD6\xDF",
         "Name_GER=Gartenlaube Müller ÄÖß"},
        {"8-bit euro and quotes", "\x80 \x84x\x93", "€ „x“"},
        {"UTF-8 byte-order mark dropped", "\xEF\xBB\xBF[FileInfo]", "[FileInfo]"},
        {"UTF-16 with byte-order mark", "\xFF\xFE" + platform::utf8ToUtf16le("Name=Öl"), "Name=Öl"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(informationText(c.bytes), c.text) << c.name;
    }
}

// Decimal with an optional minus sign and hexadecimal after 0x or 0X are read; a missing value, $,
// trailing text, a fraction, a bare 0x or a number too big for int gives 23.
TEST(ModelInfoFile, IconIsDecimalOrHexadecimalAfter0x) {
    const struct {
        std::optional<std::string> value;
        int icon;
    } cases[] = {
        {std::nullopt, 23}, {"7", 7},    {"154", 154},        {"0x1F", 31}, {"0X10", 16},
        {"-3", -3},         {"$10", 23}, {"abc", 23},         {"", 23},     {"12abc", 23},
        {"1.5", 23},        {"0x", 23},  {"99999999999", 23},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iconNumber(c.value), c.icon) << c.value.value_or("(missing)");
    }
}

// Section and key names match in any case and only the [fileinfo] section counts; values are
// trimmed and lose their surrounding quotes, while content keeps the whole text.
TEST(ModelInfoFile, ReadsTheKeysOfFileInfoWithoutRegardToCase) {
    const std::string file =
        "[Other]\r\nName_GER=Falsch\r\nIcon=1\r\n"
        "[fileinfo]\r\nNAME_GER=Fachwerkhaus\r\nname_eng= Half-timbered house \r\n"
        "Name_Fra=Maison à colombages\r\nName_POL=Dom\r\n"
        "creator_model=\"K. Müller\"\r\nicon=0x2A\r\n";
    const ModelInfo info = parseModelInfo(file);
    EXPECT_EQ(info.nameGer, "Fachwerkhaus");
    EXPECT_EQ(info.nameEng, "Half-timbered house");
    EXPECT_EQ(info.nameFra, "Maison à colombages");
    EXPECT_EQ(info.namePol, "Dom");
    EXPECT_EQ(info.creator, "K. Müller");
    EXPECT_EQ(info.icon, 42);
    EXPECT_EQ(info.content, file);

    // displayName knows upper-case ENG, GER and FRA only; POL, "fra" and an empty code give an
    // empty name.
    const struct {
        const char* language;
        const char* name;
    } languages[] = {{"ENG", "Half-timbered house"},
                     {"GER", "Fachwerkhaus"},
                     {"FRA", "Maison à colombages"},
                     {"POL", ""}, // the Polish name only ever shows in the window
                     {"fra", ""},
                     {"", ""}};
    for (const auto& l : languages) {
        EXPECT_EQ(info.displayName(l.language), l.name) << l.language;
    }
}

// Absent keys read as empty strings, and the icon falls back to kDefaultModelIcon whether the
// section is there or not.
TEST(ModelInfoFile, MissingKeysAreEmptyAndTheIconIs23) {
    const ModelInfo info = parseModelInfo("[FileInfo]\nName_GER=Nur deutsch\n");
    EXPECT_EQ(info.nameGer, "Nur deutsch");
    EXPECT_EQ(info.nameEng, "");
    EXPECT_EQ(info.creator, "");
    EXPECT_EQ(info.icon, kDefaultModelIcon);
    EXPECT_EQ(parseModelInfo("no section at all").icon, kDefaultModelIcon);
}

// 3000 two-byte letters: the cut counts characters, not bytes, so 2047 ü remain.
TEST(ModelInfoFile, ValuesAreCutTo2047Characters) {
    std::string name;
    for (int i = 0; i < 3000; ++i) {
        name += "ü";
    }
    const ModelInfo info = parseModelInfo("[FileInfo]\nName_ENG=" + name + "\n");
    EXPECT_EQ(platform::characterCount(info.nameEng), 2047u);
}

// parseModelInfo decodes 8-bit text itself, so names from such a file come out as UTF-8.
TEST(ModelInfoFile, EightBitFileGivesReadableNames) {
    const ModelInfo info = parseModelInfo("[FileInfo]\r\nName_GER=Stra\xDF"
                                          "enbahnweiche\r\nCreator_Model=J\xFCrgen\r\n");
    EXPECT_EQ(info.nameGer, "Straßenbahnweiche");
    EXPECT_EQ(info.creator, "Jürgen");
}

// A missing path and a directory both give no value instead of an error; only a file is parsed.
TEST(ModelInfoFile, MissingFileIsNothing) {
    TempDir dir;
    EXPECT_FALSE(readModelInfo(dir / "none.ini").has_value());
    std::filesystem::create_directory(dir / "folder.ini");
    EXPECT_FALSE(readModelInfo(dir / "folder.ini").has_value());

    writeFile(dir / "Haus.ini", "[FileInfo]\nName_ENG=House\n");
    const auto info = readModelInfo(dir / "Haus.ini");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->nameEng, "House");
}
