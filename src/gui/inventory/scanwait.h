// The scan wait window (TForm2), shown while a scan runs (and while a list is sorted).
// It is not modal; the program takes no input while it is shown.
#pragma once

#include "app/windows/secondary.h"

class QLabel;

namespace tallyvane::gui {

class TForm2 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Caption, and the scanning text of the main window's active tab with the version
    // chosen there joined in.
    void Languages();

    QLabel* Image = nullptr;
    QLabel* LText = nullptr;

protected:
    void FormShow() override;
};

} // namespace tallyvane::gui
