/*
 * Tests case-insensitive wildcard matching of names and the folder listing: entry kinds, hidden
 * dot names, links seen as their targets, sorting by upper-cased names, folder identity and failed
 * reads. Wildcard cases call WildcardPattern::matches on one pattern and one name each. The
 * listing tests build a tree in a fresh TempDir with makeTree, call FolderListing::read and then
 * query entries by index through name, kind, hidden and id. A failed read leaves the listing
 * empty, and a later read can reuse the same object.
 */
#include "platform/direnum.h"
#include "platform/wildcard.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace tallyvane::platform;
using tallyvane::test::makeTree;
using tallyvane::test::TempDir;

// The pattern must cover the whole name: "haus.3dm.bak" and "Handbuch.pdf " with its trailing
// space fail. "*" may match nothing, so ".3dm" and the empty name match. "?" takes one character,
// so the two UTF-8 bytes of "ä" count as one.
TEST(Wildcard, MatchesWithoutRegardToLetterCase) {
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.3dm", "Haus_01.3dm", true},
        {"*.3dm", "HAUS.3DM", true},
        {"*.3dm", "haus.3dmx", false},
        {"*.3dm", "haus.3dm.bak", false},
        {"*.3dm", ".3dm", true},
        {"*.3dm", "3dm", false},
        {"*.dds", "äpfel.DDS", true},
        {"*.DDS", "Straße.dds", true},
        {"?.3dm", "ä.3dm", true}, // "?" is one character, not one byte
        {"?.3dm", "ab.3dm", false},
        {"a*b?c", "AxxbYc", true},
        {"a*b?c", "abc", false},
        {"*", "", true},
        {"*.ä", "X.Ä", true}, // a non-ASCII literal goes through the full comparison
        {"*.pdf", "Handbuch.pdf ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WildcardPattern(c.pattern).matches(c.name), c.matches)
            << c.pattern << " / " << c.name;
    }
}

namespace {

// Flattens a listing into a name-keyed map, so the comparison does not depend on read order.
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
    // A folder link, a file link and a dangling link; the expected table gives the first two their
    // targets' kinds and the dangling one Other, none of them hidden.
    std::filesystem::create_directory_symlink("sub", dir / "dirlink");
    std::filesystem::create_symlink("f.txt", dir / "filelink");
    std::filesystem::create_symlink("nowhere", dir / "dangling");

    FolderListing listing;
    // The trailing "/" on the folder path must be accepted.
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
    // Positions enter in read order, 0 to size-1, and are reordered in place.
    listing.sortAsListed(positions);
    std::vector<std::string> names;
    for (const auto i : positions) {
        names.emplace_back(listing.name(i));
    }
    // Byte order of the capitals: "_" comes after the letters; "ÄPFEL" and "ÄRGER" after
    // every ASCII name; names equal in capitals by their stored bytes.
    const std::vector<std::string> expected = {".x", "AB",   "alpha", "A_B",
                                               "b",  "Zeta", "äpfel", "Ärger"};
    // ".x" comes first because "." is below every letter; "AB" and "alpha" both become "AB…" in
    // capitals and split on "L" against "_".
    EXPECT_EQ(names, expected);
}

TEST(FolderListing, TellsTheSameFolderByItsIdentity) {
    TempDir dir;
    makeTree(dir.path(), {"real/"});
    std::filesystem::create_directory_symlink("real", dir / "link");
    FolderListing a;
    FolderListing b;
    ASSERT_TRUE(a.read((dir / "real").string()));
    // Read through the directory link, the folder yields the same id as through its real name.
    ASSERT_TRUE(b.read((dir / "link").string()));
    EXPECT_EQ(a.id(), b.id());
    // b is read again and now holds the parent folder, whose id differs from a's.
    ASSERT_TRUE(b.read(dir.path().string()));
    EXPECT_FALSE(a.id() == b.id());
}

TEST(FolderListing, AFolderThatCannotBeReadGivesNothing) {
    TempDir dir;
    makeTree(dir.path(), {"file", "locked/inner"});
    FolderListing listing;
    EXPECT_FALSE(listing.read((dir / "missing").string()));
    EXPECT_FALSE(listing.read((dir / "file").string())); // a file where a folder should be
    EXPECT_EQ(listing.size(), 0u);
    // Skipped under root, which can read a folder with no permission bits, so the expected failure
    // would not happen.
    if (!tallyvane::test::runningAsRoot()) {
        std::filesystem::permissions(dir / "locked", std::filesystem::perms::none);
        EXPECT_FALSE(listing.read((dir / "locked").string()));
    }
}
