#include "inventory/scanwait.h"

#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "texts/pagetexts.h"

#include <QComboBox>
#include <QLabel>

namespace tallyvane::gui {

TForm2::TForm2(QWidget* parent)
    : WaitWindow(parent, "TForm2", {422, 76}, {16, 14}, {80, 30}, 329) {}

void TForm2::FormShow() {
    Languages();
}

void TForm2::Languages() {
    const std::string& language = program::settings.Language;
    applyTexts(this, "TForm2", language);
    const TForm1* main = program::Form1;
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
