// The system registry through the program's reader, on keys made by the tests.
#include "core/platform/registry.h"
#include "core/platform/registry_win.h"
#include "core/program/discovery.h"
#include "support/fixture_win.h"

#include <gtest/gtest.h>

#include <aclapi.h>

#include <vector>

using namespace tallyvane;
using namespace tallyvane::platform;
using test::ScratchKey;

namespace {

// Start of each simulator version key; the tests append the version number and \KVZR.
const std::string kVarnel = "SOFTWARE\\Varnel\\KVZ ";

// Opened with an empty program folder path; the tests call this again for each read.
std::unique_ptr<Registry> systemRegistry() {
    return openSystemRegistry({});
}

// The tests make the simulator's and the catalogue's keys themselves; on a machine where
// they exist already there is nothing to test.
bool keysExistAlready() {
    // A discovered version or a catalogue key that opens is enough to count as existing, since
    // either would mix the machine's own keys into what the tests expect.
    const Installation found = discoverInstallation(*systemRegistry());
    const auto catalogue =
        systemRegistry()->open(RootKey::CurrentUser, catalogueKeyPath(), KEY_READ);
    return !found.versions.empty() || catalogue != nullptr;
}

} // namespace

// Four versions are made: 12 as REG_SZ, 15 as REG_EXPAND_SZ with a non-ASCII name, 13 only in the
// 32-bit view, and 16 without Directory. Discovery must return 12, 15 and 16 with their folders as
// stored, the expandable one not expanded, and take the catalogue root from Data.
TEST(WindowsRegistry, DiscoveryReadsTheSimulatorKeysOfThe64BitViewOnly) {
    if (keysExistAlready()) {
        GTEST_SKIP() << "the simulator's or the catalogue's keys exist on this machine";
    }
    const ScratchKey v12(HKEY_LOCAL_MACHINE, kVarnel + "12.00\\KVZR");
    v12.setText("Directory", "D:\\Spiele\\KVZ 12\\");
    const ScratchKey v15(HKEY_LOCAL_MACHINE, kVarnel + "15.00\\KVZR");
    v15.setText("Directory", "C:\\Program Files\\Varnel\\KVZ Ä 15\\", REG_EXPAND_SZ);
    // Version 13 exists only where 32-bit programs look (Wow6432Node): not installed.
    const ScratchKey v13(HKEY_LOCAL_MACHINE, kVarnel + "13.00\\KVZR", KEY_WOW64_32KEY);
    v13.setText("Directory", "C:\\KVZ13\\");
    // Version 16 without its value "Directory" is offered with an empty folder.
    const ScratchKey v16(HKEY_LOCAL_MACHINE, kVarnel + "16.00\\KVZR");
    const ScratchKey catalogue(HKEY_CURRENT_USER, "Software\\Quelt\\KVZ_DeridaDurived\\Settings");
    catalogue.setText("Data", "C:\\DeridaDurived\\");

    const Installation found = discoverInstallation(*systemRegistry());
    ASSERT_EQ(found.versions.size(), 3u);
    EXPECT_EQ(found.versions[0].number, 12);
    EXPECT_EQ(found.versions[0].directory, "D:\\Spiele\\KVZ 12\\");
    EXPECT_EQ(found.versions[1].number, 15);
    EXPECT_EQ(found.versions[1].directory, "C:\\Program Files\\Varnel\\KVZ Ä 15\\");
    EXPECT_EQ(found.versions[2].number, 16);
    EXPECT_EQ(found.versions[2].directory, "");
    EXPECT_TRUE(found.cataloguePresent);
    EXPECT_EQ(found.catalogueRoot, "C:\\DeridaDurived\\");
}

// A new key is made on each pass. Presence depends on the text in Data, not on the key alone: no
// value and "xx" count as absent, while the empty text and "XX" count as present and become the
// root.
TEST(WindowsRegistry, CatalogueDataDecidesWhetherTheToolIsPresent) {
    if (keysExistAlready()) {
        GTEST_SKIP() << "the simulator's or the catalogue's keys exist on this machine";
    }
    const struct {
        const char* data; // nullptr: no value "Data"
        bool present;
    } cases[] = {{"xx", false}, {"", true}, {nullptr, false}, {"XX", true}};
    for (const auto& c : cases) {
        const ScratchKey key(HKEY_CURRENT_USER, "Software\\Quelt\\KVZ_DeridaDurived\\Settings");
        if (c.data != nullptr) {
            key.setText("Data", c.data);
        }
        const Installation found = discoverInstallation(*systemRegistry());
        EXPECT_EQ(found.cataloguePresent, c.present) << (c.data ? c.data : "(none)");
        // catalogueRoot is empty whenever the catalogue counts as absent, even when Data holds
        // text.
        EXPECT_EQ(found.catalogueRoot, c.present ? c.data : "");
    }
}

TEST(WindowsRegistry, ReadsTextValuesAsStoredAndNothingElse) {
    const ScratchKey key(HKEY_CURRENT_USER, "Software\\Tallyvane Test\\Values");
    key.setText("Plain", "C:\\Sim\\");
    key.setText("Expand", "%ProgramFiles%\\Sim", REG_EXPAND_SZ);
    key.setText("Umlaut", "Müller € 日本");
    key.setNumber("Number", 1);
    // A text stored without its terminator, with an odd byte count, and with text after
    // an inner terminator.
    const std::wstring raw = L"abc";
    // Raw sizes: 6 bytes are three wide characters with no terminator, 5 bytes leave half a
    // character over, and sizeof inner covers the six wide characters: "ab", the inner zero, "cd"
    // and the final zero.
    RegSetValueExW(key.handle(), L"NoTerminator", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(raw.data()), 6);
    RegSetValueExW(key.handle(), L"OddSize", 0, REG_SZ, reinterpret_cast<const BYTE*>(raw.data()),
                   5);
    const wchar_t inner[] = L"ab\0cd";
    RegSetValueExW(key.handle(), L"Inner", 0, REG_SZ, reinterpret_cast<const BYTE*>(inner),
                   sizeof inner);

    // The key path is given in another case and with a leading backslash, and it still opens.
    const auto open = systemRegistry()->open(RootKey::CurrentUser,
                                             "\\Software\\TALLYVANE TEST\\values", kKeyAllAccess);
    ASSERT_NE(open, nullptr);
    // Value names match without regard to case, and text comes back unexpanded, as UTF-8. A dword
    // exists but has no text. A missing terminator is accepted, a trailing odd byte is dropped,
    // and reading stops at the first inner zero.
    const struct {
        const char* name;
        std::optional<std::string> text;
        bool exists;
    } cases[] = {
        {"Plain", "C:\\Sim\\", true},
        {"plain", "C:\\Sim\\", true},
        {"Expand", "%ProgramFiles%\\Sim", true}, // not expanded
        {"Umlaut", "Müller € 日本", true},
        {"Number", std::nullopt, true},
        {"NoTerminator", "abc", true},
        {"OddSize", "ab", true},
        {"Inner", "ab", true},
        {"Missing", std::nullopt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(open->readText(c.name), c.text) << c.name;
        EXPECT_EQ(open->hasValue(c.name), c.exists) << c.name;
    }
    // A missing key gives nullptr, not an empty key.
    EXPECT_EQ(systemRegistry()->open(RootKey::CurrentUser, "Software\\Tallyvane Test\\Missing",
                                     kKeyAllAccess),
              nullptr);
}

TEST(WindowsRegistry, AKeyThatGrantsOnlyReadingIsStillRead) {
    if (keysExistAlready()) {
        GTEST_SKIP() << "the simulator's or the catalogue's keys exist on this machine";
    }
    const ScratchKey key(HKEY_LOCAL_MACHINE, kVarnel + "14.00\\KVZR");
    key.setText("Directory", "E:\\KVZ14\\");
    // Everyone may read the key, nobody may write it: what a user without administrator
    // rights finds under HKEY_LOCAL_MACHINE.
    EXPLICIT_ACCESSW read{};
    read.grfAccessPermissions = KEY_READ;
    read.grfAccessMode = SET_ACCESS;
    read.grfInheritance = NO_INHERITANCE;
    read.Trustee.TrusteeForm = TRUSTEE_IS_NAME;
    read.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    read.Trustee.ptstrName = const_cast<wchar_t*>(L"EVERYONE");
    PACL acl = nullptr;
    ASSERT_EQ(SetEntriesInAclW(1, &read, nullptr, &acl), ERROR_SUCCESS);
    ASSERT_EQ(SetSecurityInfo(key.handle(), SE_REGISTRY_KEY,
                              DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, acl, nullptr),
              ERROR_SUCCESS);
    // The ACL built by SetEntriesInAclW belongs to the caller and is freed once it has been set on
    // the key.
    LocalFree(acl);
    // Full access again at the end, so the key can be removed.
    struct Restore {
        HKEY key;
        // A null DACL leaves the key open to everyone. Restore is declared after key, so it is
        // destroyed first and access is back before the ScratchKey is torn down.
        ~Restore() {
            SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                            nullptr, nullptr);
        }
    } restore{key.handle()};

    // Opening directly with full access checks that the new ACL is enforced. Where it succeeds,
    // the refusal this test needs cannot be made, so the test is skipped; any status other than
    // ERROR_ACCESS_DENIED fails it.
    HKEY direct = nullptr;
    const LSTATUS full = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Varnel\\KVZ 14.00\\KVZR", 0,
                                       KEY_ALL_ACCESS | KEY_WOW64_64KEY, &direct);
    if (full == ERROR_SUCCESS) {
        RegCloseKey(direct);
        GTEST_SKIP() << "this system does not check registry access";
    }
    EXPECT_EQ(full, ERROR_ACCESS_DENIED);

    // Discovery only finds version 14 if it falls back to reading after full access is refused.
    const Installation found = discoverInstallation(*systemRegistry());
    ASSERT_EQ(found.versions.size(), 1u);
    EXPECT_EQ(found.versions[0].number, 14);
    EXPECT_EQ(found.versions[0].directory, "E:\\KVZ14\\");
}

namespace {

// A registry stand-in for a user without administrator rights: every access beyond
// reading is refused, as the machine's keys refuse it; reading is passed on to the system.
// It keeps the access masks it was asked for.
std::vector<REGSAM> asked;
// Any mask with a bit beyond KEY_READ and the two view flags is refused. For example,
// KEY_ALL_ACCESS | KEY_WOW64_64KEY is refused, while KEY_READ | KEY_WOW64_64KEY is passed on to
// RegOpenKeyExW.
LSTATUS WINAPI refusingAllButReading(HKEY root, LPCWSTR path, DWORD options, REGSAM access,
                                     PHKEY key) {
    // asked is shared by all three openers and cleared before each case, so each case sees only
    // its own calls.
    asked.push_back(access);
    const REGSAM views = KEY_WOW64_64KEY | KEY_WOW64_32KEY;
    if ((access & ~(KEY_READ | views)) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    return RegOpenKeyExW(root, path, options, access, key);
}
// Refuses every mask, so the second ask, for reading, fails too.
LSTATUS WINAPI refusingEverything(HKEY, LPCWSTR, DWORD, REGSAM access, PHKEY) {
    asked.push_back(access);
    return ERROR_ACCESS_DENIED;
}
// Reports a missing key, which must not lead to a second ask.
LSTATUS WINAPI missing(HKEY, LPCWSTR, DWORD, REGSAM access, PHKEY) {
    asked.push_back(access);
    return ERROR_FILE_NOT_FOUND;
}

} // namespace

// Where full access is refused, the key is opened again for reading, in the view asked
// for, and read; nothing else is asked again.
TEST(WindowsRegistry, FullAccessRefusedIsAskedAgainForReading) {
    const ScratchKey key(HKEY_CURRENT_USER, "Software\\Tallyvane Test\\Read only");
    key.setText("Directory", "E:\\KVZ14\\");
    const std::wstring path = L"Software\\Tallyvane Test\\Read only";
    // Each case lists the masks openRegistryKey must pass to the opener. There is one second ask,
    // with KEY_READ and the view flag that was asked for, and only after ERROR_ACCESS_DENIED. A
    // request for KEY_READ alone, or a missing key, is asked once, and the status is that of the
    // last ask.
    const struct {
        const char* what;
        KeyOpener open;
        REGSAM access;
        LSTATUS status;
        std::vector<REGSAM> asked;
    } cases[] = {
        {"64-bit view",
         refusingAllButReading,
         KEY_ALL_ACCESS | KEY_WOW64_64KEY,
         ERROR_SUCCESS,
         {KEY_ALL_ACCESS | KEY_WOW64_64KEY, KEY_READ | KEY_WOW64_64KEY}},
        {"32-bit view",
         refusingAllButReading,
         KEY_ALL_ACCESS | KEY_WOW64_32KEY,
         ERROR_SUCCESS,
         {KEY_ALL_ACCESS | KEY_WOW64_32KEY, KEY_READ | KEY_WOW64_32KEY}},
        {"no view",
         refusingAllButReading,
         KEY_ALL_ACCESS,
         ERROR_SUCCESS,
         {KEY_ALL_ACCESS, KEY_READ}},
        {"reading asked for", refusingAllButReading, KEY_READ, ERROR_SUCCESS, {KEY_READ}},
        {"reading refused too",
         refusingEverything,
         KEY_ALL_ACCESS | KEY_WOW64_64KEY,
         ERROR_ACCESS_DENIED,
         {KEY_ALL_ACCESS | KEY_WOW64_64KEY, KEY_READ | KEY_WOW64_64KEY}},
        {"a missing key", missing, KEY_ALL_ACCESS, ERROR_FILE_NOT_FOUND, {KEY_ALL_ACCESS}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        HKEY opened = nullptr;
        EXPECT_EQ(openRegistryKey(c.open, HKEY_CURRENT_USER, path.c_str(), c.access, &opened),
                  c.status);
        EXPECT_EQ(asked, c.asked);
        if (c.status == ERROR_SUCCESS) {
            ASSERT_NE(opened, nullptr);
            // Reading Directory through the returned handle shows that the key opened for reading
            // can be used.
            wchar_t text[64] = {};
            DWORD size = sizeof(text);
            EXPECT_EQ(RegQueryValueExW(opened, L"Directory", nullptr, nullptr,
                                       reinterpret_cast<LPBYTE>(text), &size),
                      ERROR_SUCCESS);
            EXPECT_EQ(std::wstring(text), L"E:\\KVZ14\\");
            RegCloseKey(opened);
        }
    }
}
