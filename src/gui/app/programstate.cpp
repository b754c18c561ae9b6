/*
 * Maps simulator versions onto slots of the per-version directory array and builds the settings
 * file and the registry from the state's own fields, so callers never index the array or choose a
 * registry themselves.
 */
#include "gui/app/programstate.h"

namespace tallyvane::gui {

namespace {

bool knownVersion(int version) {
    return version >= kFirstSimulatorVersion && version <= kLastSimulatorVersion;
}

} // namespace

const std::string& ProgramState::installationDirectory(int version) const {
    // A static empty string, so the reference returned for an unknown version stays valid after
    // the call.
    static const std::string none;
    return knownVersion(version) ? installationDirectories.at(
                                       static_cast<std::size_t>(version - kFirstSimulatorVersion))
                                 : none;
}

void ProgramState::setInstallationDirectory(int version, const std::string& directory) {
    // A version outside the known range is ignored and leaves every slot unchanged.
    if (knownVersion(version)) {
        installationDirectories.at(static_cast<std::size_t>(version - kFirstSimulatorVersion)) =
            directory;
    }
}

SettingsFile ProgramState::settingsFile() const {
    return SettingsFile(settingsPath, settingsReadPath);
}

std::unique_ptr<platform::Registry> ProgramState::registry() const {
    return openRegistry ? openRegistry(folder) : platform::openSystemRegistry(folder);
}

} // namespace tallyvane::gui
