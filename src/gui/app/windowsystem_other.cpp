#include "app/windowsystem.h"

#include "app/shell.h"

namespace tallyvane::gui {

void keepCaptionExact(QWidget*) {}

void dropTitleBarButtons(QWidget*) {}

// Windows shows its own window when a file cannot be opened.
bool systemReportsOpenFailures() {
    return true;
}

} // namespace tallyvane::gui
