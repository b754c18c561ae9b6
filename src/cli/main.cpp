// tallyvane-cli: the program's core from the command line.
//
// Exit codes: 0 success, 1 usage error, 2 query error, 3 the output or an export file not
// written.
#include "commands.h"
#include "output.h"
#include "platform/console.h"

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
                       "\n") +
           tallyvane::cli::scanUsage() + "\n" + tallyvane::cli::compareUsage();
}

int runCommand(std::vector<std::string> args) {
    using namespace tallyvane::cli;
    if (args.empty()) {
        std::cerr << usage();
        return kExitUsage;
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
    if (command == "--help" || command == "-h" || command == "help") {
        try {
            standardOutput().write(usage());
        } catch (const OutputError& e) {
            std::cerr << "tallyvane-cli: " << e.what() << '\n';
            return kExitExport;
        }
        return kExitOk;
    }
    std::cerr << "tallyvane-cli: unknown command '" << command << "'\n" << usage();
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tallyvane::cli;
    tallyvane::platform::useUtf8Console();
    int exitCode = runCommand(tallyvane::platform::commandLineArguments(argc, argv));
    // What is still buffered goes out now; a result that did not arrive whole is a
    // failure even when the command itself went well.
    try {
        standardOutput().finish();
    } catch (const OutputError& e) {
        std::cerr << "tallyvane-cli: " << e.what() << '\n';
        exitCode = kExitExport;
    }
    return exitCode;
}
