/*
 * These tests check RegistryData built from registry text held in memory, not from the system
 * registry. Exports are read with either header, as plain text, as UTF-8 with a byte-order mark
 * and as UTF-16LE with one. Texts that are not exports are refused, and damaged input keeps only
 * what can be read from it. Wine files are read with a path mapper that runs only when a text
 * value is read. Keys are opened by root and backslash path, without regard to case, and read with
 * hasValue and readText, often through the fixture's textAt.
 */
#include "core/platform/regfile.h"
#include "core/platform/text.h"

#include "support/fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

using namespace tallyvane::platform;

using tallyvane::test::textAt;

// Expand's twelve version 5 bytes and six REGEDIT4 bytes give the same five characters. So version
// 5 hex(2) data is read in two-byte units and REGEDIT4 data in single bytes, each ending at its
// zero; the version 5 line also continues onto an indented line.
TEST(RegFile, ReadsAnExportInEitherFormatAndEncoding) {
    const std::string v5 = "Windows Registry Editor Version 5.00\r\n\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\r\n"
                           "\"Directory\"=\"D:\\\\Sim 17\\\\\"\r\n"
                           "\"Expand\"=hex(2):25,00,41,00,25,00,5c,00,\\\r\n"
                           "  78,00,00,00\r\n"
                           "\"Number\"=dword:00000001\r\n"
                           "[HKEY_CURRENT_USER\\Software\\Quelt]\r\n"
                           "@=\"default \\\"quoted\\\"\"\r\n";
    const std::string regedit4 =
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]\n"
        "\"Directory\"=\"D:\\\\Sim 17\\\\\"\n"
        "\"Expand\"=hex(2):25,41,25,5c,78,00\n";
    // The same export is tried as written, as REGEDIT4 with bare LF line ends, as UTF-16LE after
    // an FF FE mark, and as UTF-8 after an EF BB BF mark.
    for (const std::string& bytes :
         {v5, regedit4, std::string("\xFF\xFE") + utf8ToUtf16le(v5), "\xEF\xBB\xBF" + v5}) {
        RegistryData reg;
        ASSERT_TRUE(reg.addRegFile(bytes));
        // Key path and value name are given in other cases than written; the next lookup also
        // drops the leading backslash; both still match.
        EXPECT_EQ(
            textAt(reg, RootKey::LocalMachine, "\\software\\VARNEL\\KVZ 17.00\\KVZR", "directory"),
            "D:\\Sim 17\\");
        EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Expand"),
                  "%A%\\x");
        // Varnel is never listed itself but exists because a key below it does; it holds none of
        // its child's values.
        auto key = reg.open(RootKey::LocalMachine, "\\SOFTWARE\\Varnel", kKeyAllAccess);
        ASSERT_TRUE(key) << "a parent of a listed key exists";
        EXPECT_FALSE(key->hasValue("Directory"));
    }
    RegistryData reg;
    ASSERT_TRUE(reg.addRegFile(v5));
    auto kvz = reg.open(RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", 0xF013F);
    ASSERT_TRUE(kvz);
    EXPECT_TRUE(kvz->hasValue("Number"));
    // A dword value exists, but readText gives nullopt for anything that is not text.
    EXPECT_EQ(kvz->readText("Number"), std::nullopt) << "not a text value";
    // "@" names the key's default value, read with the empty name; the escaped quotes inside it
    // are unescaped.
    EXPECT_EQ(textAt(reg, RootKey::CurrentUser, "\\Software\\Quelt", ""), "default \"quoted\"");
    EXPECT_EQ(reg.open(RootKey::CurrentUser, "\\SOFTWARE\\Varnel", kKeyAllAccess), nullptr)
        << "roots are separate";
}

TEST(RegFile, RefusesTextsThatAreNotExports) {
    RegistryData reg;
    // The empty text and key lines without a header are both refused, and neither leaves anything
    // behind.
    EXPECT_FALSE(reg.addRegFile(""));
    EXPECT_FALSE(reg.addRegFile("[HKEY_LOCAL_MACHINE\\X]\n\"a\"=\"b\"\n"));
    EXPECT_TRUE(reg.empty());
}

TEST(RegFile, BadInputGivesWhatItHolds) {
    // A fixed seed makes the random bytes the same on every run.
    std::mt19937 rng(11);
    std::string random(32 * 1024, '\0');
    for (char& c : random) {
        c = static_cast<char>(rng());
    }
    const std::string header = "Windows Registry Editor Version 5.00\r\n";
    const std::string keyA = "[HKEY_LOCAL_MACHINE\\A]\r\n";
    // With the header, random lines count as an export yet make no key A. A 10 MiB key name whose
    // closing bracket never comes makes no key. A value name without its closing quote makes key A
    // but no value. UTF-16 without a mark and a header cut at 20 characters are refused.
    const struct {
        const char* what;
        std::string bytes;
        bool anExport;                   // addRegFile's answer
        bool aWineFile;                  // addWineFile's answer
        bool keyAExists;                 // in what the export gave
        const char* name;                // a value of key A that the line meant
        std::optional<std::string> text; // what it reads as: nothing when there is no value
    } cases[] = {
        {"random bytes", random, false, false, false, "", std::nullopt},
        {"random lines", header + random, true, false, false, "", std::nullopt},
        {"a key name without its end",
         header + "[HKEY_LOCAL_MACHINE\\" + std::string(10 * 1024 * 1024, 'k'), true, false, false,
         "", std::nullopt},
        {"a name without its end", header + keyA + "\"unterminated=\"x", true, false, true,
         "unterminated=", std::nullopt},
        // Half a byte gives no byte: an empty text.
        {"a continued line at the end", header + keyA + "\"h\"=hex(2):4\\", true, false, true, "h",
         ""},
        {"UTF-16 without a byte-order mark", utf8ToUtf16le(header + keyA), false, false, false, "",
         std::nullopt},
        {"half a header", header.substr(0, 20), false, false, false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegistryData reg;
        EXPECT_EQ(reg.addRegFile(c.bytes), c.anExport);
        const auto a = reg.open(RootKey::LocalMachine, "\\A", kKeyAllAccess);
        EXPECT_EQ(a != nullptr, c.keyAExists);
        if (a) {
            EXPECT_EQ(a->hasValue(c.name), c.text.has_value());
            EXPECT_EQ(a->readText(c.name), c.text);
        }
        // A refused text must not keep anything it read before it was refused.
        if (!c.anExport) {
            EXPECT_TRUE(reg.empty());
        }
        RegistryData wine;
        // None of these bytes is a Wine file, and none gives key A that way.
        EXPECT_EQ(wine.addWineFile(c.bytes, RootKey::LocalMachine), c.aWineFile);
        EXPECT_EQ(wine.open(RootKey::LocalMachine, "\\A", kKeyAllAccess), nullptr);
    }
}

TEST(RegFile, ReadsAKeyNestedHundredsOfThousandsDeep) {
    // 200 KB of one key: every level a name of its own. Reading, opening and dropping the
    // registry must neither store each ancestor's whole path nor recurse per level.
    std::string path;
    // 100000 levels of "\a" make a path of 200000 characters.
    for (int i = 0; i < 100000; ++i) {
        path += "\\a";
    }
    const std::string file =
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE" + path + "]\r\n\"Directory\"=\"C:\\\\KVZ\\\\\"\r\n";
    {
        RegistryData reg;
        ASSERT_TRUE(reg.addRegFile(file));
        EXPECT_EQ(textAt(reg, RootKey::LocalMachine, path, "Directory"), "C:\\KVZ\\");
        // The first 1000 characters reach level 500, an existing ancestor; one level below the
        // deepest key does not exist.
        EXPECT_NE(reg.open(RootKey::LocalMachine, path.substr(0, 1000), kKeyRead), nullptr);
        EXPECT_EQ(reg.open(RootKey::LocalMachine, path + "\\b", kKeyRead), nullptr);
    }
    // An open key keeps what it reads, even when the registry is gone.
    std::unique_ptr<RegistryKey> key;
    {
        RegistryData reg;
        reg.addRegFile(file);
        key = reg.open(RootKey::LocalMachine, path, kKeyRead);
    }
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readText("Directory"), "C:\\KVZ\\");
}

// Each of the 500 lines adds 41,00,42,00 and ends in a comma and backslash before CRLF and four
// spaces of indent. The final 00,00 ends the text, so Long reads as AB 500 times.
TEST(RegFile, JoinsOnlyTheContinuationsOfHexValues) {
    // A hex value over many lines, indented as Registry Editor writes it, and a text
    // value whose line happens to end in a backslash.
    std::string lines = "\"Long\"=hex(2):";
    std::string expected;
    for (int i = 0; i < 500; ++i) {
        lines += "41,00,42,00,\\\r\n    ";
        expected += "AB";
    }
    lines += "00,00\r\n";
    // Path ends in an escaped backslash before its closing quote, and Odd is a dword line that
    // ends in a backslash. Neither is a hex value, so neither takes in the following line.
    const std::string file = "Windows Registry Editor Version 5.00\r\n\r\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\T]\r\n" +
                             lines +
                             "\"Path\"=\"C:\\\\\"\r\n\"Odd\"=dword:1 \\\r\n\"Next\"=\"n\"\r\n";
    RegistryData reg;
    ASSERT_TRUE(reg.addRegFile(file));
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "SOFTWARE\\T", "Long"), expected);
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "SOFTWARE\\T", "Path"), "C:\\");
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "SOFTWARE\\T", "Next"), "n")
        << "a line without a hex value is not continued";
}

TEST(WineRegistryFile, MapsDrivePathsOnlyWhenTheyAreRead) {
    std::string system = "WINE REGISTRY Version 2\n\n";
    for (int i = 0; i < 50; ++i) {
        system += "[Software\\\\V" + std::to_string(i) + "] 1700000000\n\"Directory\"=\"C:\\\\V" +
                  std::to_string(i) + "\\\\\"\n\"Name\"=\"not a path\"\n";
    }
    int calls = 0;
    RegistryData reg;
    ASSERT_TRUE(reg.addWineFile(system, RootKey::LocalMachine, [&calls](const std::string& p) {
        ++calls;
        return "/host/" + p.substr(3);
    }));
    EXPECT_EQ(calls, 0) << "nothing is mapped while the file is read";
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "\\Software\\V7", "Directory"), "/host/V7\\");
    EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "\\Software\\V7", "Name"), "not a path");
    // The one call came from V7's Directory: reading Name mapped nothing, and no other key's
    // values were mapped.
    EXPECT_EQ(calls, 1);
    const auto key = reg.open(RootKey::LocalMachine, "\\Software\\V8", kKeyRead);
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->hasValue("Directory"));
    EXPECT_EQ(calls, 1) << "asking whether a value exists maps nothing";
}
