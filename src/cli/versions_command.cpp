// tallyvane-cli versions: one line per installed version ("KVZ <n>", a tab, the folder),
// then the catalogue's folder; folders escaped as scan escapes values, so that a
// registry value holding a tab or a line feed cannot make a line of its own.
#include "app/discovery.h"
#include "commands.h"
#include "output.h"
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
    std::string out;
    for (const auto& version : found.versions) {
        out += versionLabel(version.number);
        out += '\t';
        appendEscaped(out, version.directory);
        out += '\n';
    }
    if (found.cataloguePresent) {
        out += "catalogue\t";
        appendEscaped(out, found.catalogueRoot);
        out += '\n';
    }
    try {
        standardOutput().write(out);
    } catch (const OutputError& e) {
        std::cerr << "tallyvane-cli versions: " << e.what() << '\n';
        return kExitExport;
    }
    return kExitOk;
}

} // namespace tallyvane::cli
