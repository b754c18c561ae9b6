#include "inventory/scanwait.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "texts/pagetexts.h"

#include <QComboBox>
#include <QLabel>

namespace tallyvane::gui {

ScanWaitWindow::ScanWaitWindow(QWidget* parent)
    : WaitWindow(parent, "TForm2", {422, 76}, {16, 14}, {80, 30}, 329) {}

void ScanWaitWindow::FormShow() {
    Languages();
}

void ScanWaitWindow::Languages() {
    const std::string& language = program::settings.Language;
    applyTexts(this, "TForm2", language);
    const MainWindow* main = program::Form1;
    if (main == nullptr) {
        return;
    }
    const int page = main->activeKind();
    if (page < 0 || page >= program::kKinds) {
        return;
    }
    const std::string version = main->tab(page).version->currentText().toStdString();
    LText->setText(QString::fromStdString(texts::scanningText(language, page, version)));
}

} // namespace tallyvane::gui
