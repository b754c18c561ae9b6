// The exit confirmation window: "Would you like to exit the program ?" with Yes and No.
// The answer goes to the program-wide exit confirmed flag.
#pragma once

#include "app/windows/secondary.h"

class QLabel;
class QPushButton;

namespace tallyvane::gui {

class ExitConfirmation : public SecondaryWindow {
    Q_OBJECT

public:
    explicit ExitConfirmation(QWidget* parent = nullptr);

    void Languages();

    QLabel* Image = nullptr;
    QLabel* LTxt = nullptr;
    QPushButton* BYes = nullptr;
    QPushButton* BNo = nullptr;

public slots:
    void BYesClick();
    void BNoClick();

protected:
    void FormShow() override;
};

} // namespace tallyvane::gui
