// Folder listings on POSIX systems: dot names are hidden, links count as their targets,
// entries sort by their upper-cased names.
#include "core/platform/direnum.h"
#include "support/fixture.h"
#include "support/fixture_user.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace tallyvane::platform;
using tallyvane::test::makeTree;
using tallyvane::test::TempDir;

namespace {

// Flattens a listing into a map from name to kind and hidden flag, so the comparison ignores the
// order entries were read in; two entries with the same name would fold into one key.
std::map<std::string, std::pair<EntryKind, bool>> entriesOf(const FolderListing& listing) {
    std::map<std::string, std::pair<EntryKind, bool>> out;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        out[std::string(listing.name(i))] = {listing.kind(i), listing.hidden(i)};
    }
    return out;
}

} // namespace

TEST(FolderListing, ReportsKindsHiddenNamesAndWhatLinksPointTo) {
    TempDir dir;
    makeTree(dir.path(), {"f.txt", ".hidden", "sub/", ".dot/"});
    // Three links: one to a folder, one to a file and one to a name that does not exist; the
    // expected table reports each as its target's kind, and the dangling one as Other.
    std::filesystem::create_directory_symlink("sub", dir / "dirlink");
    std::filesystem::create_symlink("f.txt", dir / "filelink");
    std::filesystem::create_symlink("nowhere", dir / "dangling");

    FolderListing listing;
    // The path ends in "/", and the read still has to succeed.
    ASSERT_TRUE(listing.read(dir.path().string() + "/"));
    const auto entries = entriesOf(listing);
    const std::map<std::string, std::pair<EntryKind, bool>> expected = {
        {"f.txt", {EntryKind::File, false}},        {".hidden", {EntryKind::File, true}},
        {"sub", {EntryKind::Directory, false}},     {".dot", {EntryKind::Directory, true}},
        {"dirlink", {EntryKind::Directory, false}}, {"filelink", {EntryKind::File, false}},
        {"dangling", {EntryKind::Other, false}},
    };
    EXPECT_EQ(entries, expected);
}

TEST(FolderListing, SortsByUpperCasedNames) {
    TempDir dir;
    makeTree(dir.path(), {"b", "A_B", "AB", "alpha", "Zeta", "äpfel", "Ärger", ".x"});
    FolderListing listing;
    ASSERT_TRUE(listing.read(dir.path().string()));
    std::vector<std::uint32_t> positions;
    for (std::uint32_t i = 0; i < listing.size(); ++i) {
        positions.push_back(i);
    }
    // Positions start in read order and are rearranged in place; the names are then looked up
    // through them.
    listing.sortAsListed(positions);
    std::vector<std::string> names;
    for (const auto i : positions) {
        names.emplace_back(listing.name(i));
    }
    // Byte order of the capitals: "_" comes after the letters; "ÄPFEL" and "ÄRGER" after
    // every ASCII name; names equal in capitals by their stored bytes.
    const std::vector<std::string> expected = {".x", "AB",   "alpha", "A_B",
                                               "b",  "Zeta", "äpfel", "Ärger"};
    EXPECT_EQ(names, expected);
}

TEST(FolderListing, TellsTheSameFolderByItsIdentity) {
    TempDir dir;
    makeTree(dir.path(), {"real/"});
    std::filesystem::create_directory_symlink("real", dir / "link");
    FolderListing a;
    FolderListing b;
    ASSERT_TRUE(a.read((dir / "real").string()));
    ASSERT_TRUE(b.read((dir / "link").string()));
    EXPECT_EQ(a.id(), b.id());
    ASSERT_TRUE(b.read(dir.path().string()));
    EXPECT_FALSE(a.id() == b.id());
}

TEST(FolderListing, AFolderThatCannotBeReadGivesNothing) {
    // Runs without root rights, because root reads a folder whatever its mode bits, and the locked
    // case below would then pass the read.
    TALLYVANE_RUN_AS_ORDINARY_USER();
    TempDir dir;
    makeTree(dir.path(), {"file", "locked/inner"});
    FolderListing listing;
    EXPECT_FALSE(listing.read((dir / "missing").string()));
    EXPECT_FALSE(listing.read((dir / "file").string())); // a file where a folder should be
    // Both reads failed, and the listing holds no entries afterwards.
    EXPECT_EQ(listing.size(), 0u);
    // perms::none clears every mode bit, so an ordinary user can no longer open the folder.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
    EXPECT_FALSE(listing.read((dir / "locked").string()));
}
