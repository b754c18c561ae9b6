#include "app/programstate.h"

namespace tallyvane::gui {

SettingsFile ProgramState::settingsFile() const {
    return SettingsFile(settingsPath, settingsReadPath);
}

} // namespace tallyvane::gui
