// Controls the windows are built from: round picture buttons, labels and radio buttons
// with a name, a text and a place.
#pragma once

#include <QPushButton>
#include <QRadioButton>

#include <string_view>

class QLabel;

namespace tallyvane::gui {

// UTF-8 text of the core as a QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program's name in large grey letters (Tahoma, 40 pixels), as on the splash and
// about windows.
QLabel* makeProgramTitle(QWidget* parent, const QString& name, const QColor& colour, QRect geometry,
                         Qt::Alignment alignment);

// A bold green label that shows a value (the information windows' values), cut with "…"
// where longer than the label and then shown whole as its tooltip.
QLabel* makeValueLabel(QWidget* parent, const QString& name, QPoint at, int width);

// A round picture button (55 x 55 unless given) showing one of the program's glyphs.
QPushButton* makeRoundButton(QWidget* parent, const QString& name, const QString& glyphName,
                             QRect geometry);

// Marks a control for a rule of the themes' style sheets (QLabel[counted="true"] ...)
// and restyles it.
void setStyleRole(QWidget* control, const char* role);

// A label with a name, a text and a place; its width follows the text unless given.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  int width = 0);

// A radio button (with a caption that wraps where needed) with a name, a text and a place.
QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              QRect geometry);

} // namespace tallyvane::gui
