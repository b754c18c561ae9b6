// A colour picker: a small box showing a colour that opens the colour choice when
// clicked. It holds the colour as the program stores colours (plain 0x00BBGGRR or a
// system colour), so a chosen system colour keeps its name.
#pragma once

#include "core/platform/colors.h"
#include "core/program/settings.h"

#include <QColor>
#include <QPushButton>

namespace tallyvane::gui {

// The screen colour of a program colour (system colours by their fixed values).
QColor screenColor(platform::ColorValue value);
// The program colour of a screen colour: 0x00BBGGRR.
platform::ColorValue programColor(const QColor& colour);

class ColorPicker : public QPushButton {
    Q_OBJECT

public:
    // The colour choice speaks the language of the settings.
    ColorPicker(QWidget* parent, const QString& name, QRect geometry, const Settings& settings);

    platform::ColorValue color() const { return color_; }
    // Shows the colour.
    void setColor(platform::ColorValue value);

public slots:
    // Opens the colour choice; the colour chosen there becomes the picker's.
    void chooseColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Settings& settings_;
    platform::ColorValue color_ = 0;
};

} // namespace tallyvane::gui
