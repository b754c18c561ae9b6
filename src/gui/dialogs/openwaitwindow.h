// The open wait window ("TForm7"), shown while a file is handed to the system. It is not
// modal; the program takes no input while it is shown.
#pragma once

#include "gui/dialogs/waitwindow.h"

#include "core/program/settings.h"

namespace tallyvane::gui {

class MainWindow;

class OpenWaitWindow : public WaitWindow {
    Q_OBJECT

public:
    OpenWaitWindow(const Settings& settings, MainWindow& main);

    // Caption, and the text of the main window's active tab.
    void applyLanguage();

protected:
    void onShown() override;

private:
    const Settings& settings_;
    const MainWindow& main_;
};

} // namespace tallyvane::gui
