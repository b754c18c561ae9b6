// tallyvane-cli: the program's core from the command line.
//
// Exit codes: 0 success, 1 usage error, a missing input or a folder that cannot be read,
// 2 query error, 3 the output or an export file not written; ended by the signal after a
// hang-up, interrupt, termination or closed pipe (129, 130, 143, 141 in the shell).
#include "cli/commands.h"
#include "cli/interrupt.h"
#include "cli/options.h"
#include "cli/output.h"
#include "core/platform/console.h"
#include "core/program/programinfo.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

std::string usage() {
    return std::string("usage: tallyvane-cli <command> [options]\n"
                       "\n"
                       "commands:\n"
                       "  versions   list the installed simulator versions and the catalogue tool\n"
                       "  scan       list one inventory, filtered and sorted\n"
                       "  compare    what one inventory has that another lacks\n"
                       "\n"
                       "options:\n"
                       "  -h, --help      this help (after a command: that command's)\n"
                       "  -V, --version   the program's version\n"
                       "\n") +
           tallyvane::cli::versionsUsage() + "\n" + tallyvane::cli::scanUsage() + "\n" +
           tallyvane::cli::compareUsage();
}

int runCommand(std::vector<std::string> args) {
    using namespace tallyvane::cli;
    if (args.empty()) {
        return reportUsageError("", "no command given (versions, scan or compare)");
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "versions") {
        return runVersions(args);
    }
    if (command == "scan") {
        return runScan(args);
    }
    if (command == "compare") {
        return runCompare(args);
    }
    const bool help = command == "--help" || command == "-h" || command == "help";
    const bool version = command == "--version" || command == "-V";
    if (help || version) {
        try {
            standardOutput().write(
                help ? usage() : "tallyvane-cli " + std::string(tallyvane::kProgramVersion) + "\n");
        } catch (const OutputError& e) {
            sayError(e.what());
            return kExitExport;
        }
        return kExitOk;
    }
    return reportUsageError("", "unknown command " + quotedWord(command));
}

} // namespace

int main(int argc, char** argv) {
    using namespace tallyvane::cli;
    handleInterruptions();
    tallyvane::platform::useUtf8Console();
    int exitCode = runCommand(tallyvane::platform::commandLineArguments(argc, argv));
    // What is still buffered goes out now; a result that did not arrive whole is a
    // failure even when the command itself went well.
    try {
        standardOutput().finish();
    } catch (const OutputError& e) {
        sayError(e.what());
        exitCode = kExitExport;
    }
    return exitCode;
}
