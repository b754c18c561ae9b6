// Finding the installed simulator versions and the model-catalogue tool in the registry.
#pragma once

#include "core/platform/registry.h"

#include <string>
#include <vector>

namespace tallyvane {

inline constexpr int kFirstSimulatorVersion = 11;
inline constexpr int kLastSimulatorVersion = 17;

struct InstalledVersion {
    int number = 0;        // 11 ... 17
    std::string directory; // the value "Directory" as stored; empty when missing
};

struct Installation {
    std::string catalogueRoot; // the value "Data" as stored
    bool cataloguePresent = false;
    std::vector<InstalledVersion> versions; // ascending
};

// The registry key of the catalogue tool, under HKEY_CURRENT_USER.
std::string catalogueKeyPath();

// The registry key of simulator version n, under HKEY_LOCAL_MACHINE.
std::string simulatorKeyPath(int version);

// "KVZ " and the version number, as the version selectors list it.
std::string versionLabel(int version);

Installation discoverInstallation(const platform::Registry& registry);

} // namespace tallyvane
