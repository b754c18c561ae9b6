#include "app/programstate.h"

namespace tallyvane::gui {

ProgramState::ProgramState() {
    settings.Language.clear();
}

SettingsFile ProgramState::settingsFile() const {
    return SettingsFile(settingsPath, settingsReadPath);
}

} // namespace tallyvane::gui
