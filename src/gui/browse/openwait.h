// The open wait window ("TForm7"), shown while a file is handed to the system. It is not
// modal; the program takes no input while it is shown.
#pragma once

#include "app/windows/waitwindow.h"

namespace tallyvane::gui {

class OpenWaitWindow : public WaitWindow {
    Q_OBJECT

public:
    explicit OpenWaitWindow(QWidget* parent = nullptr);

    // Caption, and the text of the main window's active tab.
    void Languages();

protected:
    void FormShow() override;
};

} // namespace tallyvane::gui
