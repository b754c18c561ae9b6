// What a scan reports besides its rows: the folders it could not read (with one thread
// and with several, in the order of the walk) and the rows with a field cut to 500
// characters. The unreadable folders are seen by an ordinary user only: as root the scan
// runs in a child process that gives up root first.
#include "core/inventory/scanner.h"
#include "support/fixture.h"
#include "support/tables.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

using namespace tallyvane;
using test::makeTree;
using test::TempDir;

namespace {

// Runs the scan in a child process as the user nobody (when the tests run as root) and
// returns what it reported: one line per unreadable folder ("<folder>: <reason>"), then
// "rows:" and the names of the rows found.
std::string scanAsOrdinaryUser(InventoryKind kind, const std::string& base, unsigned threads) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        bool dropped = ::geteuid() != 0 ||
                       (::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
                        ::setresuid(65534, 65534, 65534) == 0);
        std::string said = dropped ? "" : "root stayed\n";
        ScanOptions options;
        options.baseDirectory = base;
        options.threads = threads;
        options.onUnreadableFolder = [&said](const std::string& folder, std::error_code error) {
            said += folder + ": " + error.message() + "\n";
        };
        const auto table = scanInventory(kind, options);
        said += "rows:";
        for (const std::string& name : test::columnOf(*table, 0)) {
            said += " " + name;
        }
        const bool written =
            ::write(fds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    std::string got;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        got.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return got;
}

} // namespace

TEST(ScanReports, FoldersThatCannotBeReadAreReportedInWalkOrder) {
    TempDir dir;
    makeTree(dir / "KVZ", {"Resourcen/A/a.3dm", "Resourcen/B/b.3dm", "Resourcen/B/C/c.3dm",
                           "Resourcen/D/d.3dm", "Resourcen/E/e.3dm"});
    namespace fs = std::filesystem;
    for (const char* closed : {"B", "D"}) {
        fs::permissions(dir / "KVZ/Resourcen" / closed, fs::perms::none);
    }
    const std::string resources = (dir / "KVZ/Resourcen").string();
    const std::string expected = resources + "/B: Permission denied\n" + resources +
                                 "/D: Permission denied\nrows: a.3dm e.3dm";
    for (const unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        EXPECT_EQ(scanAsOrdinaryUser(InventoryKind::Models, (dir / "KVZ").string(), threads),
                  expected);
    }
    // A root that is there but cannot be read is reported; a missing one is not.
    fs::permissions(dir / "KVZ/Resourcen", fs::perms::none);
    EXPECT_EQ(scanAsOrdinaryUser(InventoryKind::Models, (dir / "KVZ").string(), 1),
              resources + ": Permission denied\nrows:");
    EXPECT_EQ(scanAsOrdinaryUser(InventoryKind::Models, (dir / "none").string(), 1), "rows:");
    for (const char* folder : {"Resourcen", "Resourcen/B", "Resourcen/D"}) {
        fs::permissions(dir / "KVZ" / folder, fs::perms::owner_all);
    }
}

TEST(ScanReports, RowsWithAFieldCutAreCountedOnce) {
    TempDir dir;
    std::string deep;
    for (int i = 0; i < 5; ++i) {
        deep += std::string(110, static_cast<char>('p' + i)) + "/";
    }
    // Five folders of 110 characters: 555 characters below the installation.
    makeTree(dir / "KVZ", {"Resourcen/" + deep + "x.3dm", "Resourcen/" + deep + "y.3dm",
                           "Resourcen/short.3dm", deep + "d.pdf", "Doku/e.pdf"});
    const struct {
        InventoryKind kind;
        unsigned threads;
        int cut;
    } cases[] = {
        {InventoryKind::Models, 1, 2},
        {InventoryKind::Models, 4, 2},
        {InventoryKind::Documents, 1, 1},
        {InventoryKind::Scripts, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(c.threads));
        ScanOptions options;
        options.baseDirectory = (dir / "KVZ").string();
        options.threads = c.threads;
        int cut = 0;
        options.onFieldCut = [&cut] { ++cut; };
        scanInventory(c.kind, options);
        EXPECT_EQ(cut, c.cut);
    }
}
