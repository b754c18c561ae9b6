/*
 * Builds the texture information window: name, folder and a large framed picture. On show it
 * applies hints and texts, then fills the window from the current texture row. fill keeps the
 * texture path so a double-click on the picture can hand it to the default viewer. The window's
 * own event filter catches that double-click.
 */
#include "browse/textureinfo.h"

#include "app/errorguard.h"
#include "app/hints.h"
#include "app/maintabs.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/widgets.h"
#include "browse/catalogue.h"
#include "browse/currentrow.h"
#include "browse/handover.h"
#include "browse/picturedisplay.h"
#include "platform/files.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tallyvane::gui {

TextureInfoWindow::TextureInfoWindow(QWidget* parent)
    : SecondaryWindow(parent, "TForm5T", {505, 500}, QStringLiteral("Tallyvane")) {
    LModelname = makeLabel(this, "LModelname", QStringLiteral("Texture name"), {16, 8}, 92);
    L3dm = makeValueLabel(this, "L3dm", {112, 8}, 377);
    LLocation = makeLabel(this, "LLocation", QStringLiteral("Location"), {16, 32}, 92);
    LDIR = makeValueLabel(this, "LDIR", {112, 32}, 377);
    LContent = makeLabel(this, "LContent", QStringLiteral("Image"), {16, 54}, 200);
    PImage = new QFrame(this);
    PImage->setObjectName("PImage");
    PImage->setGeometry(15, 75, 418, 418);
    setStyleRole(PImage, "picturePanel");
    IModel = new QLabel(PImage);
    IModel->setObjectName("IModel");
    IModel->setGeometry(3, 3, 412, 412);
    IModel->setAlignment(Qt::AlignCenter);
    // The pointing cursor marks the picture as clickable.
    IModel->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter catch double-clicks on the picture.
    IModel->installEventFilter(this);
    BOk = makeRoundButton(this, "BOk", "yes", {443, 436, 55, 55});
    BOk->setToolTip(QStringLiteral("Close"));
    connect(BOk, &QPushButton::clicked, this, &TextureInfoWindow::BOkClick);
}

void TextureInfoWindow::FormShow() {
    guarded([&] {
        // Hints follow the UseHints setting: any nonzero value turns them on.
        setShowHint(BOk, program::settings.UseHints != 0);
        Languages();
        const CurrentRow row = currentRow(KindTextures);
        fill(row.modelname, row.directory, textureFileOf(row));
    });
}

void TextureInfoWindow::Languages() {
    applyTexts(this, "TForm5T", program::settings.Language);
}

void TextureInfoWindow::fill(std::string_view modelname, std::string_view directory,
                             const std::filesystem::path& textureFile) {
    L3dm->setText(qs(modelStem(modelname)));
    LDIR->setText(qs(directory));
    // Stored before any check, so the double-click always uses the row shown last.
    textureFile_ = textureFile;
    // Cleared before the early return, so a previous texture never stays on screen.
    IModel->clear();
    // An empty row or a missing file hides the whole picture panel.
    if (modelname.empty() || !platform::fileExists(textureFile)) {
        PImage->hide();
        return;
    }
    PImage->show();
    // Without a picture display the panel is shown but left empty.
    if (program::Pictures != nullptr) {
        program::Pictures->show(IModel, textureFile);
    }
}

void TextureInfoWindow::BOkClick() {
    guarded([&] { accept(); });
}

// The texture in the default viewer, after the open wait window's two seconds.
void TextureInfoWindow::IModelDblClick() {
    guarded([&] { handOver(textureFile_, 2000); });
}

// A double-click on the picture is consumed here; every other event goes on to the base class.
bool TextureInfoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == IModel && event->type() == QEvent::MouseButtonDblClick) {
        IModelDblClick();
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace tallyvane::gui
