// The colour choice of the colour pickers: the platform's named colours in three groups
// (the sixteen standard colours, the extended colours and the system colours), the
// custom colours, and a button that mixes a new custom colour in the colour dialog.
// Clicking a colour chooses it and closes the window.
#pragma once

#include "platform/colors.h"

#include <QDialog>

#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tallyvane::gui {

class ColorChoiceDialog : public QDialog {
    Q_OBJECT

public:
    // Placed below the picker; the current colour is marked where it is listed.
    ColorChoiceDialog(QWidget* picker, platform::ColorValue current);

    // The colour chosen; nothing until one is.
    const std::optional<platform::ColorValue>& chosen() const { return chosen_; }

    void Languages();

    QLabel* LStandard = nullptr;
    QLabel* LExtended = nullptr;
    QLabel* LSystem = nullptr;
    QLabel* LCustom = nullptr;
    QListWidget* LBSystem = nullptr;
    QPushButton* BDefine = nullptr;
    QPushButton* BCancel = nullptr;

public slots:
    void choose(platform::ColorValue value);
    // The colour dialog with the current colour; the colour mixed there is chosen and
    // kept among the custom colours.
    void BDefineClick();

private:
    QPushButton* swatch(const QString& name, platform::ColorValue value, QPoint at);

    platform::ColorValue current_;
    std::optional<platform::ColorValue> chosen_;
};

} // namespace tallyvane::gui
