/*
 * A wait window whose message depends on the main window's active tab: each showing applies the
 * "TForm7" texts in the settings language, then sets the message to the opening text for the
 * active kind, or clears it when no kind is active.
 */
#include "gui/dialogs/openwaitwindow.h"

#include "core/texts/pagetexts.h"
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QLabel>

namespace tallyvane::gui {

OpenWaitWindow::OpenWaitWindow(const Settings& settings, MainWindow& main)
    : WaitWindow(&main, "TForm7", {522, 72}, {16, 10}, {80, 28}, 433), settings_(settings),
      main_(main) {}

void OpenWaitWindow::onShown() {
    applyLanguage();
}

void OpenWaitWindow::applyLanguage() {
    const std::string& language = settings_.Language;
    applyTexts(this, "TForm7", language);
    const auto kind = main_.activeKind();
    messageLabel()->setText(kind ? qs(texts::openingText(language, *kind)) : QString());
}

} // namespace tallyvane::gui
