#include "inventory/scanwait.h"

#include "app/mainwindow.h"
#include "app/pictures.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "texts/pagetexts.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tallyvane::gui {

TForm2::TForm2(QWidget* parent)
    : SecondaryWindow(parent, "TForm2", {422, 76}, QStringLiteral("Please wait...")) {
    setModal(false);
    Image = new QLabel(this);
    Image->setObjectName("Image");
    Image->setGeometry(16, 14, 48, 48);
    Image->setPixmap(picture(QStringLiteral("hourglass"), QSize(48, 48)));
    LText = makeLabel(this, "LText", QStringLiteral("Text"), {80, 30}, 329);
    LText->setAlignment(Qt::AlignCenter);
}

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
    const int page = main->PGTabs->currentIndex();
    if (page < 0 || page >= program::kKinds) {
        return;
    }
    const std::string version = main->tab(page).version->currentText().toStdString();
    LText->setText(QString::fromStdString(texts::scanningText(language, page, version)));
}

} // namespace tallyvane::gui
