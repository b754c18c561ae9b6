// The open wait window (TForm7), shown while a file is handed to the system. It is not
// modal; the program takes no input while it is shown.
#pragma once

#include "app/windows/secondary.h"

class QLabel;

namespace tallyvane::gui {

class TForm7 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm7(QWidget* parent = nullptr);

    // Caption, and the text of the main window's active tab.
    void Languages();

    QLabel* Image = nullptr;
    QLabel* LText = nullptr;

protected:
    void FormShow() override;
};

} // namespace tallyvane::gui
