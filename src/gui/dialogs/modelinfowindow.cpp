/*
 * Shows what one model's information file holds: its stem and folder, names in four languages
 * beside flag pictures, author, icon and the file's full text. Each showing takes the models row
 * current in the main window and passes its Modelname and Directory to fill(), which clears the
 * previous model's values before reading the file. settings_ and main_ are references that must
 * outlive the window.
 */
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

// Flags are fixed 16×16 labels; the language code only selects the picture.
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
    nameCaption_ = makeLabel(this, "LModelname", QStringLiteral("Model name"), {16, 8}, 92);
    fileNameLabel_ = makeValueLabel(this, "L3dm", {112, 8}, 567);
    namesCaption_ = makeLabel(this, "LName", QStringLiteral("Name"), {16, 32}, 92);
    germanFlag_ = makeFlag(this, "Image1", "GER", {112, 32});
    englishFlag_ = makeFlag(this, "Image2", "ENG", {112, 48});
    frenchFlag_ = makeFlag(this, "Image3", "FRA", {112, 64});
    polishFlag_ = makeFlag(this, "Image4", "POL", {112, 81});
    germanNameLabel_ = makeValueLabel(this, "LGER", {140, 32}, 539);
    englishNameLabel_ = makeValueLabel(this, "LENG", {140, 48}, 539);
    frenchNameLabel_ = makeValueLabel(this, "LFRA", {140, 64}, 539);
    polishNameLabel_ = makeValueLabel(this, "LPOL", {140, 80}, 539);
    authorCaption_ = makeLabel(this, "LAuthor", QStringLiteral("Author"), {16, 100}, 92);
    authorLabel_ = makeValueLabel(this, "LAUT", {140, 100}, 539);
    iconCaption_ = makeLabel(this, "LIcon", QStringLiteral("Icon"), {16, 128}, 92);
    iconPanel_ = new QFrame(this);
    iconPanel_->setObjectName("PIcon");
    // The 23×23 panel frames the 16×16 icon with a 3-pixel inset and stays hidden until an
    // information file has been read.
    iconPanel_->setGeometry(112, 124, 23, 23);
    setStyleRole(iconPanel_, "iconPanel");
    iconPicture_ = new QLabel(iconPanel_);
    iconPicture_->setObjectName("IIcon");
    iconPicture_->setGeometry(3, 3, 16, 16);
    iconPanel_->hide();
    locationCaption_ = makeLabel(this, "LLocation", QStringLiteral("Location"), {16, 160}, 92);
    locationLabel_ = makeValueLabel(this, "LDIR", {112, 160}, 567);
    contentCaption_ = makeLabel(this, "LContent", QStringLiteral("Content"), {16, 182}, 200);
    contentView_ = new QTextEdit(this);
    contentView_->setObjectName("REIni");
    // The content view is read-only plain text without wrapping, so the file's lines appear as
    // they are.
    contentView_->setGeometry(16, 200, 609, 289);
    contentView_->setReadOnly(true);
    contentView_->setAcceptRichText(false);
    contentView_->setLineWrapMode(QTextEdit::NoWrap);
    contentView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    okButton_ = makeRoundButton(this, "BOk", "yes", {633, 434, 55, 55});
    okButton_->setToolTip(QStringLiteral("Close"));
    connect(okButton_, &QPushButton::clicked, this, &ModelInfoWindow::onOkClicked);
}

void ModelInfoWindow::onShown() {
    guarded([&] {
        // Hints follow the setting at each showing; any nonzero UseHints turns them on.
        setShowHint(okButton_, settings_.UseHints != 0);
        applyLanguage();
        // fill runs last, after the texts are applied, for the row current for the models kind.
        const CurrentRow row = main_.currentRow(KindModels);
        fill(row.modelname, row.directory);
    });
}

void ModelInfoWindow::applyLanguage() {
    applyTexts(this, "TForm5M", settings_.Language);
}

// Resets everything read from the information file, but not the stem and folder labels, which fill
// sets itself.
void ModelInfoWindow::clearInformation() {
    for (QLabel* label :
         {germanNameLabel_, englishNameLabel_, frenchNameLabel_, polishNameLabel_, authorLabel_}) {
        label->clear();
    }
    iconPicture_->clear();
    iconPanel_->hide();
    contentView_->clear();
}

void ModelInfoWindow::fill(std::string_view modelname, std::string_view directory) {
    // Stem and folder are set before the early returns, so they show even when the row is empty or
    // the file yields nothing.
    fileNameLabel_->setText(qs(modelStem(modelname)));
    locationLabel_->setText(qs(directory));
    clearInformation();
    if (modelname.empty()) {
        return; // no current row: a filter leaves the list empty
    }
    // When readModelInfo returns no value, the window keeps the cleared fields and a hidden icon
    // panel.
    std::optional<ModelInfo> info = readModelInfo(modelInfoPath(directory, modelname));
    if (!info) {
        return;
    }
    germanNameLabel_->setText(qs(info->nameGer));
    englishNameLabel_->setText(qs(info->nameEng));
    frenchNameLabel_->setText(qs(info->nameFra));
    polishNameLabel_->setText(qs(info->namePol));
    authorLabel_->setText(qs(info->creator));
    iconPicture_->setPixmap(modelIcon(info->icon)); // an index outside the list leaves it blank
    iconPanel_->show();
    contentView_->setPlainText(qs(info->content));
}

void ModelInfoWindow::onOkClicked() {
    guarded([&] { accept(); });
}

} // namespace tallyvane::gui
