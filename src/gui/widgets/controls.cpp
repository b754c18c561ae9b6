/*
 * Factory functions that create a control as a child of parent, give it an object name, place it
 * and return it. Qt's parent-child ownership makes parent delete the control. applyTexts later
 * finds controls by these names.
 */
#include "gui/widgets/controls.h"

#include "gui/pictures/pictures.h"
#include "gui/widgets/namelabel.h"
#include "gui/widgets/wrapradiobutton.h"

#include <QLabel>
#include <QStyle>

namespace tallyvane::gui {

QPushButton* makeRoundButton(QWidget* parent, const QString& name, const QString& glyphName,
                             QRect geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // A width of at least 48 marks the button large for the style sheets' round rules. The icon
    // size below goes by the shorter side instead, so a 60 x 40 button is large yet gets a
    // 16-pixel icon.
    button->setProperty("round", geometry.width() >= 48 ? "large" : "small");
    button->setGeometry(geometry);
    button->setIcon(glyph(glyphName));
    const int side = std::min(geometry.width(), geometry.height());
    const int iconSide = side >= 48 ? 32 : 16;
    button->setIconSize(QSize(iconSide, iconSide));
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* makeProgramTitle(QWidget* parent, const QString& name, const QColor& colour, QRect geometry,
                         Qt::Alignment alignment) {
    auto* title = new QLabel(QStringLiteral("Tallyvane"), parent);
    title->setObjectName(name);
    // Style rules, not setFont: the themes' rules would override the font.
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-family: Tahoma;"
                                        " font-size: 40px; font-weight: bold;")
                             .arg(colour.name()));
    title->setGeometry(geometry);
    title->setAlignment(alignment);
    return title;
}

QLabel* makeValueLabel(QWidget* parent, const QString& name, QPoint at, int width) {
    // Names and folders: cut with "…" where longer than the label, whole as the tooltip.
    auto* label = new ElidedLabel(parent);
    label->setObjectName(name);
    label->move(at);
    setStyleRole(label, "infoValue");
    // The height is taken from the size hint after the style role is set, so it can follow a font
    // that the role's rules give.
    label->resize(width, label->sizeHint().height());
    return label;
}

void setStyleRole(QWidget* control, const char* role) {
    control->setProperty(role, true);
    // Unpolish followed by polish makes the style re-read style sheet rules that match the new
    // property; changing the property alone does not restyle the control.
    control->style()->unpolish(control);
    control->style()->polish(control);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    // A width of 0 or less sizes the label to its text.
    if (width > 0) {
        label->resize(width, label->sizeHint().height());
    } else {
        label->adjustSize();
    }
    return label;
}

QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              QRect geometry) {
    auto* radio = new WrapRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setGeometry(geometry);
    return radio;
}

} // namespace tallyvane::gui
