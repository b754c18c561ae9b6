/*
 * Builds the model information window at fixed positions. On show it applies the hint setting and
 * the texts, then fills the window from the current model row. fill always sets the stem and
 * folder first, then clears the rest. It fills names, author, icon and content only when the
 * information file can be read. The icon frame stays hidden until then.
 */
#include "browse/modelinfo.h"

#include "app/errorguard.h"
#include "app/hints.h"
#include "app/maintabs.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "browse/catalogue.h"
#include "browse/currentrow.h"
#include "browse/icons.h"
#include "browse/infofile.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace tallyvane::gui {

namespace {

// A 16 x 16 label showing the flag for a language code such as "GER".
QLabel* makeFlag(QWidget* parent, const char* name, const char* language, QPoint at) {
    auto* flag = new QLabel(parent);
    flag->setObjectName(name);
    flag->setGeometry(at.x(), at.y(), 16, 16);
    flag->setPixmap(flagPicture(language));
    return flag;
}

} // namespace

ModelInfoWindow::ModelInfoWindow(QWidget* parent)
    : SecondaryWindow(parent, "TForm5M", {695, 500}, QStringLiteral("Tallyvane")) {
    LModelname = makeLabel(this, "LModelname", QStringLiteral("Model name"), {16, 8}, 92);
    L3dm = makeValueLabel(this, "L3dm", {112, 8}, 567);
    LName = makeLabel(this, "LName", QStringLiteral("Name"), {16, 32}, 92);
    // Flags run GER, ENG, FRA, POL from top to bottom, each beside its name label at x 140.
    Image1 = makeFlag(this, "Image1", "GER", {112, 32});
    Image2 = makeFlag(this, "Image2", "ENG", {112, 48});
    Image3 = makeFlag(this, "Image3", "FRA", {112, 64});
    Image4 = makeFlag(this, "Image4", "POL", {112, 81});
    LGER = makeValueLabel(this, "LGER", {140, 32}, 539);
    LENG = makeValueLabel(this, "LENG", {140, 48}, 539);
    LFRA = makeValueLabel(this, "LFRA", {140, 64}, 539);
    LPOL = makeValueLabel(this, "LPOL", {140, 80}, 539);
    LAuthor = makeLabel(this, "LAuthor", QStringLiteral("Author"), {16, 100}, 92);
    LAUT = makeValueLabel(this, "LAUT", {140, 100}, 539);
    LIcon = makeLabel(this, "LIcon", QStringLiteral("Icon"), {16, 128}, 92);
    PIcon = new QFrame(this);
    PIcon->setObjectName("PIcon");
    PIcon->setGeometry(112, 124, 23, 23);
    setStyleRole(PIcon, "iconPanel");
    IIcon = new QLabel(PIcon);
    IIcon->setObjectName("IIcon");
    IIcon->setGeometry(3, 3, 16, 16);
    // Hidden until fill has read an information file.
    PIcon->hide();
    LLocation = makeLabel(this, "LLocation", QStringLiteral("Location"), {16, 160}, 92);
    LDIR = makeValueLabel(this, "LDIR", {112, 160}, 567);
    LContent = makeLabel(this, "LContent", QStringLiteral("Content"), {16, 182}, 200);
    // The whole information file is shown as plain, read-only, unwrapped text, with the vertical
    // scroll bar always present.
    REIni = new QTextEdit(this);
    REIni->setObjectName("REIni");
    REIni->setGeometry(16, 200, 609, 289);
    REIni->setReadOnly(true);
    REIni->setAcceptRichText(false);
    REIni->setLineWrapMode(QTextEdit::NoWrap);
    REIni->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BOk = makeRoundButton(this, "BOk", "yes", {633, 434, 55, 55});
    BOk->setToolTip(QStringLiteral("Close"));
    connect(BOk, &QPushButton::clicked, this, &ModelInfoWindow::BOkClick);
}

void ModelInfoWindow::FormShow() {
    // Runs inside guarded, like the other handlers here.
    guarded([&] {
        // Hints follow the UseHints setting: any nonzero value turns them on.
        setShowHint(BOk, program::settings.UseHints != 0);
        Languages();
        const CurrentRow row = currentRow(KindModels);
        // The stem and folder come from the row; everything else comes from the model's
        // information file.
        fill(row.modelname, row.directory);
    });
}

void ModelInfoWindow::Languages() {
    applyTexts(this, "TForm5M", program::settings.Language);
}

// Clears only what comes from the information file. The stem and folder labels are left as fill
// set them.
void ModelInfoWindow::clearInformation() {
    for (QLabel* label : {LGER, LENG, LFRA, LPOL, LAUT}) {
        label->clear();
    }
    IIcon->clear();
    PIcon->hide();
    REIni->clear();
}

void ModelInfoWindow::fill(std::string_view modelname, std::string_view directory) {
    // Stem and folder are set before clearing, so they stay visible even when nothing else can be
    // shown.
    L3dm->setText(qs(modelStem(modelname)));
    LDIR->setText(qs(directory));
    clearInformation();
    if (modelname.empty()) {
        return; // no current row: a filter leaves the list empty
    }
    // No value means the file gave nothing, so the cleared fields stay empty and the icon frame
    // stays hidden.
    std::optional<ModelInfo> info = readModelInfo(modelInfoPath(directory, modelname));
    if (!info) {
        return;
    }
    LGER->setText(qs(info->nameGer));
    LENG->setText(qs(info->nameEng));
    LFRA->setText(qs(info->nameFra));
    LPOL->setText(qs(info->namePol));
    LAUT->setText(qs(info->creator));
    IIcon->setPixmap(modelIcon(info->icon)); // an index outside the list leaves it blank
    // The icon frame is shown only after a successful read, even if the icon itself is blank.
    PIcon->show();
    REIni->setPlainText(qs(info->content));
}

// The close button simply accepts the window.
void ModelInfoWindow::BOkClick() {
    guarded([&] { accept(); });
}

} // namespace tallyvane::gui
