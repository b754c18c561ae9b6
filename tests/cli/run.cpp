/*
 * Runs the built tallyvane-cli through a shell and collects its exit code, standard output and
 * standard error. runCli sends standard error to a file in its own temporary folder and reads it
 * back. Under root, runCliAsOrdinaryUser puts setpriv before the program. giveToOrdinaryUser
 * chowns a tree to that user and opens the folders above it for search.
 */
#include "cli/run.h"

#include "support/fixture.h"

#include <stdexcept>
#include <unistd.h>

namespace tallyvane::test {

CliResult runCli(const std::string& env, const std::string& args) {
    TempDir dir;
    const auto errFile = dir / "stderr";
    // The redirect comes after args, so it binds to the program itself, even when env starts with
    // a cd and &&.
    const std::string command =
        env + " " + shellQuote(TALLYVANE_CLI) + " " + args + " 2>" + shellQuote(errFile.string());
    const CommandResult run = runCommand(command);
    CliResult result;
    result.exitCode = run.exitCode;
    result.out = run.out;
    result.err = readFile(errFile);
    return result;
}

CliResult runCliAsOrdinaryUser(const std::string& env, const std::string& args) {
    if (::geteuid() != 0) {
        return runCli(env, args);
    }
    const std::string id = std::to_string(kOrdinaryUser);
    // setpriv ends the prefix, right before the program, so a cd or variable assignment in env
    // still reaches the program.
    return runCli(env + " setpriv --reuid=" + id + " --regid=" + id +
                      " --clear-groups --inh-caps=-all --bounding-set=-all",
                  args);
}

void giveToOrdinaryUser(const std::filesystem::path& tree, const std::filesystem::path& upTo) {
    if (::geteuid() != 0) {
        return;
    }
    namespace fs = std::filesystem;
    const auto give = [](const fs::path& p) {
        if (::lchown(p.c_str(), kOrdinaryUser, kOrdinaryUser) != 0) {
            throw std::runtime_error("cannot hand over " + p.string());
        }
    };
    give(tree);
    if (fs::is_directory(fs::symlink_status(tree))) {
        for (const auto& entry : fs::recursive_directory_iterator(tree)) {
            give(entry.path());
        }
    }
    // Adds search permission upward from the parent, stopping after upTo or at the root.
    for (fs::path p = tree.parent_path(); !p.empty(); p = p.parent_path()) {
        fs::permissions(p, fs::perms::others_exec, fs::perm_options::add);
        if (p == upTo || p == p.root_path()) {
            break;
        }
    }
}

} // namespace tallyvane::test
