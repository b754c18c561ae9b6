/*
 * Converts between program colours and screen colours, and implements the picker button. A click
 * opens ColorChoiceDialog modally, and an accepted choice goes through setColor, which stores it,
 * updates the accessible description and repaints. paintEvent draws a bare button bevel with the
 * colour box inside it.
 */
#include "gui/widgets/colorpicker.h"

#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/dialogs/colorchoicedialog.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallyvane::gui {

// colorToRgb first resolves a system colour to plain 0x00BBGGRR, whose low byte is red: 0x00336699
// gives red 0x99, green 0x66 and blue 0x33.
QColor screenColor(platform::ColorValue value) {
    const platform::ColorValue rgb = platform::colorToRgb(value);
    return {static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>((rgb >> 16) & 0xFF)};
}

platform::ColorValue programColor(const QColor& colour) {
    return static_cast<platform::ColorValue>(colour.red()) |
           static_cast<platform::ColorValue>(colour.green()) << 8 |
           static_cast<platform::ColorValue>(colour.blue()) << 16;
}

ColorPicker::ColorPicker(QWidget* parent, const QString& name, QRect geometry,
                         const Settings& settings)
    : QPushButton(parent), settings_(settings) {
    setObjectName(name);
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, &ColorPicker::chooseColor);
}

void ColorPicker::setColor(platform::ColorValue value) {
    // An unchanged value skips the description update and the repaint.
    if (value == color_) {
        return;
    }
    color_ = value;
    setAccessibleDescription(QString::fromStdString(platform::colorToText(value)));
    update();
}

void ColorPicker::chooseColor() {
    guarded([&] {
        ColorChoiceDialog choice(this, color_, settings_.Language);
        // Only an accepted dialog with a chosen colour changes the picker; cancelling leaves the
        // colour as it was.
        if (showModal(&choice) == QDialog::Accepted && choice.chosen()) {
            setColor(*choice.chosen());
        }
    });
}

void ColorPicker::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are cleared so that the bevel is drawn bare and the colour box alone fills its
    // inside.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QColor fill = screenColor(color_);
    if (!isEnabled()) {
        fill.setAlpha(110);
    }
    const QRect box = rect().adjusted(4, 4, -4, -4);
    painter.fillRect(box, fill);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

} // namespace tallyvane::gui
