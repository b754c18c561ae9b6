// The data module: no window, only the components that style every window, the visual
// theme manager (SkinManager) and the hint styling (sAlphaHints).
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

    ThemeManager* SkinManager = nullptr;
    HintStyle* sAlphaHints = nullptr;
};

} // namespace tallyvane::gui
