// Scans over what only POSIX file systems have here: symbolic links and permissions.
#include "core/inventory/scanner.h"
#include "support/fixture.h"
#include "support/fixture_user.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

using namespace tallyvane;
using test::makeTree;
using test::Rows;
using test::rowsOf;
using test::scanAt;
using test::TempDir;

namespace {

// Column 0 holds each row's file name.
std::vector<std::string> names(const InventoryTable& table) {
    return test::columnOf(table, 0);
}

} // namespace

// Two links lead to Resourcen and one to z itself, all folders already on the walk path, so none
// of them is entered. The link toz leads from a to z and is entered, so h.3dm is listed twice:
// under Resourcen/a/toz and under Resourcen/z.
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
    // Column 1 shows each folder as it was reached, which for the second h.3dm is through the
    // link.
    EXPECT_EQ(test::columnOf(*scanAt(InventoryKind::Models, base), 1),
              (std::vector<std::string>{"Resourcen/a", "Resourcen/a/toz", "Resourcen/z"}));
}

TEST(ModelScan, UnreadableFoldersContributeNothing) {
    TALLYVANE_RUN_AS_ORDINARY_USER();
    TempDir dir;
    makeTree(dir.path(), {"KVZ/Resourcen/ok.3dm", "KVZ/Resourcen/locked/no.3dm"});
    // With no permissions the folder cannot be listed, and the scan goes on with the rest instead
    // of failing.
    std::filesystem::permissions(dir / "KVZ/Resourcen/locked", std::filesystem::perms::none);
    EXPECT_EQ(names(*scanAt(InventoryKind::Models, (dir / "KVZ").string())),
              std::vector<std::string>{"ok.3dm"});
}

// A dangling link is still listed as a file, but its link column is empty. a.dds, with the
// catalogue setting on and no catalogue folder, links to its own path.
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

namespace {

// The name of the folder at a depth of the deep tree: 60 characters.
std::string deepName(int depth) {
    // Depth 7 gives 59 'd' followed by "7", and depth 100 gives 57 'd' followed by "100", so the
    // name is always 60 characters.
    std::string number = std::to_string(depth);
    return std::string(60 - number.size(), 'd') + number;
}

// Removes the deep tree below an open folder, a level at a time (its full paths are too
// long for the system's path functions).
void removeDeepTree(int parent, int depth, int levels) {
    // Past the last level there is nothing to open.
    if (depth > levels) {
        return;
    }
    const std::string name = deepName(depth);
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The child is emptied first, because a folder can only be removed once it is empty. The
    // result of the unlink of m.3dm is not checked, since only every tenth level holds a model.
    removeDeepTree(fd, depth + 1, levels);
    ::unlinkat(fd, "m.3dm", 0);
    ::close(fd);
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

} // namespace

// 100 nested folders of 60 characters: the deeper ones have full paths past the
// system's limit (4096 bytes) and are read all the same, so every model is listed.
TEST(ModelScan, FoldersPastThePathLimitAreRead) {
    // Each level adds 61 bytes with its separator, so by depth 100 the path is more than 6100
    // bytes long.
    constexpr int kLevels = 100;
    TempDir dir;
    makeTree(dir / "KVZ", {"Resourcen/"});
    const int root = ::open((dir / "KVZ" / "Resourcen").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(root, 0);
    // A copy of root walks down and is closed level by level, which keeps root open for the
    // cleanup.
    int at = ::dup(root);
    std::vector<std::string> expected;
    for (int depth = 1; depth <= kLevels; ++depth) {
        const std::string name = deepName(depth);
        // Each folder is created relative to its open parent, so no full path is ever passed to
        // the system.
        ASSERT_EQ(::mkdirat(at, name.c_str(), 0755), 0);
        const int next = ::openat(at, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(at);
        at = next;
        ASSERT_GE(at, 0);
        // A model at every tenth level gives ten in all, expected in walk order from shallow to
        // deep.
        if (depth % 10 == 0) {
            const int model = ::openat(at, "m.3dm", O_WRONLY | O_CREAT, 0644);
            ASSERT_GE(model, 0);
            ::close(model);
            expected.push_back("m.3dm");
        }
    }
    ::close(at);
    const auto table = scanAt(InventoryKind::Models, (dir / "KVZ").string());
    EXPECT_EQ(names(*table), expected);
    // The tree is removed through descriptors because its full paths are too long for the path
    // functions.
    removeDeepTree(root, 1, kLevels);
    ::close(root);
}
