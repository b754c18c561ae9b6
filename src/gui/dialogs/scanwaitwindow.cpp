/*
 * Sets the scan wait window's caption and message for the main window's active tab on each
 * showing. The message joins the version chosen in that tab's selector into the scanning text for
 * the current language.
 */
#include "gui/dialogs/scanwaitwindow.h"

#include "core/texts/pagetexts.h"
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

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
    // Without an active tab only the caption is set, and the message keeps its previous text.
    if (!kind) {
        return;
    }
    const std::string version = main_.tab(*kind).versionSelector->currentText().toStdString();
    messageLabel()->setText(QString::fromStdString(texts::scanningText(language, *kind, version)));
}

} // namespace tallyvane::gui
