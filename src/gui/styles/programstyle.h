// The styling of every window (object name "DataModule1"): no window, only the visual
// theme manager and the hint styling.
#pragma once

#include <QObject>

namespace tallyvane::gui {

class HintStyle;
class ThemeManager;

class ProgramStyle : public QObject {
    Q_OBJECT

public:
    // Activates "Windows 10" and puts the hint styling in force for the application.
    explicit ProgramStyle(QObject* parent = nullptr);
    ~ProgramStyle() override;

    ThemeManager* theme = nullptr;
    HintStyle* hints = nullptr;
};

} // namespace tallyvane::gui
