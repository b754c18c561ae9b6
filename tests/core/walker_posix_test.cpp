// The folder walk with helper threads against the walk with one: the same calls to the
// visitor in the same order, on trees with links, hidden and unreadable entries, names
// whose listing order differs from their byte order, deep and wide folders.
#include "core/inventory/scanner.h"
#include "core/inventory/walker.h"
#include "support/fixture.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tallyvane;
using test::TempDir;
namespace fs = std::filesystem;

namespace {

// Records every call as one line: "enter PATH" or "file MASK NAME KIND".
class Recorder : public FolderVisitor {
public:
    // Folders whose path contains skipWord have their files skipped; after throwAfter
    // files the recorder throws.
    explicit Recorder(std::string skipWord = {}, std::size_t throwAfter = SIZE_MAX)
        : skipWord_(std::move(skipWord)), throwAfter_(throwAfter) {}

    bool enterFolder(const std::string& folder) override {
        calls.push_back("enter " + folder);
        return skipWord_.empty() || folder.find(skipWord_) == std::string::npos;
    }
    void file(std::size_t mask, std::string_view name, platform::EntryKind kind) override {
        if (files_++ == throwAfter_) {
            throw std::runtime_error("visitor stops");
        }
        calls.push_back("file " + std::to_string(mask) + " " + std::string(name) + " " +
                        std::to_string(static_cast<int>(kind)));
    }

    std::vector<std::string> calls;

private:
    std::string skipWord_;
    std::size_t throwAfter_;
    std::size_t files_ = 0;
};

std::vector<platform::WildcardPattern> patterns(std::initializer_list<std::string_view> masks) {
    std::vector<platform::WildcardPattern> out;
    for (const std::string_view m : masks) {
        out.emplace_back(m);
    }
    return out;
}

void touch(const fs::path& file) {
    std::ofstream(file).put('x');
}

// A tree of about 600 folders in 8 levels with names in mixed letter case and with
// umlauts (so the listing order is not the byte order), hidden files and folders, files
// matching several masks, links up the tree, sideways and to files, a broken link and
// a folder that cannot be read. The same seed gives the same tree.
void makeMixedTree(const fs::path& root) {
    std::mt19937 random(25);
    const std::vector<std::string> words = {"alpha", "Beta", "GAMMA", "äpfel", "Zug",
                                            "zug",   "_x",   "Öl",    "b",     "B1"};
    const std::vector<std::string> extensions = {".3dm", ".DDS", ".png", ".tga",
                                                 ".bmp", ".ini", ".3DM", ".dds"};
    std::vector<fs::path> folders = {root};
    fs::create_directories(root);
    for (int i = 0; i < 600; ++i) {
        const fs::path parent = folders[random() % folders.size()];
        if (std::distance(parent.begin(), parent.end()) - std::distance(root.begin(), root.end()) >=
            8) {
            continue;
        }
        const fs::path folder =
            parent / (words[random() % words.size()] + std::to_string(random() % 30));
        fs::create_directories(folder);
        folders.push_back(folder);
    }
    for (const fs::path& folder : folders) {
        const int files = static_cast<int>(random() % 12);
        for (int f = 0; f < files; ++f) {
            touch(folder / (words[random() % words.size()] + std::to_string(random() % 50) +
                            extensions[random() % extensions.size()]));
        }
    }
    touch(root / ".hidden.3dm");
    fs::create_directories(root / ".hiddenfolder");
    touch(root / ".hiddenfolder" / "in.3dm");
    fs::create_directory_symlink("..", folders[5] / "up");
    fs::create_directory_symlink(folders[3], folders[40] / "sideways");
    fs::create_directory_symlink(root, folders[7] / "toRoot");
    fs::create_symlink(folders[1] / "none.dds", folders[2] / "broken.dds");
    touch(folders[9] / "target.3dm");
    fs::create_symlink(folders[9] / "target.3dm", folders[10] / "link.3dm");
    fs::create_directories(root / "locked");
    touch(root / "locked" / "no.3dm");
    fs::permissions(root / "locked", fs::perms::none);
}

std::vector<std::string> walk(const std::string& root,
                              const std::vector<platform::WildcardPattern>& masks, unsigned threads,
                              const std::string& skipWord = {}) {
    Recorder recorder(skipWord);
    walkFolderTree(root, masks, recorder, threads);
    return recorder.calls;
}

} // namespace

TEST(ParallelWalk, MakesTheSameCallsInTheSameOrderAsOneThread) {
    TempDir dir;
    makeMixedTree(dir / "tree");
    const std::string root = (dir / "tree").string() + "/";
    struct Case {
        const char* what;
        std::vector<platform::WildcardPattern> masks;
        std::string skipWord; // folders whose files the visitor skips
    };
    const Case cases[] = {
        {"one mask", patterns({"*.3dm"}), ""},
        {"four masks", patterns({"*.dds", "*.png", "*.tga", "*.bmp"}), ""},
        {"overlapping masks", patterns({"*", "*.3dm", "?UG*"}), ""},
        {"skipped folders", patterns({"*.dds", "*.png"}), "GAMMA"},
        {"no match", patterns({"*.pdf"}), ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> serial = walk(root, c.masks, 1, c.skipWord);
        ASSERT_GT(serial.size(), 400u) << c.what; // about 470 folders entered
        for (const unsigned threads : {2u, 3u, 8u}) {
            EXPECT_EQ(walk(root, c.masks, threads, c.skipWord), serial)
                << c.what << ", " << threads << " threads";
        }
    }
    fs::permissions(dir / "tree" / "locked", fs::perms::owner_all);
}

TEST(ParallelWalk, ScansGiveTheSameRowsWithAnyNumberOfThreads) {
    TempDir dir;
    makeMixedTree(dir / "KVZ" / "Resourcen");
    makeMixedTree(dir / "KVZ" / "Resourcen.unp");
    for (const InventoryKind kind : {InventoryKind::Models, InventoryKind::Textures,
                                     InventoryKind::Documents, InventoryKind::Scripts}) {
        ScanOptions options;
        options.baseDirectory = (dir / "KVZ").string();
        options.source = ResourceSource::Both;
        options.useCatalogue = true;
        options.catalogueRoot = (dir / "KVZ").string() + "/";
        options.threads = 1;
        const test::Rows serial = test::rowsOf(*scanInventory(kind, options));
        options.threads = 2;
        EXPECT_EQ(test::rowsOf(*scanInventory(kind, options)), serial) << static_cast<int>(kind);
    }
    fs::permissions(dir / "KVZ" / "Resourcen" / "locked", fs::perms::owner_all);
    fs::permissions(dir / "KVZ" / "Resourcen.unp" / "locked", fs::perms::owner_all);
}

// Wide (one folder of 3,000 subfolders) and deep (2,000 nested folders, past the
// system's path limit and past the number of folders held open): every model listed,
// in order, with more threads than the machine may have cores.
TEST(ParallelWalk, WideAndDeepTrees) {
    TempDir dir;
    const fs::path wide = dir / "wide";
    for (int i = 0; i < 3000; ++i) {
        fs::create_directories(wide / ("f" + std::to_string(i)));
        touch(wide / ("f" + std::to_string(i)) / "m.3dm");
    }
    const fs::path deep = dir / "deep";
    fs::create_directories(deep);
    int at = ::open(deep.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(at, 0);
    constexpr int kLevels = 2000;
    for (int depth = 1; depth <= kLevels; ++depth) {
        ASSERT_EQ(::mkdirat(at, "level", 0755), 0);
        const int next = ::openat(at, "level", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        ASSERT_GE(next, 0);
        at = next;
        const int model = ::openat(at, "m.3dm", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(model, 0);
        ::close(model);
    }
    ::close(at);
    const auto masks = patterns({"*.3dm"});
    for (const fs::path& root : {wide, deep}) {
        const std::vector<std::string> serial = walk(root.string() + "/", masks, 1);
        EXPECT_EQ(std::count_if(serial.begin(), serial.end(),
                                [](const std::string& call) { return call.starts_with("file"); }),
                  root == wide ? 3000 : kLevels);
        EXPECT_EQ(walk(root.string() + "/", masks, 4), serial) << root;
    }
    // The deep tree's full paths are too long for the system's path functions; rm
    // removes it a folder at a time.
    EXPECT_EQ(std::system(("rm -rf '" + deep.string() + "'").c_str()), 0);
}

TEST(ParallelWalk, AnErrorOfTheVisitorReachesTheCallerAndTheWalkStops) {
    TempDir dir;
    makeMixedTree(dir / "tree");
    const auto masks = patterns({"*"});
    for (const unsigned threads : {1u, 2u, 4u}) {
        Recorder recorder({}, 100);
        EXPECT_THROW(walkFolderTree((dir / "tree").string() + "/", masks, recorder, threads),
                     std::runtime_error)
            << threads;
        Recorder serial;
        walkFolderTree((dir / "tree").string() + "/", masks, serial, 1);
        std::size_t files = 0;
        std::size_t calls = 0;
        while (calls < serial.calls.size() &&
               (files < 100 || !serial.calls[calls].starts_with("file"))) {
            files += serial.calls[calls++].starts_with("file") ? 1 : 0;
        }
        // Exactly the calls before the failing one were made.
        EXPECT_EQ(recorder.calls,
                  std::vector<std::string>(serial.calls.begin(),
                                           serial.calls.begin() + static_cast<long>(calls)))
            << threads;
    }
    fs::permissions(dir / "tree" / "locked", fs::perms::owner_all);
}
