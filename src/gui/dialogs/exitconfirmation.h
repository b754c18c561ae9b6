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

    // The window's controls used from outside (each also found by its name).
    QLabel* questionLabel() const { return questionLabel_; }
    QPushButton* yesButton() const { return yesButton_; }
    QPushButton* noButton() const { return noButton_; }

public slots:
    void onYesClicked();
    void onNoClicked();

protected:
    void onShown() override;

private:
    const Settings& settings_;
    QLabel* questionPicture_ = nullptr;
    QLabel* questionLabel_ = nullptr;
    QPushButton* yesButton_ = nullptr;
    QPushButton* noButton_ = nullptr;
};

} // namespace tallyvane::gui
