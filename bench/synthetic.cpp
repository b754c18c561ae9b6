/*
 * Provides the benchmarks' shared helpers: a seeded generator of model tables, a heap-use reading
 * from glibc's malloc statistics, a spawner that runs a program with its output discarded and
 * waits for it, and the bench tree folder from the environment. The table generator adds each
 * folder's Path and Directory texts once and lets all of that folder's rows refer to them, so the
 * texts are shared. The memory benchmarks read heapBytes before and after their work and take the
 * difference.
 */
#include "synthetic.h"

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tallyvane::bench {

namespace {

// Several entries hold umlauts or ß, so names and paths contain multi-byte UTF-8.
constexpr std::array<const char*, 12> kCategories = {"Gleisstile",
                                                     "Gleisobjekte/Gleise",
                                                     "Gleisobjekte/Straßen",
                                                     "Gleisobjekte/Schienen",
                                                     "Goods",
                                                     "Immobilien",
                                                     "LSElemente",
                                                     "Rollmaterial",
                                                     "Signale",
                                                     "Gleisobjekte/Sonstiges",
                                                     "Immobilien/Bahnhöfe",
                                                     "LSElemente/Bäume"};
constexpr std::array<const char*, 16> kFolderWords = {
    "Bahnhöfe", "Stellwerke", "Brücken",     "Häuser",     "Mühlen",    "Kirchen",
    "Fabriken", "Höfe",       "Straßenbahn", "Güterwagen", "Dampfloks", "Bäume",
    "Zäune",    "Kleinstadt", "Württemberg", "Österreich"};
constexpr std::array<const char*, 20> kFileWords = {
    "Güterschuppen",  "Stellwerk",   "Weiche",       "Brücke",    "Häuschen",
    "Straßenlaterne", "Zaun",        "Mühle",        "Kirche",    "Scheune",
    "Wasserturm",     "Lokschuppen", "Bahnübergang", "Prellbock", "Signalbrücke",
    "Fußgängersteg",  "Bäckerei",    "Gasthof",      "Kühlwagen", "Kesselwagen"};
constexpr std::array<const char*, 6> kAuthors = {"AH1", "JS2", "MM1", "RK3", "ÖBB", "DB"};

} // namespace

std::shared_ptr<const InventoryTable> syntheticModelTable(std::size_t rows) {
    // The fixed seed makes the rows depend only on the count; because the random draws do not
    // depend on the count, a smaller table is the first rows of a larger one.
    std::mt19937 rng(17);
    const auto pick = [&rng](const auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)];
    };
    const std::string base = "/home/user/.wine/drive_c/Program Files/KVZ17/";
    InventoryTableBuilder builder(RecordLayout::Model);
    std::size_t made = 0;
    while (made < rows) {
        std::string path = std::string("Resourcen/") + pick(kCategories);
        const int depth = std::uniform_int_distribution<int>(1, 3)(rng);
        for (int d = 0; d < depth; ++d) {
            path += "/";
            path += pick(kFolderWords);
            path += '_';
            path += std::to_string(rng() % 1000);
        }
        const FieldRef pathRef = builder.addText(path);
        const FieldRef folderRef = builder.addText(base + path + "/");
        // One folder gets 1 to 40 files, capped so the table ends at exactly rows; e.g. rows 50,
        // made 45 and a draw of 30 gives 5 files.
        const std::size_t files = std::min<std::size_t>(rows - made, 1 + rng() % 40);
        for (std::size_t f = 0; f < files; ++f, ++made) {
            std::string stem = std::string(pick(kFileWords)) + "_" + pick(kAuthors) + "_" +
                               std::to_string(rng() % 100);
            // Rows without a link keep an empty FieldRef; the link goes only on rows 0, 4, 8 and
            // so on.
            FieldRef link{};
            if (made % 4 == 0) {
                link =
                    builder.addText("C:/Katalog/ImgGross/" + path.substr(10) + "/" + stem + ".jpg");
            }
            const FieldRef nameRef = builder.addText(stem + ".3dm");
            builder.appendRow(std::vector<FieldRef>{nameRef, pathRef, folderRef, link});
        }
    }
    return builder.build();
}

std::size_t heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts bytes in use in the arenas and hblkhd the bytes in mmapped blocks, so large
    // allocations are counted as well.
    return info.uordblks + info.hblkhd;
}

int runQuietly(const std::vector<std::string>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected; the child's standard error still reaches the terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp looks the program up on PATH; the child gets this process's environment.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // A spawn failure and an abnormal exit both give -1, so callers see any nonzero value as a
        // failure.
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string benchTree() {
    const char* tree = std::getenv("TALLYVANE_BENCH_TREE");
    return tree != nullptr ? tree : "";
}

} // namespace tallyvane::bench
