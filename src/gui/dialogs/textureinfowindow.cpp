/*
 * Shows one row of the main window's textures tab: the name, the folder and the texture picture.
 * Each showing reads that tab's current row, sets the hint switch and texts, and passes the row to
 * fill. fill hides the picture panel when the row has no name or its texture file does not exist.
 * A double click on the picture, caught by eventFilter, opens the stored file through the main
 * window.
 */
#include "gui/dialogs/textureinfowindow.h"

#include "core/inventory/catalogue.h"
#include "core/platform/files.h"
#include "gui/app/errorguard.h"
#include "gui/mainwindow/currentrow.h"
#include "gui/mainwindow/inventorytab.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/pictures/picturedisplay.h"
#include "gui/styles/hintstyle.h"
#include "gui/system/handover.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tallyvane::gui {

TextureInfoWindow::TextureInfoWindow(const Settings& settings, PictureDisplay* pictures,
                                     MainWindow& main)
    : SecondaryWindow(&main, "TForm5T", {505, 500}, QStringLiteral("Tallyvane")),
      settings_(settings), pictures_(pictures), main_(main) {
    nameCaption_ = makeLabel(this, "LModelname", QStringLiteral("Texture name"), {16, 8}, 92);
    fileNameLabel_ = makeValueLabel(this, "L3dm", {112, 8}, 377);
    locationCaption_ = makeLabel(this, "LLocation", QStringLiteral("Location"), {16, 32}, 92);
    locationLabel_ = makeValueLabel(this, "LDIR", {112, 32}, 377);
    contentCaption_ = makeLabel(this, "LContent", QStringLiteral("Image"), {16, 54}, 200);
    picturePanel_ = new QFrame(this);
    picturePanel_->setObjectName("PImage");
    // The panel frames the 412-pixel picture with a 3-pixel margin on each side: 3 + 412 + 3 =
    // 418.
    picturePanel_->setGeometry(15, 75, 418, 418);
    setStyleRole(picturePanel_, "picturePanel");
    texturePicture_ = new QLabel(picturePanel_);
    texturePicture_->setObjectName("IModel");
    texturePicture_->setGeometry(3, 3, 412, 412);
    texturePicture_->setAlignment(Qt::AlignCenter);
    texturePicture_->setCursor(Qt::PointingHandCursor);
    // The window watches the picture label's events, so eventFilter sees its double clicks.
    texturePicture_->installEventFilter(this);
    okButton_ = makeRoundButton(this, "BOk", "yes", {443, 436, 55, 55});
    okButton_->setToolTip(QStringLiteral("Close"));
    connect(okButton_, &QPushButton::clicked, this, &TextureInfoWindow::onOkClicked);
}

void TextureInfoWindow::onShown() {
    guarded([&] {
        setShowHint(okButton_, settings_.UseHints != 0);
        applyLanguage();
        const CurrentRow row = main_.currentRow(KindTextures);
        // The file found for the row is kept by fill and is also the one a later double click
        // opens.
        fill(row.modelname, row.directory, main_.textureFileOf(row));
    });
}

void TextureInfoWindow::applyLanguage() {
    applyTexts(this, "TForm5T", settings_.Language);
}

void TextureInfoWindow::fill(std::string_view modelname, std::string_view directory,
                             const std::filesystem::path& textureFile) {
    fileNameLabel_->setText(qs(modelStem(modelname)));
    locationLabel_->setText(qs(directory));
    textureFile_ = textureFile;
    // The old picture is cleared first, so a hidden or failed panel never keeps an earlier
    // texture.
    texturePicture_->clear();
    if (modelname.empty() || !platform::fileExists(textureFile)) {
        picturePanel_->hide();
        return;
    }
    picturePanel_->show();
    // Without a picture display the panel is shown but stays empty.
    if (pictures_ != nullptr) {
        pictures_->show(texturePicture_, textureFile);
    }
}

void TextureInfoWindow::onOkClicked() {
    guarded([&] { accept(); });
}

// The texture in the default viewer, after the open wait window's two seconds.
void TextureInfoWindow::onPictureDoubleClicked() {
    guarded([&] { main_.openFile(textureFile_, 2000, this); });
}

bool TextureInfoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == texturePicture_ && event->type() == QEvent::MouseButtonDblClick) {
        onPictureDoubleClicked();
        // Returning true consumes the double click, so the label does no further handling of it.
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace tallyvane::gui
