// The visual themes (object name "SkinManager"): "Windows 10", square and flat, and "Windows 11",
// rounded and lighter. Both are our own looks on Qt's Fusion style.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace tallyvane::gui {

inline const QString kThemeWindows10 = QStringLiteral("Windows 10");
inline const QString kThemeWindows11 = QStringLiteral("Windows 11");

class ThemeManager : public QObject {
    Q_OBJECT

public:
    explicit ThemeManager(QObject* parent = nullptr);

    static QStringList themeNames();

    // The theme for SelectedWinVersion: "Windows 11" for 1, "Windows 10" for anything else.
    static QString themeForSetting(int selectedWinVersion);

    // Makes a theme active for every window; an unknown name activates "Windows 10".
    void setActiveTheme(const QString& name);
    QString activeTheme() const { return active_; }

    // The style rules of a theme, the hint style included.
    static QString styleSheetOf(const QString& name);

private:
    QString active_;
};

} // namespace tallyvane::gui
