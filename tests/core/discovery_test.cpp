/*
 * Tests how discoverInstallation reads installed versions and the catalogue tool out of registry
 * data built from .reg text. registryFrom puts the "Version 5.00" header in front of a body and
 * loads it with RegistryData::addRegFile. versionKey writes one version's KVZR key with a single
 * value line. The cases check the ascending order of versions, directories kept as stored, and
 * which shapes of the catalogue's Data value count as present.
 */
#include "core/platform/regfile.h"
#include "core/program/discovery.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using platform::RegistryData;
using platform::RootKey;

namespace {

// EXPECT_TRUE is used because GoogleTest's ASSERT macros cannot appear in a function that returns
// a value.
RegistryData registryFrom(const std::string& body) {
    RegistryData reg;
    EXPECT_TRUE(reg.addRegFile("Windows Registry Editor Version 5.00\r\n\r\n" + body));
    return reg;
}

// For example, versionKey(15, line) gives "[HKEY_LOCAL_MACHINE\SOFTWARE\Varnel\KVZ 15.00\KVZR]",
// CRLF, then the line and another CRLF.
std::string versionKey(int n, const std::string& directoryLine) {
    return "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ " + std::to_string(n) + ".00\\KVZR]\r\n" +
           directoryLine + "\r\n";
}

} // namespace

TEST(Discovery, NothingInstalled) {
    const Installation found = discoverInstallation(registryFrom(""));
    EXPECT_TRUE(found.versions.empty());
    EXPECT_FALSE(found.cataloguePresent);
    EXPECT_EQ(found.catalogueRoot, "");
}

TEST(Discovery, ListsInstalledVersionsInAscendingOrderWithDirectoriesAsStored) {
    // The keys are written as 15, 12 and 17, out of order. 18 must not be listed, and 17 has no
    // Directory value. In .reg text, "\\\\" in C++ source is one escaped backslash, so the stored
    // value is D:\KVZ15\.
    const auto reg = registryFrom(versionKey(15, "\"Directory\"=\"D:\\\\KVZ15\\\\\"") +
                                  versionKey(12, "\"Directory\"=\"C:\\\\Sim\"") +
                                  versionKey(17, "\"Other\"=\"x\"") +
                                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 18.00\\KVZR]\r\n"
                                  "\"Directory\"=\"too new\"\r\n");
    const Installation found = discoverInstallation(reg);
    ASSERT_EQ(found.versions.size(), 3u);
    EXPECT_EQ(found.versions[0].number, 12);
    EXPECT_EQ(found.versions[0].directory, "C:\\Sim");
    EXPECT_EQ(found.versions[1].number, 15);
    EXPECT_EQ(found.versions[1].directory, "D:\\KVZ15\\") << "trailing backslash kept";
    EXPECT_EQ(found.versions[2].number, 17);
    EXPECT_EQ(found.versions[2].directory, "") << "missing Directory is offered empty";
    // Version 12 is labelled "KVZ 12", without the ".00" of its key.
    EXPECT_EQ(versionLabel(found.versions[0].number), "KVZ 12");
}

TEST(Discovery, CatalogueDataDecidesWhetherTheToolIsPresent) {
    const struct {
        const char* name;
        std::string body;
        bool present;
        const char* root;
    } cases[] = {
        {"no key", "", false, ""},
        {"key without Data",
         "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n", false, ""},
        {"Data is xx",
         "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n\"Data\"=\"xx\"\r\n",
         false, ""},
        {"Data is empty",
         "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n\"Data\"=\"\"\r\n",
         true, ""},
        {"Data holds the root",
         "[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n"
         "\"Data\"=\"E:\\\\Katalog\\\\\"\r\n",
         true, "E:\\Katalog\\"},
        {"key under the wrong root",
         "[HKEY_LOCAL_MACHINE\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]\r\n\"Data\"=\"x\"\r\n",
         false, ""},
    };
    for (const auto& c : cases) {
        const Installation found = discoverInstallation(registryFrom(c.body));
        EXPECT_EQ(found.cataloguePresent, c.present) << c.name;
        EXPECT_EQ(found.catalogueRoot, c.root) << c.name;
    }
}
