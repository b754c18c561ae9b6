// The preferences window (TForm3). For now it holds the language selector, which the
// main window sets when it is first shown.
#pragma once

#include "app/windows/secondary.h"

#include <string_view>

class QComboBox;

namespace tallyvane::gui {

class TForm3 : public SecondaryWindow {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    // Item 0 "English" for "ENG", 1 "Deutsch" for "GER", 2 "Français" for "FRA"; runs no
    // change handler.
    void selectLanguage(std::string_view language);

    QComboBox* CBLanguage = nullptr;
};

} // namespace tallyvane::gui
