/*
 * Paints the style's radio indicator, vertically centred at the left, and word-wraps the caption
 * into the rest of the width. textRect gives that area as the indicator width plus the label
 * spacing; paintEvent and captionFits use it with the same wrap flags, so captionFits says whether
 * the drawn caption has room.
 */
#include "gui/widgets/wrapradiobutton.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallyvane::gui {

WrapRadioButton::WrapRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {}

QRect WrapRadioButton::textRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    return rect().adjusted(indicator + spacing, 0, 0, 0);
}

bool WrapRadioButton::captionFits() const {
    const QRect room = textRect();
    const QRect needed = fontMetrics().boundingRect(
        room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void WrapRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so the option carries no caption; the wrapped caption is drawn separately below.
    option.text.clear();
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int indicatorHeight =
        style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    // Centres the indicator: a button 30 pixels high with a 13-pixel indicator gives a top of (30
    // - 13) / 2 = 8.
    option.rect = QRect(0, (height() - indicatorHeight) / 2, indicator, indicatorHeight);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    painter.drawItemText(textRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, palette(),
                         isEnabled(), text(), QPalette::WindowText);
}

// Clicks anywhere in the widget, caption included, hit the button.
bool WrapRadioButton::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace tallyvane::gui
