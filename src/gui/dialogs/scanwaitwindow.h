// The scan wait window ("TForm2"), shown while a scan runs (and while a list is sorted).
// It is not modal; the program takes no input while it is shown.
#pragma once

#include "gui/dialogs/waitwindow.h"

#include "core/program/settings.h"

namespace tallyvane::gui {

class MainWindow;

class ScanWaitWindow : public WaitWindow {
    Q_OBJECT

public:
    ScanWaitWindow(const Settings& settings, MainWindow& main);

    // Caption, and the scanning text of the main window's active tab with the version
    // chosen there joined in.
    void applyLanguage();

protected:
    void onShown() override;

private:
    const Settings& settings_;
    const MainWindow& main_;
};

} // namespace tallyvane::gui
