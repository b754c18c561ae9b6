/*
 * Builds each theme from three style sheets and a palette and applies them to the whole
 * application. setActiveTheme settles on a known name, returns early when that theme is already
 * active, calls registerPictures, switches the application to Fusion if it uses another style,
 * then sets the palette from paletteOf and the sheet from styleSheetOf. styleSheetOf joins the
 * theme's own rules, the shared rules and the hint rules, in that order. All of it is
 * application-wide, so one call restyles every window, open or opened later.
 */
#include "gui/styles/thememanager.h"

#include "gui/pictures/pictures.h"
#include "gui/styles/hintstyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace tallyvane::gui {

namespace {

// Rules both themes share: the round picture buttons, the bold green count labels.
// (Each theme gives its drop-down lists a selection colour: the list part of a QComboBox
// draws its highlighted entry with the selector's own rule, whose white background would
// otherwise become the highlight too, leaving white text on white.)
const char* const kCommonRules = R"(
QComboBox::drop-down { border: 0; width: 18px; }
QComboBox::down-arrow { image: url(:/pictures/arrow.svg); width: 10px; height: 10px; }
QPushButton[round="large"] { border-radius: 27px; padding: 0; }
QPushButton[round="small"] { border-radius: 12px; padding: 0; }
QLabel[counted="true"] { color: #008000; font-weight: bold; }
QLabel[previewName="true"] { color: #008000; font-weight: bold; }
QLabel[infoValue="true"] { color: #008000; font-weight: bold; }
QFrame[picturePanel="true"] { background: #BEBEC8; border: 1px solid;
                              border-color: #808080 #FFFFFF #FFFFFF #808080; }
QFrame[iconPanel="true"] { background: #FFFFFF; border: 1px solid;
                           border-color: #808080 #FFFFFF #FFFFFF #808080; }
QStatusBar QLabel#SBarPanel2 { padding-left: 0; }
QLabel#WebLabel { color: #0645AD; font-weight: bold; font-size: 7pt;
                  text-decoration: underline; }
)";

// Square look: no corner radii anywhere, and the selected entry of a drop-down list gets white
// text on the highlight.
const char* const kWindows10Rules = R"(
QWidget { font-family: Tahoma; font-size: 8pt; }
QTabWidget::pane { border: 1px solid #ADADAD; background: #FFFFFF; top: -1px; }
QTabBar::tab { background: #F0F0F0; border: 1px solid #ADADAD; padding: 4px 10px;
               margin-right: -1px; }
QTabBar::tab:selected { background: #FFFFFF; border-bottom-color: #FFFFFF; }
QPushButton { background: #E1E1E1; border: 1px solid #ADADAD; }
QPushButton:hover { background: #E5F1FB; border-color: #0078D7; }
QPushButton:pressed { background: #CCE4F7; }
QPushButton:disabled { background: #F0F0F0; border-color: #D0D0D0; }
QComboBox, QLineEdit { border: 1px solid #7A7A7A; border-radius: 0; padding: 1px 4px;
                       background: #FFFFFF; }
QComboBox:disabled, QLineEdit:disabled { border-color: #CCCCCC; background: #F0F0F0; }
QComboBox, QComboBox QAbstractItemView { selection-background-color: #0078D7;
                                         selection-color: #FFFFFF; }
QFrame[panel="true"] { border: 1px solid #D0D0D0; }
QGroupBox { border: 1px solid #D0D0D0; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QStatusBar { background: #F0F0F0; border-top: 1px solid #D0D0D0; }
QStatusBar QLabel[statusPanel="true"] { border-right: 1px solid #C8C8C8; padding-left: 4px; }
QHeaderView::section { background: #DAE4F0; border: 0; border-right: 1px solid #B8C9DA;
                       border-bottom: 1px solid #B8C9DA; padding: 1px 4px; }
)";

// Rounded look: the same selectors as the Windows 10 rules with corner radii added, and black
// selection text in drop-down lists instead of white.
const char* const kWindows11Rules = R"(
QWidget { font-family: Tahoma; font-size: 8pt; }
QTabWidget::pane { border: 1px solid #E0E0E0; border-radius: 6px; background: #FCFCFC;
                   top: -1px; }
QTabBar::tab { background: #F3F3F3; border: 1px solid #E0E0E0; border-top-left-radius: 6px;
               border-top-right-radius: 6px; padding: 4px 10px; margin-right: 2px; }
QTabBar::tab:selected { background: #FCFCFC; border-bottom-color: #FCFCFC; }
QPushButton { background: #FDFDFD; border: 1px solid #E5E5E5; border-radius: 5px; }
QPushButton:hover { background: #F5F9FD; border-color: #5B9BD5; }
QPushButton:pressed { background: #E8F1FB; }
QPushButton:disabled { background: #F7F7F7; border-color: #EBEBEB; }
QComboBox, QLineEdit { border: 1px solid #D6D6D6; border-bottom: 1px solid #8A8A8A;
                       border-radius: 4px; padding: 1px 5px; background: #FFFFFF; }
QComboBox:disabled, QLineEdit:disabled { border-color: #E6E6E6; background: #F7F7F7; }
QComboBox, QComboBox QAbstractItemView { selection-background-color: #CCE4F7;
                                         selection-color: #000000; }
QFrame[panel="true"] { border: 1px solid #E5E5E5; border-radius: 6px; }
QGroupBox { border: 1px solid #E5E5E5; border-radius: 6px; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 3px; }
QStatusBar { background: #F3F3F3; border-top: 1px solid #E5E5E5; }
QStatusBar QLabel[statusPanel="true"] { border-right: 1px solid #E0E0E0; padding-left: 4px; }
QHeaderView::section { background: #EEF3F8; border: 0; border-right: 1px solid #D8E1EA;
                       border-bottom: 1px solid #D8E1EA; padding: 1px 4px; }
)";

// Starts from Fusion's standard palette and overrides only the roles set below; the temporary
// Fusion style is deleted on return, while the palette goes back by value.
QPalette paletteOf(const QString& name) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = fusion->standardPalette();
    // Only Windows 11 counts as light; any other name, unknown ones included, gets the Windows 10
    // colours.
    const bool light = name == kThemeWindows11;
    p.setColor(QPalette::Window, light ? QColor(0xF3, 0xF3, 0xF3) : QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xE6, 0xF1, 0xFF));
    p.setColor(QPalette::Button, light ? QColor(0xFB, 0xFB, 0xFB) : QColor(0xE1, 0xE1, 0xE1));
    p.setColor(QPalette::Highlight, light ? QColor(0x5B, 0x9B, 0xD5) : QColor(0x00, 0x78, 0xD7));
    // The tool tip colours are the same in both themes.
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xC8));
    p.setColor(QPalette::ToolTipText, Qt::black);
    return p;
}

} // namespace

// active_ starts empty and setActiveTheme never stores an empty name, so its first call always
// applies a theme.
ThemeManager::ThemeManager(QObject* parent) : QObject(parent) {
    setObjectName("SkinManager");
}

// The names setActiveTheme accepts; contains matches exactly and case-sensitively, so "windows 11"
// falls back to Windows 10.
QStringList ThemeManager::themeNames() {
    return {kThemeWindows10, kThemeWindows11};
}

QString ThemeManager::themeForSetting(int selectedWinVersion) {
    return selectedWinVersion == 1 ? kThemeWindows11 : kThemeWindows10;
}

QString ThemeManager::styleSheetOf(const QString& name) {
    // Any name other than Windows 11 gets the Windows 10 rules, as in paletteOf.
    const QString rules = name == kThemeWindows11 ? kWindows11Rules : kWindows10Rules;
    // The hint rules come last, so where a selector repeats with equal specificity, they win under
    // the style sheet cascade.
    return rules + QString::fromLatin1(kCommonRules) + HintStyle::styleSheet();
}

void ThemeManager::setActiveTheme(const QString& name) {
    // Example: "Windows 8" becomes "Windows 10"; if that is already active, the call returns
    // without touching the application.
    const QString chosen = themeNames().contains(name) ? name : kThemeWindows10;
    if (chosen == active_) {
        return;
    }
    active_ = chosen;
    // Runs before the new sheet is set, and that sheet names a picture under :/pictures.
    registerPictures();
    // compare returns non-zero when the names differ, so the style is replaced only when it is not
    // already Fusion in any letter case; the palette and sheet below then apply on top of Fusion.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    QApplication::setPalette(paletteOf(active_));
    qApp->setStyleSheet(styleSheetOf(active_));
}

} // namespace tallyvane::gui
