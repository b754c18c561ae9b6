#include "gui/styles/programstyle.h"

#include "gui/styles/hintstyle.h"
#include "gui/styles/thememanager.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace tallyvane::gui {

ProgramStyle::ProgramStyle(QObject* parent) : QObject(parent) {
    setObjectName("DataModule1");
    // The windows are designed in Tahoma 8 point; where it is missing, a narrow font of
    // similar width stands in.
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("Liberation Sans Narrow"),
                                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    }
    theme = new ThemeManager(this);
    theme->setActiveTheme(kThemeWindows10);
    hints = new HintStyle(this);
    qApp->installEventFilter(hints);
}

ProgramStyle::~ProgramStyle() {
    qApp->removeEventFilter(hints);
}

} // namespace tallyvane::gui
