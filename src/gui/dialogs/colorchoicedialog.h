// The colour choice of the colour pickers: the platform's named colours in three groups
// (the sixteen standard colours, the extended colours and the system colours), the
// custom colours, and a button that mixes a new custom colour in the colour dialog.
// Clicking a colour chooses it and closes the window.
#pragma once

#include "core/platform/colors.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace tallyvane::gui {

class ColorChoiceDialog : public QDialog {
    Q_OBJECT

public:
    // Placed below the picker; the current colour is marked where it is listed.
    // Its texts in the language given.
    ColorChoiceDialog(QWidget* picker, platform::ColorValue current, std::string language);

    // The colour chosen; nothing until one is.
    const std::optional<platform::ColorValue>& chosen() const { return chosen_; }

    void applyLanguage();

    // The window's controls used from outside (each also found by its name).
    QListWidget* systemColorList() const { return systemColorList_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void choose(platform::ColorValue value);
    // The colour dialog with the current colour; the colour mixed there is chosen and
    // kept among the custom colours.
    void onDefineClicked();

private:
    QPushButton* swatch(const QString& name, platform::ColorValue value, QPoint at);

    platform::ColorValue current_;
    std::string language_;
    std::optional<platform::ColorValue> chosen_;
    QLabel* standardCaption_ = nullptr;
    QLabel* extendedCaption_ = nullptr;
    QLabel* systemCaption_ = nullptr;
    QLabel* customCaption_ = nullptr;
    QListWidget* systemColorList_ = nullptr;
    QPushButton* defineButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace tallyvane::gui
