/*
 * Reads from the registry where the catalogue tool keeps its data and which simulator versions are
 * installed. Each key path is built from fixed text and, for the simulator, the version number.
 */
#include "core/program/discovery.h"

namespace tallyvane {

using platform::kKeyAllAccess;
using platform::kKeyWow64_64Key;
using platform::RootKey;

std::string catalogueKeyPath() {
    return std::string("\\") + "Software\\Quelt\\KVZ_DeridaDurived" + "\\" + "Settings";
}

std::string simulatorKeyPath(int version) {
    return "\\SOFTWARE\\Varnel\\KVZ " + std::to_string(version) + ".00\\KVZR";
}

std::string versionLabel(int version) {
    return "KVZ " + std::to_string(version);
}

Installation discoverInstallation(const platform::Registry& registry) {
    Installation found;

    if (auto key = registry.open(RootKey::CurrentUser, catalogueKeyPath(), kKeyAllAccess)) {
        // A missing or unreadable "Data" value leaves cataloguePresent false and catalogueRoot
        // empty.
        const std::string data = key->readText("Data").value_or("xx");
        if (data != "xx") {
            found.catalogueRoot = data;
            found.cataloguePresent = true;
        }
    }

    // Versions are tried in ascending order, so versions stays ascending. A version whose key does
    // not open is left out, and one without a "Directory" value is kept with an empty directory.
    for (int n = kFirstSimulatorVersion; n <= kLastSimulatorVersion; ++n) {
        auto key = registry.open(RootKey::LocalMachine, simulatorKeyPath(n),
                                 kKeyAllAccess | kKeyWow64_64Key);
        if (!key) {
            continue;
        }
        found.versions.push_back({n, key->readText("Directory").value_or("")});
    }
    return found;
}

} // namespace tallyvane
