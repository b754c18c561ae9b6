#include "platform/regfile.h"
#include "platform/text.h"

#include "support/fixture.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallyvane::platform;

using tallyvane::test::textAt;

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
    for (const std::string& bytes :
         {v5, regedit4, std::string("\xFF\xFE") + utf8ToUtf16le(v5), "\xEF\xBB\xBF" + v5}) {
        RegistryData reg;
        ASSERT_TRUE(reg.addRegFile(bytes));
        EXPECT_EQ(
            textAt(reg, RootKey::LocalMachine, "\\software\\VARNEL\\KVZ 17.00\\KVZR", "directory"),
            "D:\\Sim 17\\");
        EXPECT_EQ(textAt(reg, RootKey::LocalMachine, "SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", "Expand"),
                  "%A%\\x");
        auto key = reg.open(RootKey::LocalMachine, "\\SOFTWARE\\Varnel", kKeyAllAccess);
        ASSERT_TRUE(key) << "a parent of a listed key exists";
        EXPECT_FALSE(key->hasValue("Directory"));
    }
    RegistryData reg;
    ASSERT_TRUE(reg.addRegFile(v5));
    auto kvz = reg.open(RootKey::LocalMachine, "\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR", 0xF013F);
    ASSERT_TRUE(kvz);
    EXPECT_TRUE(kvz->hasValue("Number"));
    EXPECT_EQ(kvz->readText("Number"), std::nullopt) << "not a text value";
    EXPECT_EQ(textAt(reg, RootKey::CurrentUser, "\\Software\\Quelt", ""), "default \"quoted\"");
    EXPECT_EQ(reg.open(RootKey::CurrentUser, "\\SOFTWARE\\Varnel", kKeyAllAccess), nullptr)
        << "roots are separate";
}

TEST(RegFile, RefusesTextsThatAreNotExports) {
    RegistryData reg;
    EXPECT_FALSE(reg.addRegFile(""));
    EXPECT_FALSE(reg.addRegFile("[HKEY_LOCAL_MACHINE\\X]\n\"a\"=\"b\"\n"));
    EXPECT_TRUE(reg.empty());
}

TEST(RegFile, SurvivesBadInput) {
    std::mt19937 rng(11);
    std::string random(32 * 1024, '\0');
    for (char& c : random) {
        c = static_cast<char>(rng());
    }
    const std::string header = "Windows Registry Editor Version 5.00\r\n";
    const std::string cases[] = {
        random,
        header + random,
        header + "[HKEY_LOCAL_MACHINE\\" + std::string(10 * 1024 * 1024, 'k'),
        header + "[HKEY_LOCAL_MACHINE\\A]\r\n\"unterminated=\"x",
        header + "[HKEY_LOCAL_MACHINE\\A]\r\n\"h\"=hex(2):4\\",
        utf8ToUtf16le(header + "[HKEY_LOCAL_MACHINE\\A]\r\n"), // UTF-16 without BOM
        header.substr(0, 20),
    };
    for (const auto& bytes : cases) {
        RegistryData reg;
        reg.addRegFile(bytes);
        reg.addWineFile(bytes, RootKey::LocalMachine);
        (void)reg.open(RootKey::LocalMachine, "\\A", kKeyAllAccess);
    }
}
