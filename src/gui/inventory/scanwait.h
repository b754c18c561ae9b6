// The scan wait window ("TForm2"), shown while a scan runs (and while a list is sorted).
// It is not modal; the program takes no input while it is shown.
#pragma once

#include "app/windows/waitwindow.h"

namespace tallyvane::gui {

class ScanWaitWindow : public WaitWindow {
    Q_OBJECT

public:
    explicit ScanWaitWindow(QWidget* parent = nullptr);

    // Caption, and the scanning text of the main window's active tab with the version
    // chosen there joined in.
    void Languages();

protected:
    void FormShow() override;
};

} // namespace tallyvane::gui
