#include "app/datamodule.h"

#include "app/hints.h"
#include "app/theme.h"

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
    SkinManager = new ThemeManager(this);
    SkinManager->setActiveTheme(kThemeWindows10);
    sAlphaHints = new HintStyle(this);
    qApp->installEventFilter(sAlphaHints);
}

ProgramStyle::~ProgramStyle() {
    qApp->removeEventFilter(sAlphaHints);
}

} // namespace tallyvane::gui
