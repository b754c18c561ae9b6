// The spreadsheet application's version from the registry, its limits and text cutting.
#include "core/export/formatted/spreadsheetversion.h"
#include "core/platform/regfile.h"
#include "core/platform/text.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using tallyvane::platform::RegistryData;

// With no matching key the probe answers 99. With two version keys the higher number wins. A
// subkey below a version key still counts. Key names match whatever their letter case. Version 13,
// another application's key and keys under HKEY_LOCAL_MACHINE give no version.
TEST(SpreadsheetVersion, TheFirstExistingKeyFromTheNewestDown) {
    const struct {
        std::string keys;
        int version;
    } cases[] = {
        {"", 99},
        {"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Excel]\r\n"
         "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\12.0\\Excel]\r\n",
         16},
        {"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\14.0\\Excel\\Options]\r\n"
         "[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\11.0\\Excel]\r\n",
         14},
        {"[HKEY_CURRENT_USER\\SOFTWARE\\MICROSOFT\\OFFICE\\8.0\\EXCEL]\r\n", 8},
        {"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\13.0\\Excel]\r\n", 99},
        {"[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Word]\r\n", 99},
        {"[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office\\16.0\\Excel]\r\n", 99},
    };
    for (const auto& c : cases) {
        RegistryData registry;
        // The header line is prepended so each case string holds only key lines; the empty case
        // gives a registry with no keys.
        ASSERT_TRUE(registry.addRegFile("Windows Registry Editor Version 5.00\r\n\r\n" + c.keys));
        EXPECT_EQ(probeSpreadsheetVersion(registry), c.version) << c.keys;
    }
}

// Among versions below 12, only 9 allows 99999 characters of text. From 12 on, sheets grow to
// 1048576 rows by 16384 columns. 99, the answer when no key is found, gets the newest limits.
TEST(SpreadsheetVersion, LimitsByVersion) {
    const struct {
        int version;
        long rows;
        int columns;
        std::size_t text;
    } cases[] = {{8, 65536, 256, 910},        {9, 65536, 256, 99999},
                 {10, 65536, 256, 910},       {11, 65536, 256, 910},
                 {12, 1048576, 16384, 99999}, {16, 1048576, 16384, 99999},
                 {99, 1048576, 16384, 99999}};
    for (const auto& c : cases) {
        const SpreadsheetLimits limits = spreadsheetLimits(c.version);
        EXPECT_EQ(limits.maxRows, c.rows) << c.version;
        EXPECT_EQ(limits.maxColumns, c.columns) << c.version;
        EXPECT_EQ(limits.maxTextLength, c.text) << c.version;
    }
}

// A text is cut once its character count reaches the limit. 909 characters stay; 910 or more
// become 907 characters plus "...", which is 910 characters in all.
TEST(SpreadsheetVersion, TextsReachingTheLimitAreCut) {
    const std::string a909(909, 'a');
    EXPECT_EQ(cutToLimit(a909, 910), a909);
    EXPECT_EQ(cutToLimit(a909 + "b", 910), std::string(907, 'a') + "...");
    EXPECT_EQ(cutToLimit(a909 + "bc", 910), std::string(907, 'a') + "...");
    // Characters, not bytes: 909 umlauts stay, 910 are cut without splitting one.
    std::string umlauts;
    for (int i = 0; i < 909; ++i) {
        umlauts += "ä";
    }
    EXPECT_EQ(cutToLimit(umlauts, 910), umlauts);
    // 909 two-byte umlauts plus "ö" make 910 characters in 1820 bytes. The cut keeps 907 umlauts,
    // so it falls between characters.
    const std::string cut = cutToLimit(umlauts + "ö", 910);
    EXPECT_EQ(platform::characterCount(cut), 910u);
    EXPECT_TRUE(platform::isValidUtf8(cut));
    EXPECT_TRUE(cut.ends_with("ä..."));
    // An empty text stays empty.
    EXPECT_EQ(cutToLimit("", 910), "");
}
