// tallyvane-cli: the program's core from the command line.
//
// Exit codes: 0 success, 1 usage error, 2 query error.
#include "app/discovery.h"
#include "platform/files.h"
#include "platform/registry.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kExitUsage = 1;

void printUsage(std::ostream& out) {
    out << "usage: tallyvane-cli <command> [options]\n"
           "\n"
           "commands:\n"
           "  versions   list the installed simulator versions and the catalogue tool\n";
}

int runVersions(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::cerr << "tallyvane-cli versions: unexpected argument '" << args.front() << "'\n";
        return kExitUsage;
    }
    const auto registry =
        tallyvane::platform::openSystemRegistry(tallyvane::platform::executableDirectory());
    const tallyvane::Installation found = tallyvane::discoverInstallation(*registry);
    for (const auto& version : found.versions) {
        std::cout << tallyvane::versionLabel(version.number) << '\t' << version.directory << '\n';
    }
    if (found.cataloguePresent) {
        std::cout << "catalogue\t" << found.catalogueRoot << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        printUsage(std::cerr);
        return kExitUsage;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    if (command == "versions") {
        return runVersions(args);
    }
    if (command == "--help" || command == "-h" || command == "help") {
        printUsage(std::cout);
        return 0;
    }
    std::cerr << "tallyvane-cli: unknown command '" << command << "'\n";
    printUsage(std::cerr);
    return kExitUsage;
}
