#include "app/windows/preferences.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tallyvane::gui {

TForm3::TForm3(QWidget* parent)
    : SecondaryWindow(parent, "TForm3", {547, 483}, QStringLiteral("Tallyvane")) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    CBLanguage = new QComboBox(this);
    CBLanguage->setObjectName("CBLanguage");
    CBLanguage->setGeometry(16, 24, 200, 24);
    CBLanguage->addItems(
        {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français")});
}

void TForm3::selectLanguage(std::string_view language) {
    const QSignalBlocker block(CBLanguage);
    CBLanguage->setCurrentIndex(language == "GER" ? 1 : language == "FRA" ? 2 : 0);
}

} // namespace tallyvane::gui
