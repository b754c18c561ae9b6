// The main window's texts and hints.
#include "app/hints.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/textsapply.h"

#include <QPushButton>

namespace tallyvane::gui {

void MainWindow::applyLanguage() {
    // Texts are looked up under the key "TForm1" for the settings' language, and Qt's own texts
    // then follow the same language.
    applyTexts(this, "TForm1", state_.settings.Language);
    followLanguageInQtTexts(state_.settings.Language);
}

void MainWindow::applyHints() {
    // Any nonzero UseHints turns hints on for the four program buttons and for every page.
    const bool on = state_.settings.UseHints != 0;
    for (QPushButton* button : {settingsButton_, aboutButton_, manualButton_, closeButton_}) {
        setShowHint(button, on);
    }
    for (InventoryPage* page : pages_) {
        page->setHintsShown(on);
    }
}

} // namespace tallyvane::gui
