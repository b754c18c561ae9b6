/*
 * Sets up the scan wait window at its fixed size over the main window. Each time it is shown, it
 * writes its texts in the settings' language: the caption, and a scanning message for the active
 * tab with the version chosen in that tab's selector.
 */
#include "inventory/scanwait.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "texts/pagetexts.h"

#include <QComboBox>
#include <QLabel>

namespace tallyvane::gui {

ScanWaitWindow::ScanWaitWindow(const Settings& settings, MainWindow& main)
    : WaitWindow(&main, "TForm2", {422, 76}, {16, 14}, {80, 30}, 329), settings_(settings),
      main_(main) {}

void ScanWaitWindow::onShown() {
    applyLanguage();
}

void ScanWaitWindow::applyLanguage() {
    const std::string& language = settings_.Language;
    applyTexts(this, "TForm2", language);
    const auto kind = main_.activeKind();
    // With no active tab, only the common texts are applied and the message keeps its earlier
    // text.
    if (!kind) {
        return;
    }
    const std::string version = main_.tab(*kind).versionSelector->currentText().toStdString();
    messageLabel->setText(QString::fromStdString(texts::scanningText(language, *kind, version)));
}

} // namespace tallyvane::gui
