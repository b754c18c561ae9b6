/*
 * Builds the about window: a group box holding pictures, two program titles in different greys,
 * version lines and a website banner, with a close button below it. onShown fills in the version
 * and signature from the program info, applies the hint setting and applies the texts. A release
 * on the banner opens the address held in a hidden label with the shell.
 */
#include "gui/dialogs/aboutwindow.h"

#include "core/program/programinfo.h"
#include "gui/app/errorguard.h"
#include "gui/app/programstate.h"
#include "gui/pictures/pictures.h"
#include "gui/styles/hintstyle.h"
#include "gui/system/shell.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>

namespace tallyvane::gui {

namespace {

// The picture is requested at the label's own size.
QLabel* makePicture(QWidget* parent, const QString& name, const QString& pictureName, QRect at) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    label->setPixmap(picture(pictureName, at.size()));
    return label;
}

} // namespace

AboutWindow::AboutWindow(const Settings& settings, QWidget* parent)
    : SecondaryWindow(parent, "TAbout", {894, 528}, QStringLiteral("About...")),
      settings_(settings) {
    // Every control except the close button lives inside this frame.
    frame_ = new QGroupBox(this);
    frame_->setObjectName("GBSettings");
    frame_->setGeometry(8, 8, 878, 449);
    splashPicture_ = makePicture(frame_, "Image1", "splash", {8, 16, 463, 250});
    // Two copies of the program title are stacked, one dark grey and one light grey.
    darkTitle_ = makeProgramTitle(frame_, "sLabelFX5", QColor(0x60, 0x60, 0x60), {488, 16, 380, 48},
                                  Qt::AlignLeft | Qt::AlignVCenter);
    lightTitle_ = makeProgramTitle(frame_, "sLabelFX4", QColor(0xA8, 0xA8, 0xA8),
                                   {488, 64, 380, 48}, Qt::AlignLeft | Qt::AlignVCenter);
    versionCaption_ = makeLabel(frame_, "LAbout1", QStringLiteral("Version"), {488, 156});
    // Placeholder text, replaced by the real version in onShown.
    versionNumber_ = makeLabel(frame_, "LVersion", QStringLiteral("0.00"), {540, 156}, 80);
    // Filled in with the program signature on show.
    signatureLabel_ = makeLabel(frame_, "LAbout2", QString(), {488, 172}, 380);
    noteLabel_ = makeLabel(frame_, "LAbout3", QString(), {488, 196}, 380);
    // Right-aligned: the text ends at the right edge whatever its length.
    supportedVersionsLabel_ = makeLabel(
        frame_, "LAbout4", QStringLiteral("This program supports KVZ versions 11 up to 17"),
        {462, 268}, 400);
    supportedVersionsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    websiteCaption_ =
        makeLabel(frame_, "LAbout5", QStringLiteral("Visit my website :"), {16, 308}, 420);
    websiteBanner_ = makePicture(frame_, "Image5", "banner", {16, 337, 500, 96});
    websiteBanner_->setCursor(Qt::PointingHandCursor);
    websiteBanner_->installEventFilter(this);
    // Holds the website address for the banner click; the label itself is never shown.
    websiteLabel_ = makeLabel(frame_, "LWeb", qs(kWebsiteAddress), {451, 308}, 300);
    websiteLabel_->hide();
    landscapePicture_ = makePicture(frame_, "Image8", "landscape", {562, 290, 300, 143});
    closeButton_ = makeRoundButton(this, "BClose", "yes", {421, 465, 55, 55});
    closeButton_->setToolTip(QStringLiteral("Close"));
    connect(closeButton_, &QPushButton::clicked, this, &AboutWindow::onCloseClicked);
}

// Hints are shown here only when UseHints is exactly 1. The texts are applied last, after the
// version and signature are set.
void AboutWindow::onShown() {
    versionNumber_->setText(qs(kProgramVersion));
    signatureLabel_->setText(qs(kProgramSignature));
    setShowHint(closeButton_, settings_.UseHints == 1);
    applyLanguage();
}

void AboutWindow::applyLanguage() {
    applyTexts(this, "TAbout", settings_.Language);
}

void AboutWindow::onCloseClicked() {
    guarded([&] { accept(); });
}

void AboutWindow::onBannerClicked() {
    // Opens whatever text the hidden label holds as the address.
    guarded([&] { openWithShell(QUrl(websiteLabel_->text())); });
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    // The banner acts on button release, and that event is consumed.
    if (watched == websiteBanner_ && event->type() == QEvent::MouseButtonRelease) {
        onBannerClicked();
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace tallyvane::gui
