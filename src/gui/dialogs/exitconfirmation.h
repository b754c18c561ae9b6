// The exit confirmation window: "Would you like to exit the program ?" with Yes and No.
// The answer is the result of the modal showing: accepted for Yes, rejected otherwise.
#pragma once

#include "core/program/settings.h"

#include "gui/dialogs/secondarywindow.h"

class QLabel;
class QPushButton;

namespace tallyvane::gui {

class ExitConfirmation : public SecondaryWindow {
    Q_OBJECT

public:
    ExitConfirmation(const Settings& settings, QWidget* parent);

    void applyLanguage();

    QLabel* questionPicture = nullptr;
    QLabel* questionLabel = nullptr;
    QPushButton* yesButton = nullptr;
    QPushButton* noButton = nullptr;

public slots:
    void onYesClicked();
    void onNoClicked();

protected:
    void onShown() override;

private:
    const Settings& settings_;
};

} // namespace tallyvane::gui
