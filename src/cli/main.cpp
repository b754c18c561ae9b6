// tallyvane-cli: the program's core from the command line.
//
// Exit codes: 0 success, 1 usage error, 2 query error, 3 export file not written.
#include "commands.h"
#include "platform/console.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

void printUsage(std::ostream& out) {
    out << "usage: tallyvane-cli <command> [options]\n"
           "\n"
           "commands:\n"
           "  versions   list the installed simulator versions and the catalogue tool\n"
           "  scan       list one inventory, filtered and sorted (see below)\n"
           "\n"
        << tallyvane::cli::scanUsage();
}

} // namespace

int main(int argc, char** argv) {
    using namespace tallyvane::cli;
    tallyvane::platform::useUtf8Console();
    std::vector<std::string> args = tallyvane::platform::commandLineArguments(argc, argv);
    if (args.empty()) {
        printUsage(std::cerr);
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
    if (command == "--help" || command == "-h" || command == "help") {
        printUsage(std::cout);
        return kExitOk;
    }
    std::cerr << "tallyvane-cli: unknown command '" << command << "'\n";
    printUsage(std::cerr);
    return kExitUsage;
}
