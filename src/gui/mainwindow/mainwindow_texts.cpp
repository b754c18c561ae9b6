// The main window's texts and hints.
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/textsapply.h"

#include <QPushButton>

namespace tallyvane::gui {

// Applies the current Language to the window's texts under the name TForm1, then to Qt's own
// texts.
void MainWindow::applyLanguage() {
    applyTexts(this, "TForm1", state_.settings.Language);
    followLanguageInQtTexts(state_.settings.Language);
}

void MainWindow::applyHints() {
    // Any nonzero UseHints turns hints on, for the four program buttons and for every page.
    const bool on = state_.settings.UseHints != 0;
    for (QPushButton* button : {settingsButton_, aboutButton_, manualButton_, closeButton_}) {
        setShowHint(button, on);
    }
    for (InventoryPage* page : pages_) {
        page->setHintsShown(on);
    }
}

} // namespace tallyvane::gui
