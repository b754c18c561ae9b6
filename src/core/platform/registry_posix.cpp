#include "platform/files.h"
#include "platform/regfile.h"

#include <cstdlib>

namespace tallyvane::platform {

std::unique_ptr<Registry> openSystemRegistry(const std::filesystem::path& programDir) {
    auto data = std::make_unique<RegistryData>();

    if (const char* named = std::getenv("TALLYVANE_REGISTRY"); named && *named) {
        if (auto bytes = readWholeFile(std::string(named))) {
            data->addRegFile(*bytes);
        }
        return data;
    }

    if (auto bytes = readWholeFile(programDir / "registry.reg")) {
        data->addRegFile(*bytes);
        return data;
    }

    std::filesystem::path prefix;
    if (const char* wine = std::getenv("WINEPREFIX"); wine && *wine) {
        prefix = wine;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        prefix = std::filesystem::path(home) / ".wine";
    } else {
        return data;
    }
    const auto toHost = [prefix](const std::string& p) { return wineToHostPath(prefix, p); };
    if (auto bytes = readWholeFile(prefix / "system.reg")) {
        data->addWineFile(*bytes, RootKey::LocalMachine, toHost);
    }
    if (auto bytes = readWholeFile(prefix / "user.reg")) {
        data->addWineFile(*bytes, RootKey::CurrentUser, toHost);
    }
    return data;
}

} // namespace tallyvane::platform
