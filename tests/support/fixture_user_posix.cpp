/*
 * Reruns the current GoogleTest case as a fixed ordinary user id when the tests run as root. It
 * finds this program, gives that user a home folder inside a TempDir, and starts the program under
 * setpriv, filtered to the one case. The child's combined output is then turned into this case's
 * pass, skip or failure. The mark variable in the child's environment makes the child take the
 * ordinary path, so it does not start another child.
 */
#include "support/fixture_user.h"

#include "support/fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace tallyvane::test {

namespace {

// Set in the child's environment: the case runs there, never a third time.
constexpr const char* kChildMark = "TALLYVANE_TEST_ORDINARY_USER";

std::string thisProgram() {
    std::error_code ec;
    // Needs /proc; when the link cannot be read, the result is empty and the caller reports the
    // failure.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : program.string();
}

} // namespace

std::string asOrdinaryUser() {
    if (!runningAsRoot()) {
        return {};
    }
    const std::string id = std::to_string(kOrdinaryUserId);
    // No capability kept, inherited or regained across exec, and no group of root's.
    return "setpriv --reuid=" + id + " --regid=" + id +
           " --clear-groups --inh-caps=-all --ambient-caps=-all --bounding-set=-all"
           " --no-new-privs ";
}

bool rerunAsOrdinaryUser() {
    // The mark means this process is the child. If it still runs as root, the switch of user did
    // not hold, so the case fails instead of running with root's rights.
    if (environmentVariable(kChildMark)) {
        if (runningAsRoot()) {
            ADD_FAILURE() << "the child meant to run as an ordinary user runs as root";
            return true;
        }
        return false;
    }
    if (!runningAsRoot()) {
        return false;
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // "Suite.Name" is the form --gtest_filter and the result lines use.
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    const std::string program = thisProgram();
    if (program.empty()) {
        ADD_FAILURE() << "cannot find this test program to run " << name << " again";
        return true;
    }

    // The child's home and temporary folder: inside a folder of this process, so that
    // everything the child makes goes away with it.
    TempDir dir;
    const auto home = dir / "home";
    std::filesystem::create_directory(home);
    // Group and others get only search rights on the parent, so the ordinary user can reach home
    // without listing the folder.
    std::filesystem::permissions(
        dir.path(), std::filesystem::perms::others_exec | std::filesystem::perms::group_exec,
        std::filesystem::perm_options::add);
    // chown needs root's rights, which hold on this path.
    if (chown(home.c_str(), kOrdinaryUserId, kOrdinaryUserId) != 0) {
        ADD_FAILURE() << "cannot give " << home << " to the ordinary user";
        return true;
    }
    const std::string h = shellQuote(home.string());
    // HOME, TMPDIR and XDG_CONFIG_HOME all point into home, so the child's files land inside dir
    // and are removed with it. 2>&1 puts the child's errors into the output that is reported.
    const std::string command = "env -u XDG_RUNTIME_DIR " + std::string(kChildMark) +
                                "=1 HOME=" + h + " TMPDIR=" + h + " XDG_CONFIG_HOME=" + h +
                                "/.config " + asOrdinaryUser() + shellQuote(program) +
                                " --gtest_color=no --gtest_filter=" + shellQuote(name) + " 2>&1";
    const CommandResult child = runCommand(command);
    const std::string ran = "[       OK ] " + name;
    const std::string skipped = "[  SKIPPED ] " + name;
    // The skip check comes first, because a skipped case also exits 0 but prints no OK line.
    if (child.exitCode == 0 && child.out.find(skipped) != std::string::npos) {
        // The child's reason, as this case's skip.
        ::testing::internal::AssertHelper(::testing::TestPartResult::kSkip, __FILE__, __LINE__,
                                          "") = ::testing::Message()
                                                << "skipped as the ordinary user:\n"
                                                << child.out;
        return true;
    }
    // Passing needs both exit 0 and the OK line. Exit 0 without the line counts as a failure, for
    // example when the filter matched nothing.
    if (child.exitCode != 0 || child.out.find(ran) == std::string::npos) {
        ADD_FAILURE() << "as the ordinary user (uid " << kOrdinaryUserId << "), exit code "
                      << child.exitCode
                      << (child.exitCode == 126
                              ? " (the user cannot start the test program: every folder above "
                                "the build folder must be open to everyone)"
                              : "")
                      << ":\n"
                      << command << "\n"
                      << child.out;
    } else {
        std::printf("%s ran as the ordinary user (uid %u)\n", name.c_str(), kOrdinaryUserId);
    }
    // Every branch past the root check returns true, so the caller returns. dir goes away here,
    // taking the child's home with it.
    return true;
}

} // namespace tallyvane::test
