#include "app/programstate.h"

namespace tallyvane::gui {

SettingsFile ProgramState::settingsFile() const {
    return SettingsFile(settingsPath, settingsReadPath);
}

std::unique_ptr<platform::Registry> ProgramState::registry() const {
    return openRegistry ? openRegistry(folder) : platform::openSystemRegistry(folder);
}

} // namespace tallyvane::gui
