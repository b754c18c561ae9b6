/*
 * A checkable button painted by hand. The track fills with the highlight colour when checked and
 * the mid colour when not, and is faded when disabled. The knob is a circle of the height less two
 * pixels at the left or right end, and a dotted outline shows keyboard focus.
 */
#include "gui/widgets/switchbutton.h"

#include <QPainter>

namespace tallyvane::gui {

SwitchButton::SwitchButton(QWidget* parent, const QString& name) : QAbstractButton(parent) {
    setObjectName(name);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    resize(sizeHint());
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 40 x 20 the track is 38 x 14 pixels with radius 7.
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    const qreal radius = track.height() / 2;
    const QPalette& p = palette();
    QColor fill = isChecked() ? p.color(QPalette::Highlight) : p.color(QPalette::Mid);
    if (!isEnabled()) {
        fill.setAlpha(90);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(track, radius, radius);

    const qreal side = height() - 2.0;
    // When checked on a 40 x 20 switch, side is 18 and left is 21, so the knob ends one pixel
    // before the right edge.
    const qreal left = isChecked() ? width() - side - 1 : 1;
    QColor knob = isEnabled() ? QColor(Qt::white) : p.color(QPalette::Window);
    painter.setBrush(knob);
    painter.setPen(QPen(p.color(QPalette::Dark), 1));
    painter.drawEllipse(QRectF(left, 1, side, side));
    if (hasFocus()) {
        painter.setPen(QPen(p.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius + 2,
                                radius + 2);
    }
}

} // namespace tallyvane::gui
