// Scans over what only POSIX file systems have here: symbolic links and permissions.
#include "inventory/scanner.h"
#include "support/fixture.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tallyvane;
using test::makeTree;
using test::Rows;
using test::rowsOf;
using test::scanAt;
using test::TempDir;

namespace {

std::vector<std::string> names(const InventoryTable& table) {
    return test::columnOf(table, 0);
}

} // namespace

TEST(ModelScan, LinksBackUpTheWalkPathAreNotEnteredOtherLinksAre) {
    TempDir dir;
    const std::string base = (dir / "KVZ").string();
    makeTree(dir / "KVZ", {"Resourcen/a/m.3dm", "Resourcen/z/h.3dm"});
    std::filesystem::create_directory_symlink("..", dir / "KVZ/Resourcen/a/up");
    std::filesystem::create_directory_symlink(dir / "KVZ/Resourcen", dir / "KVZ/Resourcen/a/root");
    std::filesystem::create_directory_symlink("../z", dir / "KVZ/Resourcen/a/toz");
    std::filesystem::create_directory_symlink(".", dir / "KVZ/Resourcen/z/self");
    EXPECT_EQ(names(*scanAt(InventoryKind::Models, base)),
              (std::vector<std::string>{"m.3dm", "h.3dm", "h.3dm"}));
    EXPECT_EQ(test::columnOf(*scanAt(InventoryKind::Models, base), 1),
              (std::vector<std::string>{"Resourcen/a", "Resourcen/a/toz", "Resourcen/z"}));
}

TEST(ModelScan, UnreadableFoldersContributeNothing) {
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root reads folders without read permission";
    }
    TempDir dir;
    makeTree(dir.path(), {"KVZ/Resourcen/ok.3dm", "KVZ/Resourcen/locked/no.3dm"});
    std::filesystem::permissions(dir / "KVZ/Resourcen/locked", std::filesystem::perms::none);
    EXPECT_EQ(names(*scanAt(InventoryKind::Models, (dir / "KVZ").string())),
              std::vector<std::string>{"ok.3dm"});
}

TEST(TextureScan, ABrokenLinkIsListedWithoutALink) {
    TempDir dir;
    const std::string base = (dir / "KVZ").string();
    makeTree(dir / "KVZ", {"Resourcen/Gleise/a.dds"});
    std::filesystem::create_symlink("nowhere.dds", dir / "KVZ/Resourcen/Gleise/broken.dds");
    const auto table = scanAt(InventoryKind::Textures, base, ResourceSource::Resourcen, true, "");
    const Rows expected = {
        {"a.dds", "Resourcen/Gleise", base + "/Resourcen/Gleise/",
         base + "/Resourcen/Gleise/a.dds"},
        {"broken.dds", "Resourcen/Gleise", base + "/Resourcen/Gleise/", ""},
    };
    EXPECT_EQ(rowsOf(*table), expected);
}
