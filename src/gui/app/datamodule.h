// The data module: no window, only the components that style every window, the visual
// theme manager (SkinManager) and the hint styling (sAlphaHints).
#pragma once

#include <QObject>

namespace tallyvane::gui {

class HintStyle;
class ThemeManager;

class TDataModule1 : public QObject {
    Q_OBJECT

public:
    // Activates "Windows 10" and puts the hint styling in force for the application.
    explicit TDataModule1(QObject* parent = nullptr);
    ~TDataModule1() override;

    ThemeManager* SkinManager = nullptr;
    HintStyle* sAlphaHints = nullptr;
};

} // namespace tallyvane::gui
