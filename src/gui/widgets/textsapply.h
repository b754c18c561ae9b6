// Puts a window's texts for a language on its controls.
#pragma once

#include "core/texts/texts.h"

#include <QString>
#include <QStringList>

#include <string_view>

class QLabel;
class QWidget;

namespace tallyvane::gui {

// Sets every text of the window's block for the language: captions (labels, buttons,
// group boxes, tab pages; the window's own name means its title), hints, list column
// titles and the caption labels bound to controls (QLabel::buddy). An unknown language
// changes nothing. Returns the names of controls the window does not have.
QStringList applyTexts(QWidget* window, std::string_view windowName, std::string_view language);

// One text of the table as a QString (empty when the table has none).
QString textOf(std::string_view windowName, std::string_view language, std::string_view control,
               texts::What what);

// Qt's own texts (the save dialog, the edits' context menus, the message boxes' buttons)
// in the interface language: Qt's German or French translations, from Qt's translations
// folder, installed for "GER" or "FRA"; none (English) otherwise or when missing.
void followLanguageInQtTexts(std::string_view language);

// The caption label bound to a control, if any.
QLabel* boundLabel(const QWidget* control);

} // namespace tallyvane::gui
