// Folder listings through the Windows find functions: attributes, identity, order.
#include "core/platform/direnum.h"
#include "core/platform/files.h"
#include "core/platform/wintext.h"
#include "support/fixture.h"
#include "support/fixture_win.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace tallyvane::platform;
using tallyvane::test::makeTree;
using tallyvane::test::setAttributes;
using tallyvane::test::TempDir;
using tallyvane::test::utf8;

TEST(FolderListing, ReportsTheHiddenAndSystemAttributes) {
    TempDir dir;
    makeTree(dir.path(), {"plain.3dm", "hidden.3dm", "system.3dm", "both.3dm", "readonly.3dm",
                          "sub/", "hiddendir/", "systemdir/"});
    // Each file gets its own attribute set. readonly.3dm carries READONLY and ARCHIVE and must
    // still report neither hidden nor system.
    setAttributes(dir / "hidden.3dm", FILE_ATTRIBUTE_HIDDEN);
    setAttributes(dir / "system.3dm", FILE_ATTRIBUTE_SYSTEM);
    setAttributes(dir / "both.3dm", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    setAttributes(dir / "readonly.3dm", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE);
    setAttributes(dir / "hiddendir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    setAttributes(dir / "systemdir", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM);

    FolderListing listing;
    // The path ends in a backslash, and the read has to accept it.
    ASSERT_TRUE(listing.read(utf8(dir.path()) + "\\"));
    std::map<std::string, std::tuple<EntryKind, bool, bool>> entries;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        entries[std::string(listing.name(i))] = {listing.kind(i), listing.hidden(i),
                                                 listing.system(i)};
    }
    const std::map<std::string, std::tuple<EntryKind, bool, bool>> expected = {
        {"plain.3dm", {EntryKind::File, false, false}},
        {"hidden.3dm", {EntryKind::File, true, false}},
        {"system.3dm", {EntryKind::File, false, true}},
        {"both.3dm", {EntryKind::File, true, true}},
        {"readonly.3dm", {EntryKind::File, false, false}},
        {"sub", {EntryKind::Directory, false, false}},
        {"hiddendir", {EntryKind::Directory, true, false}},
        {"systemdir", {EntryKind::Directory, false, true}},
    };
    EXPECT_EQ(entries, expected);
}

TEST(FolderListing, KeepsTheOrderOfTheFileSystem) {
    TempDir dir;
    // Names whose order differs between UTF-8 and UTF-16 (the emoji and the full-width
    // letter), and between bytes and letters in either case.
    makeTree(dir.path(), {"b", "A_B", "AB", "alpha", "Zeta", "äpfel", "Ärger", "\xEF\xBC\xA1",
                          "\xF0\x9F\x98\x80", "Käse.3dm"});

    std::vector<std::string> direct;
    WIN32_FIND_DATAW data{};
    // The reference order comes straight from FindFirstFileW and FindNextFileW over "*", leaving
    // out "." and "..", with each name turned into UTF-8 by fromWide.
    const HANDLE find = FindFirstFileW((dir.path() / "*").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..") {
            direct.push_back(fromWide(name));
        }
    } while (FindNextFileW(find, &data));
    FindClose(find);

    FolderListing listing;
    ASSERT_TRUE(listing.read(utf8(dir.path())));
    std::vector<std::uint32_t> positions;
    // The positions are fed in reverse (size-1 down to 0), so the test passes only if sortAsListed
    // rebuilds the file system's order and does not simply keep the input order.
    for (std::uint32_t i = listing.size(); i-- > 0;) {
        positions.push_back(i);
    }
    listing.sortAsListed(positions);
    std::vector<std::string> names;
    for (const auto i : positions) {
        names.emplace_back(listing.name(i));
    }
    EXPECT_EQ(names, direct);
}

TEST(FolderListing, TellsTheSameFolderByItsIdentity) {
    TempDir dir;
    makeTree(dir.path(), {"Real/", "other/"});
    FolderListing a;
    FolderListing b;
    // "Real" and "\REAL\" differ in letter case and in the trailing separator, yet must give the
    // same id.
    ASSERT_TRUE(a.read(utf8(dir / "Real")));
    ASSERT_TRUE(b.read(utf8(dir.path()) + "\\REAL\\"));
    EXPECT_EQ(a.id(), b.id());
    // b is reused for a different folder, and its id must then differ from a's.
    ASSERT_TRUE(b.read(utf8(dir / "other")));
    EXPECT_FALSE(a.id() == b.id());
}

TEST(FolderListing, AFolderThatCannotBeReadGivesNothing) {
    TempDir dir;
    makeTree(dir.path(), {"file", "Grüße/x"});
    FolderListing listing;
    // A folder name with non-ASCII letters reads fine and lists its one entry, "x".
    ASSERT_TRUE(listing.read(utf8(dir / "Grüße")));
    EXPECT_EQ(listing.size(), 1u);
    EXPECT_FALSE(listing.read(utf8(dir / "missing")));
    // A failed read empties the listing, so the entry from the previous successful read is gone.
    EXPECT_EQ(listing.size(), 0u);
    EXPECT_FALSE(listing.read(utf8(dir / "file"))); // a file where a folder should be
    // A trailing backslash after a file name fails as well.
    EXPECT_FALSE(listing.read(utf8(dir / "file") + "\\"));
    EXPECT_EQ(listing.size(), 0u);
}

TEST(FolderListing, ReadsFoldersBeyondTheClassicPathLimit) {
    TempDir dir;
    std::string deep = utf8(dir.path());
    const std::string part(60, 'p');
    // Six parts of 60 characters, each with a separator, add 366 characters to the temp path; the
    // assertion below checks that the total is over 300.
    for (int i = 0; i < 6; ++i) {
        deep += "\\" + part;
    }
    ASSERT_GT(deep.size(), 300u);
    const std::wstring wide = apiPath(deep);
    // apiPath has to return the "\\?\" long form, which is what makes paths this long usable.
    ASSERT_EQ(wide.rfind(L"\\\\?\\", 0), 0u);
    // Make the folders one by one through the long form, then a file in the last one.
    for (std::size_t at = wide.find(L'\\', 4 + utf8(dir.path()).size()); at != std::wstring::npos;
         at = wide.find(L'\\', at + 1)) {
        // The search starts after the 4-character "\\?\" prefix plus the length of the temp path,
        // so each backslash found ends one new level. Each prefix is created in turn, parents
        // first, and the return value is not checked.
        CreateDirectoryW(wide.substr(0, at).c_str(), nullptr);
    }
    // The last level has no separator after it, so the loop never reaches it and it is created
    // here.
    CreateDirectoryW(wide.c_str(), nullptr);
    // CREATE_NEW fails if the file already exists, so the handle check also confirms that the deep
    // folder was empty.
    const HANDLE file = CreateFileW((wide + L"\\m.3dm").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);

    FolderListing listing;
    // The listing gets the plain deep path, without the long-form prefix.
    ASSERT_TRUE(listing.read(deep));
    ASSERT_EQ(listing.size(), 1u);
    EXPECT_EQ(listing.name(0), "m.3dm");
    EXPECT_TRUE(fileExists(deep + "\\m.3dm"));
    // The deep path names a folder, so fileExists is false and directoryExists is true.
    EXPECT_FALSE(fileExists(deep));
    EXPECT_TRUE(directoryExists(deep));
}
