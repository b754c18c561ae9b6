// The scans on small fixture installations: record order and field values.
#include "core/inventory/catalogue.h"
#include "core/inventory/scanner.h"
#include "core/platform/paths.h"
#include "core/platform/text.h"
#include "support/fixture.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace tallyvane;
using test::makeTree;
using test::native;
using test::Rows;
using test::rowsOf;
using test::scanAt;
using test::TempDir;
using test::utf8;

namespace {

// Column 0 holds each row's file name.
std::vector<std::string> names(const InventoryTable& table) {
    return test::columnOf(table, 0);
}

} // namespace

TEST(ModelScan, FilesOfAFolderThenEachSubfolderDepthFirst) {
    TempDir dir;
    const std::string base = utf8(dir / "KVZ17");
    // The tree mixes models with other files, a hidden file, a ".git" folder, a folder named like
    // a model, and a second root, Resourcen.unp.
    makeTree(dir / "KVZ17",
             {"Resourcen/Zeta.3dm", "Resourcen/alpha.3DM", "Resourcen/.hidden.3dm",
              "Resourcen/A_B.3dm", "Resourcen/AB.3dm", "Resourcen/readme.txt",
              "Resourcen/Immobilien/Haus/Haus_01.3dm", "Resourcen/Immobilien/Haus/haus.dds",
              "Resourcen/.git/x.3dm", "Resourcen/b/c.3dm", "Resourcen/b/sub.3dm/inner.3dm",
              "Resourcen.unp/u.3dm"});
    // Every full folder in the expected rows ends with one separator.
    const std::string res = base + native("/Resourcen/");
    // Files come before subfolders. The expected order fits a comparison with letters folded to
    // upper case: "_" sorts after the letters, so A_B follows alpha, and the subfolder b comes
    // before Immobilien. alpha.3DM shows that the extension matches in any case. readme.txt and
    // haus.dds are left out, and the fourth field is empty because no catalogue is used.
    const Rows expected = {
        {".hidden.3dm", "Resourcen", res, ""}, // hidden files are listed
        {"AB.3dm", "Resourcen", res, ""},
        {"alpha.3DM", "Resourcen", res, ""},
        {"A_B.3dm", "Resourcen", res, ""},
        {"Zeta.3dm", "Resourcen", res, ""},
        {"c.3dm", native("Resourcen/b"), res + native("b/"), ""},
        // A folder named like a model is walked, not listed; ".git" is not entered.
        {"inner.3dm", native("Resourcen/b/sub.3dm"), res + native("b/sub.3dm/"), ""},
        {"Haus_01.3dm", native("Resourcen/Immobilien/Haus"), res + native("Immobilien/Haus/"), ""},
    };
    EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Models, base)), expected);

    // With both sources, the Resourcen.unp rows follow every Resourcen row.
    Rows both = expected;
    both.push_back({"u.3dm", "Resourcen.unp", base + native("/Resourcen.unp/"), ""});
    EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Models, base, ResourceSource::Both)), both);
    // Resourcen.unp alone yields only its own row, which is the last row of both.
    EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Models, base, ResourceSource::ResourcenUnp)),
              Rows(both.end() - 1, both.end()));
}

TEST(ModelScan, MissingFoldersContributeNothing) {
    TempDir dir;
    makeTree(dir.path(), {"file/x"});
    // A missing base and a base that is a file both give an empty table rather than an error.
    EXPECT_EQ(scanAt(InventoryKind::Models, utf8(dir / "missing"))->rowCount(), 0u);
    EXPECT_EQ(scanAt(InventoryKind::Models, utf8(dir / "file/x"))->rowCount(), 0u);
    EXPECT_EQ(scanAt(InventoryKind::Documents, utf8(dir / "file/x"))->rowCount(), 0u);
    // An unknown installation folder is not the root of the file system.
    EXPECT_TRUE(scanRoots(InventoryKind::Documents, "", ResourceSource::Both).empty());
    EXPECT_TRUE(scanRoots(InventoryKind::Models, "", ResourceSource::Both).empty());
    // Textures take both resource folders under the base as their roots.
    EXPECT_EQ(scanRoots(InventoryKind::Textures, native("/k"), ResourceSource::Both),
              (std::vector<std::string>{native("/k/Resourcen/"), native("/k/Resourcen.unp/")}));
    // For Gbs the base itself is the single root, whatever source is chosen.
    EXPECT_EQ(scanRoots(InventoryKind::Gbs, native("/k"), ResourceSource::ResourcenUnp),
              std::vector<std::string>{native("/k/")});
}

TEST(ModelScan, FieldsLongerThan500CharactersAreCut) {
    TempDir dir;
    const std::string base = utf8(dir / "KVZ");
    const std::string folder(240, 'x'); // 240 bytes, one folder name
    std::string umlauts;
    for (int i = 0; i < 120; ++i) {
        umlauts += "ä"; // 120 characters in 240 bytes
    }
    // deep has 10 + 120 + 1 + 240 + 1 + 120 + 1 + 240 = 733 characters in 973 bytes, well past 500
    // characters.
    const std::string deep = "Resourcen/" + umlauts + "/" + folder + "/" + umlauts + "/" + folder;
    makeTree(dir / "KVZ", {deep + "/m.3dm"});
    makeTree(dir / "KVZ", {deep + "/d.pdf"});
    const auto models = scanAt(InventoryKind::Models, base);
    ASSERT_EQ(models->rowCount(), 1u);
    // The cut is made at 500 characters as firstCharacters counts them, not at 500 bytes, and each
    // umlaut takes two bytes.
    EXPECT_EQ(std::string(models->value(0, 1)),
              std::string(platform::firstCharacters(native(deep), 500)));
    // Column 2, the full folder, is longer still and is cut to exactly 500 characters.
    EXPECT_EQ(platform::characterCount(models->value(0, 2)), 500u);
    EXPECT_EQ(std::string(models->value(0, 2)),
              std::string(platform::firstCharacters(base + native("/" + deep + "/"), 500)));

    const auto docs = scanAt(InventoryKind::Documents, base);
    ASSERT_EQ(docs->rowCount(), 1u);
    // For documents, column 2 holds the full file path, and it is cut the same way.
    EXPECT_EQ(std::string(docs->value(0, 2)),
              std::string(platform::firstCharacters(base + native("/" + deep + "/d.pdf"), 500)));
}

// The whole texts of cut fields stay with the table, for both sources at once too (their
// rows are joined at the end of the scan).
TEST(ModelScan, CutFieldsKeepTheirWholeText) {
    TempDir dir;
    const std::string base = utf8(dir / "KVZ");
    std::string deep;
    for (const char letter : {'o', 'p', 'q'}) {
        // Three folders of 180 letters each make 543 characters with their separators, so every
        // path through them is cut.
        deep += std::string(180, letter) + "/";
    }
    makeTree(dir / "KVZ",
             {"Resourcen/" + deep + "eins/a.3dm", "Resourcen/" + deep + "eins/b.3dm",
              "Resourcen.unp/" + deep + "zwei/c.3dm", "Resourcen/kurz.3dm", deep + "eins/d.pdf"});
    const auto models = scanAt(InventoryKind::Models, base, ResourceSource::Both);
    const auto docs = scanAt(InventoryKind::Documents, base);
    // Each case lists the uncut values of one field for all rows in byte order, because the rows
    // come out in scan order. In byte order Resourcen.unp sorts before Resourcen/, since '.' comes
    // before '/'.
    const struct {
        const InventoryTable* table;
        std::size_t field;
        std::vector<std::string> whole; // of every row, in byte order
    } cases[] = {
        {models.get(), 0, {"a.3dm", "b.3dm", "c.3dm", "kurz.3dm"}},
        {models.get(),
         1,
         {"Resourcen", native("Resourcen.unp/" + deep + "zwei"),
          native("Resourcen/" + deep + "eins"), native("Resourcen/" + deep + "eins")}},
        {models.get(),
         2,
         {base + native("/Resourcen.unp/" + deep + "zwei/"), base + native("/Resourcen/"),
          base + native("/Resourcen/" + deep + "eins/"),
          base + native("/Resourcen/" + deep + "eins/")}},
        {docs.get(), 1, {base + native("/" + deep + "eins/")}},
        {docs.get(), 2, {base + native("/" + deep + "eins/d.pdf")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<std::string> whole;
        for (std::size_t row = 0; row < c.table->rowCount(); ++row) {
            // wholeValue gives the uncut text, and value must be its first 500 characters; for a
            // short text these are the whole text.
            whole.emplace_back(c.table->wholeValue(row, c.field));
            EXPECT_EQ(c.table->value(row, c.field), platform::firstCharacters(whole.back(), 500));
        }
        // Sorting keeps the check from depending on row order.
        std::sort(whole.begin(), whole.end());
        EXPECT_EQ(whole, c.whole);
    }
}

TEST(ModelScan, LinksToTheLargeCataloguePictureWhenItExists) {
    TempDir dir;
    const std::string base = utf8(dir / "KVZ");
    // The catalogue path is given a closing separator, because the picture paths join it directly
    // to "ImgGross", as largeCataloguePicture shows further down.
    const std::string catalogue = utf8(dir / "Katalog") + native("/");
    makeTree(dir / "KVZ", {"Resourcen/Zeta.3dm", "Resourcen/Immobilien/Haus/Haus_01.3dm",
                           "Resourcen/Immobilien/Haus/Ohne.3dm", "Resourcen.unp/Zeta.3dm"});
    makeTree(dir / "Katalog", {"ImgGross/Zeta.jpg", "ImgGross/Immobilien/Haus/Haus_01.jpg",
                               "ImgKlein/Immobilien/Haus/Ohne.jpg", "ImgGross.unp/"});
    // The lambda returns column 3 of a models scan over both sources, with the given catalogue
    // setting and root.
    const auto links = [&](bool use, const std::string& root) {
        return test::columnOf(*scanAt(InventoryKind::Models, base, ResourceSource::Both, use, root),
                              3);
    };
    // Zeta and Haus_01 have large pictures and are linked. Ohne has only a small picture in
    // ImgKlein, so it is not linked. The Resourcen.unp Zeta maps to the sub-path ".unp", that is
    // ImgGross.unp, which holds no picture for it.
    EXPECT_EQ(links(true, catalogue),
              (std::vector<std::string>{catalogue + native("ImgGross/Zeta.jpg"),
                                        catalogue + native("ImgGross/Immobilien/Haus/Haus_01.jpg"),
                                        "", ""}));
    // With the setting off, all four links are empty strings.
    EXPECT_EQ(links(false, catalogue), std::vector<std::string>(4));
    // No catalogue: no picture is looked for, not even relative to the working folder.
    EXPECT_EQ(links(true, ""), std::vector<std::string>(4));
}

TEST(TextureScan, MasksInTurnEachOverBothSourcesSkippingExcludedFolders) {
    TempDir dir;
    const std::string base = utf8(dir / "KVZ");
    makeTree(dir / "KVZ", {"Resourcen/a.dds", "Resourcen/a.png", "Resourcen/a.tga",
                           "Resourcen/a.bmp", "Resourcen/a.jpg", "Resourcen.unp/b.DDS",
                           "Resourcen.unp/b.png", "Resourcen/Sounds/s.dds",
                           "Resourcen/Sounds/deep/s2.dds", "Resourcen/MeineDocks/d.dds",
                           "Resourcen/x/heightmaps/h.png", "Resourcen/Landschaft/l.png"});
    // Each mask runs over both sources before the next one: dds, then png, then tga and bmp. b.DDS
    // matches in any case, and a.jpg matches no mask. Sounds with its subfolder, MeineDocks and
    // heightmaps hold exclusion words, while Landschaft does not.
    EXPECT_EQ(
        names(*scanAt(InventoryKind::Textures, base, ResourceSource::Both)),
        (std::vector<std::string>{"a.dds", "b.DDS", "a.png", "l.png", "b.png", "a.tga", "a.bmp"}));
    EXPECT_EQ(names(*scanAt(InventoryKind::Textures, base, ResourceSource::ResourcenUnp)),
              (std::vector<std::string>{"b.DDS", "b.png"}));
}

TEST(TextureScan, AnExclusionWordInTheBaseDirectoryExcludesEverything) {
    TempDir dir;
    const std::string base = utf8(dir / "My Documents" / "KVZ");
    makeTree(dir / "My Documents" / "KVZ", {"Resourcen/a.dds", "Resourcen/x/b.png"});
    // "My Documents" holds an exclusion word, as the documents case below confirms. The words are
    // matched against the whole folder, base included, so nothing is listed.
    EXPECT_EQ(scanAt(InventoryKind::Textures, base)->rowCount(), 0u);
    // The models scan is held back by the base folder as well.
    EXPECT_EQ(scanAt(InventoryKind::Models, base)->rowCount(), 0u);
}

TEST(TextureScan, LinksToItsOwnFileWithTheCatalogueSetting) {
    TempDir dir;
    const std::string base = utf8(dir / "KVZ");
    makeTree(dir / "KVZ", {"Resourcen/Gleise/a.dds"});
    // With the catalogue setting on, a texture links to its own file, even though no catalogue
    // folder is given.
    const auto table = scanAt(InventoryKind::Textures, base, ResourceSource::Resourcen, true, "");
    const Rows expected = {
        {"a.dds", native("Resourcen/Gleise"), base + native("/Resourcen/Gleise/"),
         base + native("/Resourcen/Gleise/a.dds")},
    };
    EXPECT_EQ(rowsOf(*table), expected);
}

TEST(TextureScan, ExclusionWordsMatchAnywhereWithoutRegardToCase) {
    // There are fifteen words. The cases below check matches in any letter case and inside longer
    // folder names.
    EXPECT_EQ(textureExclusionWords().size(), 15u);
    const struct {
        const char* folder;
        bool excluded;
    } cases[] = {
        {"/sim/Resourcen/Sounds/", true},        {"/sim/Resourcen/x/SOUNDS/y/", true},
        {"/sim/Resourcen/Docks/", true},         {"/home/u/documents/KVZ/Resourcen/", true},
        {"/sim/Resourcen/Immobilien/", false},   {"/sim/Resourcen/xsysmodelsx/", true},
        {"/sim/Resourcen/Gleisobjekte/", false}, {"/sim/Resourcen/Heightmaps/", true},
        {"/sim/Resourcen/Omega/", false},        {"/sim/Resourcen/Anlagenbau/", true},
    };
    for (const auto& c : cases) {
        // Each folder is passed whole, with its base and its closing separator.
        EXPECT_EQ(isExcludedTextureFolder(c.folder), c.excluded) << c.folder;
    }
}

TEST(DocumentScan, WalksTheWholeInstallationAndLinksEveryFile) {
    TempDir dir;
    const std::string base = utf8(dir / "KVZ");
    makeTree(dir / "KVZ", {"Handbuch.pdf", "Resourcen/x.pdf", "Doku/a.PDF", ".cache/z.pdf",
                           "Doku/s.lua", "Doku/p.gbs", "Resourcen/Skripte/t.LUA"});
    const std::string root = base + native("/");
    // Documents start at the base itself: first the base's own files, then Doku, then Resourcen.
    // .cache is not entered, and a.PDF matches in any case. These rows have three fields, the
    // third being a link to the file.
    EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Documents, base)),
              (Rows{{"Handbuch.pdf", root, root + "Handbuch.pdf"},
                    {"a.PDF", root + native("Doku/"), root + native("Doku/a.PDF")},
                    {"x.pdf", root + native("Resourcen/"), root + native("Resourcen/x.pdf")}}));
    // Scripts are .lua files in any case, found anywhere in the installation, Resourcen/Skripte
    // included.
    EXPECT_EQ(names(*scanAt(InventoryKind::Scripts, base)),
              (std::vector<std::string>{"s.lua", "t.LUA"}));
    // p.gbs is the only .gbs file, and it is found in Doku.
    EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Gbs, base)),
              (Rows{{"p.gbs", root + native("Doku/"), root + native("Doku/p.gbs")}}));
    // The source choice means nothing to these kinds, and neither does the catalogue.
    EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Gbs, base, ResourceSource::ResourcenUnp, true, "/c/")),
              (Rows{{"p.gbs", root + native("Doku/"), root + native("Doku/p.gbs")}}));
}

// However the installation folder was stored, with separators at its end or without,
// every full path has exactly one separator after it; Path and the exclusion words see
// the same folders.
TEST(Scans, OneSeparatorFollowsTheBaseDirectoryHoweverItWasStored) {
    TempDir dir;
    makeTree(dir / "KVZ", {"Resourcen/Gleise/m.3dm", "Resourcen/Gleise/t.dds",
                           "Resourcen/Sounds/s.dds", "Resourcen.unp/", "d.pdf"});
    const std::string plain = utf8(dir / "KVZ");
    const std::string root = plain + native("/");
    // The endings are none, one separator and two separators. On Windows a forward slash and a
    // mixed pair are added.
    std::vector<std::string> endings = {"", native("/"), native("//")};
#ifdef _WIN32
    endings.insert(endings.end(), {"/", "\\/"});
#endif
    for (const std::string& ending : endings) {
        // Whatever the ending, every expected path is built on root, which is the base with
        // exactly one separator.
        const std::string base = plain + ending;
        SCOPED_TRACE(base);
        EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Documents, base)),
                  (Rows{{"d.pdf", root, root + "d.pdf"}}));
        const std::string gleise = root + native("Resourcen/Gleise/");
        EXPECT_EQ(rowsOf(*scanAt(InventoryKind::Models, base)),
                  (Rows{{"m.3dm", native("Resourcen/Gleise"), gleise, ""}}));
        // Sounds/s.dds is left out here too, so the exclusion words see the same folder as Path
        // does.
        EXPECT_EQ(
            rowsOf(*scanAt(InventoryKind::Textures, base, ResourceSource::Resourcen, true, "")),
            (Rows{{"t.dds", native("Resourcen/Gleise"), gleise, gleise + "t.dds"}}));
        EXPECT_EQ(scanRoots(InventoryKind::Models, base, ResourceSource::Both),
                  (std::vector<std::string>{root + native("Resourcen/"),
                                            root + native("Resourcen.unp/")}));
        EXPECT_EQ(scanRoots(InventoryKind::Gbs, base, ResourceSource::Both),
                  std::vector<std::string>{root});
        // textureFile joins the base, the folder and the name with one separator between each.
        EXPECT_EQ(textureFile(base, native("Resourcen/a"), "b.dds"),
                  root + native("Resourcen/a/b.dds"));
    }
}

TEST(Scans, AFolderIsFollowedByExactlyOneSeparator) {
    const struct {
        const char* folder;
        const char* joined;
    } cases[] = {
        {"", "/"},
        {"/", "/"},
        {"//", "/"},
        {"/sim", "/sim/"},
        {"/sim/", "/sim/"},
        {"/sim///", "/sim/"},
        {"C:/KVZ17/", "C:/KVZ17/"},
    };
    // An empty folder becomes a lone separator, and a run of separators at the end folds into one.
    // This differs from scanRoots, which gives no roots for an empty base.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::withOneSeparator(native(c.folder)), native(c.joined)) << c.folder;
    }
#ifdef _WIN32
    // Either separator ends a folder on Windows; the one added is the system's own.
    EXPECT_EQ(platform::withOneSeparator("C:/KVZ17/"), "C:/KVZ17\\");
    // A closing mix of backslash and slash still folds into one backslash.
    EXPECT_EQ(platform::withOneSeparator("C:\\KVZ17\\/"), "C:\\KVZ17\\");
#else
    // A backslash is part of a name on Linux.
    EXPECT_EQ(platform::withOneSeparator("/sim\\"), "/sim\\/");
#endif
}

TEST(CataloguePaths, TakeOutEveryResourcenAndTheExtension) {
    const struct {
        const char* path;
        const char* subPath;
    } cases[] = {
        {"Resourcen/Immobilien/Haus", "/Immobilien/Haus"},
        {"Resourcen", ""},
        {"Resourcen.unp/Immobilien", ".unp/Immobilien"},
        {"RESOURCEN/a/resourcen/b", "/a//b"},
    };
    // Every "Resourcen" is removed, in any case and wherever it stands, and its separators are
    // kept: "RESOURCEN/a/resourcen/b" becomes "/a//b".
    for (const auto& c : cases) {
        EXPECT_EQ(resourceSubPath(c.path), c.subPath) << c.path;
    }
    // modelStem drops the .3dm extension, and a name that is only the extension gives "".
    EXPECT_EQ(modelStem("Haus_01.3dm"), "Haus_01");
    EXPECT_EQ(modelStem("Käse.3dm"), "Käse");
    EXPECT_EQ(modelStem(".3dm"), "");
    // A small picture path is built from the catalogue, then ImgKlein, then the sub-path, then the
    // stem with .jpg.
    EXPECT_EQ(smallCataloguePicture(native("C:/Kat/"), native("Resourcen/Immobilien/Haus"),
                                    "Haus_01.3dm"),
              native("C:/Kat/ImgKlein/Immobilien/Haus/Haus_01.jpg"));
    // No separator is added after the catalogue, so "/kat" gives "/katImgGross".
    EXPECT_EQ(largeCataloguePicture(native("/kat"), "Resourcen", "Zug.3dm"),
              native("/katImgGross/Zug.jpg"));
    EXPECT_EQ(textureFile(native("/sim"), native("Resourcen/a"), "b.dds"),
              native("/sim/Resourcen/a/b.dds"));
}

TEST(ScanProgress, ReportsEveryFolderWithTheFilesFoundBeforeIt) {
    TempDir dir;
    makeTree(dir / "KVZ17", {"Resourcen/a.3dm", "Resourcen/b.3dm", "Resourcen/x/c.3dm",
                             "Resourcen/x/y/", "Resourcen/z/d.3dm", "Resourcen.unp/e.3dm"});
    ScanOptions options;
    options.baseDirectory = utf8(dir / "KVZ17");
    options.source = ResourceSource::Both;
    std::vector<std::pair<std::size_t, std::size_t>> calls;
    // Each call records how many folders have been reached and how many files were found before
    // the folder being reported.
    options.onProgress = [&](const ScanProgress& p) { calls.emplace_back(p.folders, p.files); };
    // Resourcen is reported with 0 files. x follows a and b, so 2. x/y follows c, so 3. z is still
    // 3, because x/y is empty. Resourcen.unp follows d, so 4, with the counts carried over. e is
    // found after the last call, so there are five rows and five calls.
    const auto table = scanInventory(InventoryKind::Models, options);
    // Resourcen, x, x/y, z, then Resourcen.unp: the counts run on over both roots.
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {
        {1, 0}, {2, 2}, {3, 3}, {4, 3}, {5, 4}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(table->rowCount(), 5u);
}
