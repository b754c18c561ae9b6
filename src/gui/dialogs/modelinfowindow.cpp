#include "gui/dialogs/modelinfowindow.h"

#include "core/inventory/catalogue.h"
#include "core/inventory/modelinfo.h"
#include "gui/app/errorguard.h"
#include "gui/mainwindow/currentrow.h"
#include "gui/mainwindow/inventorytab.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/pictures/icons.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace tallyvane::gui {

namespace {

QLabel* makeFlag(QWidget* parent, const char* name, const char* language, QPoint at) {
    auto* flag = new QLabel(parent);
    flag->setObjectName(name);
    flag->setGeometry(at.x(), at.y(), 16, 16);
    flag->setPixmap(flagPicture(language));
    return flag;
}

} // namespace

ModelInfoWindow::ModelInfoWindow(const Settings& settings, MainWindow& main)
    : SecondaryWindow(&main, "TForm5M", {695, 500}, QStringLiteral("Tallyvane")),
      settings_(settings), main_(main) {
    nameCaption = makeLabel(this, "LModelname", QStringLiteral("Model name"), {16, 8}, 92);
    fileNameLabel = makeValueLabel(this, "L3dm", {112, 8}, 567);
    namesCaption = makeLabel(this, "LName", QStringLiteral("Name"), {16, 32}, 92);
    germanFlag = makeFlag(this, "Image1", "GER", {112, 32});
    englishFlag = makeFlag(this, "Image2", "ENG", {112, 48});
    frenchFlag = makeFlag(this, "Image3", "FRA", {112, 64});
    polishFlag = makeFlag(this, "Image4", "POL", {112, 81});
    germanNameLabel = makeValueLabel(this, "LGER", {140, 32}, 539);
    englishNameLabel = makeValueLabel(this, "LENG", {140, 48}, 539);
    frenchNameLabel = makeValueLabel(this, "LFRA", {140, 64}, 539);
    polishNameLabel = makeValueLabel(this, "LPOL", {140, 80}, 539);
    authorCaption = makeLabel(this, "LAuthor", QStringLiteral("Author"), {16, 100}, 92);
    authorLabel = makeValueLabel(this, "LAUT", {140, 100}, 539);
    iconCaption = makeLabel(this, "LIcon", QStringLiteral("Icon"), {16, 128}, 92);
    iconPanel = new QFrame(this);
    iconPanel->setObjectName("PIcon");
    iconPanel->setGeometry(112, 124, 23, 23);
    setStyleRole(iconPanel, "iconPanel");
    iconPicture = new QLabel(iconPanel);
    iconPicture->setObjectName("IIcon");
    iconPicture->setGeometry(3, 3, 16, 16);
    iconPanel->hide();
    locationCaption = makeLabel(this, "LLocation", QStringLiteral("Location"), {16, 160}, 92);
    locationLabel = makeValueLabel(this, "LDIR", {112, 160}, 567);
    contentCaption = makeLabel(this, "LContent", QStringLiteral("Content"), {16, 182}, 200);
    contentView = new QTextEdit(this);
    contentView->setObjectName("REIni");
    contentView->setGeometry(16, 200, 609, 289);
    contentView->setReadOnly(true);
    contentView->setAcceptRichText(false);
    contentView->setLineWrapMode(QTextEdit::NoWrap);
    contentView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    okButton = makeRoundButton(this, "BOk", "yes", {633, 434, 55, 55});
    okButton->setToolTip(QStringLiteral("Close"));
    connect(okButton, &QPushButton::clicked, this, &ModelInfoWindow::onOkClicked);
}

void ModelInfoWindow::onShown() {
    guarded([&] {
        setShowHint(okButton, settings_.UseHints != 0);
        applyLanguage();
        const CurrentRow row = main_.currentRow(KindModels);
        fill(row.modelname, row.directory);
    });
}

void ModelInfoWindow::applyLanguage() {
    applyTexts(this, "TForm5M", settings_.Language);
}

void ModelInfoWindow::clearInformation() {
    for (QLabel* label :
         {germanNameLabel, englishNameLabel, frenchNameLabel, polishNameLabel, authorLabel}) {
        label->clear();
    }
    iconPicture->clear();
    iconPanel->hide();
    contentView->clear();
}

void ModelInfoWindow::fill(std::string_view modelname, std::string_view directory) {
    fileNameLabel->setText(qs(modelStem(modelname)));
    locationLabel->setText(qs(directory));
    clearInformation();
    if (modelname.empty()) {
        return; // no current row: a filter leaves the list empty
    }
    std::optional<ModelInfo> info = readModelInfo(modelInfoPath(directory, modelname));
    if (!info) {
        return;
    }
    germanNameLabel->setText(qs(info->nameGer));
    englishNameLabel->setText(qs(info->nameEng));
    frenchNameLabel->setText(qs(info->nameFra));
    polishNameLabel->setText(qs(info->namePol));
    authorLabel->setText(qs(info->creator));
    iconPicture->setPixmap(modelIcon(info->icon)); // an index outside the list leaves it blank
    iconPanel->show();
    contentView->setPlainText(qs(info->content));
}

void ModelInfoWindow::onOkClicked() {
    guarded([&] { accept(); });
}

} // namespace tallyvane::gui
