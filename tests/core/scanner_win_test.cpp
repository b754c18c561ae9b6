// Scans over Windows file attributes and names outside ASCII.
#include "core/inventory/scanner.h"
#include "support/fixture.h"
#include "support/fixture_win.h"
#include "support/tables.h"

#include <gtest/gtest.h>

using namespace tallyvane;
using test::makeTree;
using test::Rows;
using test::rowsOf;
using test::setAttributes;
using test::TempDir;
using test::utf8;

// The Models walk starts at KVZ\Resourcen. Files marked hidden are listed, while files marked
// system, alone or with hidden, are dropped. Folders marked hidden or system are skipped with
// their contents, but a read-only folder is walked. The check goes by attribute, not name: the
// folder Hidden.3dm has no attribute set, so its file is listed.
TEST(ModelScan, HiddenFilesAreListedSystemFilesAndHiddenFoldersAreNot) {
    TempDir dir;
    makeTree(dir / "KVZ",
             {"Resourcen/a_plain.3dm", "Resourcen/b_hidden.3dm", "Resourcen/c_system.3dm",
              "Resourcen/d_both.3dm", "Resourcen/e_readonly.3dm", "Resourcen/f_archive.3dm",
              "Resourcen/Hidden/in_hidden.3dm", "Resourcen/System/in_system.3dm",
              "Resourcen/ReadOnly/in_readonly.3dm", "Resourcen/Hidden.3dm/in_hidden_named.3dm"});
    const auto res = dir / "KVZ" / "Resourcen";
    setAttributes(res / "b_hidden.3dm", FILE_ATTRIBUTE_HIDDEN);
    setAttributes(res / "c_system.3dm", FILE_ATTRIBUTE_SYSTEM);
    setAttributes(res / "d_both.3dm", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    setAttributes(res / "e_readonly.3dm", FILE_ATTRIBUTE_READONLY);
    setAttributes(res / "f_archive.3dm", FILE_ATTRIBUTE_ARCHIVE);
    setAttributes(res / "Hidden", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
    setAttributes(res / "System", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM);
    setAttributes(res / "ReadOnly", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY);

    ScanOptions options;
    options.baseDirectory = utf8(dir / "KVZ");
    const auto table = scanInventory(InventoryKind::Models, options);
    // Column 0 holds the file names, expected here in alphabetical order.
    EXPECT_EQ(
        test::columnOf(*table, 0),
        (std::vector<std::string>{"a_plain.3dm", "b_hidden.3dm", "e_readonly.3dm", "f_archive.3dm",
                                  "in_hidden_named.3dm", "in_readonly.3dm"}));

    // The documentation walk follows the same rules over the whole installation.
    makeTree(dir / "KVZ", {"Doku/h.pdf", "Doku/s.pdf"});
    // Doku sits beside Resourcen and the same options are reused, so the Documents walk must also
    // drop the system file and keep the hidden one.
    setAttributes(dir / "KVZ" / "Doku" / "h.pdf", FILE_ATTRIBUTE_HIDDEN);
    setAttributes(dir / "KVZ" / "Doku" / "s.pdf", FILE_ATTRIBUTE_SYSTEM);
    EXPECT_EQ(test::columnOf(*scanInventory(InventoryKind::Documents, options), 0),
              std::vector<std::string>{"h.pdf"});
}

// Both the installation path and the catalogue path contain non-ASCII characters. Each row has
// four fields: name, folder relative to the installation, full folder path with a trailing
// backslash, and the catalogue picture path or an empty string.
TEST(ModelScan, NamesOutsideAsciiComeBackAsUtf8AndFindTheirCataloguePictures) {
    TempDir dir;
    makeTree(dir / "Spiele Ä" / "KVZ", {"Resourcen/Gebäude/Käse.3dm", "Resourcen/Gebäude/Œuvre.3dm",
                                        "Resourcen/Straße/日本.3dm"});
    makeTree(dir / "Katalog €", {"ImgGross/Gebäude/Käse.jpg", "ImgGross/Straße/日本.jpg"});
    ScanOptions options;
    options.baseDirectory = utf8(dir / "Spiele Ä" / "KVZ");
    options.useCatalogue = true;
    // The trailing backslash lets picture paths be written by plain concatenation, e.g.
    // catalogueRoot + "ImgGross\\Gebäude\\Käse.jpg".
    options.catalogueRoot = utf8(dir / "Katalog €") + "\\";
    const std::string res = options.baseDirectory + "\\Resourcen\\";
    // A model Resourcen\<folder>\<name>.3dm is matched to ImgGross\<folder>\<name>.jpg. Œuvre has
    // no such picture, so its last field is empty.
    const Rows expected = {
        {"Käse.3dm", "Resourcen\\Gebäude", res + "Gebäude\\",
         options.catalogueRoot + "ImgGross\\Gebäude\\Käse.jpg"},
        {"Œuvre.3dm", "Resourcen\\Gebäude", res + "Gebäude\\", ""},
        {"日本.3dm", "Resourcen\\Straße", res + "Straße\\",
         options.catalogueRoot + "ImgGross\\Straße\\日本.jpg"},
    };
    EXPECT_EQ(rowsOf(*scanInventory(InventoryKind::Models, options)), expected);
}
