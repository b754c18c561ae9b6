#include "app/discovery.h"
#include "commands.h"
#include "platform/files.h"
#include "platform/registry.h"

#include <iostream>

namespace tallyvane::cli {

int runVersions(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::cerr << "tallyvane-cli versions: unexpected argument '" << args.front() << "'\n";
        return kExitUsage;
    }
    const auto registry = platform::openSystemRegistry(platform::executableDirectory());
    const Installation found = discoverInstallation(*registry);
    for (const auto& version : found.versions) {
        std::cout << versionLabel(version.number) << '\t' << version.directory << '\n';
    }
    if (found.cataloguePresent) {
        std::cout << "catalogue\t" << found.catalogueRoot << '\n';
    }
    return kExitOk;
}

} // namespace tallyvane::cli
