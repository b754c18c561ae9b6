// The main window's texts and hints.
#include "app/hints.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/textsapply.h"

#include <QPushButton>

namespace tallyvane::gui {

void MainWindow::Languages() {
    applyTexts(this, "TForm1", program::settings.Language);
    followLanguageInQtTexts(program::settings.Language);
}

void MainWindow::Showhints() {
    const bool on = program::settings.UseHints != 0;
    for (QPushButton* button : {BSettings, BAbout, BManual, BClose}) {
        setShowHint(button, on);
    }
    for (const InventoryTab& tab : tabs_) {
        for (QPushButton* button : {tab.scan, tab.exportExcel, tab.exportCsv}) {
            setShowHint(button, on);
        }
    }
}

} // namespace tallyvane::gui
