/*
 * Builds the about window: a group box holding a splash picture, two copies of the program title
 * in dark and light grey, version and signature labels, a supported-versions note, a clickable
 * website banner and a landscape picture, with a round close button below. The constructor places
 * the controls with default texts. FormShow fills in the version and signature, turns the close
 * button's hint on or off and then applies the "TAbout" texts for the chosen language. A release
 * of the mouse on the banner is caught by the window's event filter and opens the address held in
 * the hidden LWeb label.
 */
#include "app/windows/about.h"

#include "app/errorguard.h"
#include "app/hints.h"
#include "app/pictures.h"
#include "app/program.h"
#include "app/programstate.h"
#include "app/shell.h"
#include "app/textsapply.h"
#include "app/widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>

namespace tallyvane::gui {

namespace {

// Asks for the named picture at the label's own size, so the pixmap matches the geometry given.
QLabel* makePicture(QWidget* parent, const QString& name, const QString& pictureName, QRect at) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(at);
    label->setPixmap(picture(pictureName, at.size()));
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : SecondaryWindow(parent, "TAbout", {894, 528}, QStringLiteral("About...")) {
    GBSettings = new QGroupBox(this);
    GBSettings->setObjectName("GBSettings");
    GBSettings->setGeometry(8, 8, 878, 449);
    Image1 = makePicture(GBSettings, "Image1", "splash", {8, 16, 463, 250});
    sLabelFX5 = makeProgramTitle(GBSettings, "sLabelFX5", QColor(0x60, 0x60, 0x60),
                                 {488, 16, 380, 48}, Qt::AlignLeft | Qt::AlignVCenter);
    sLabelFX4 = makeProgramTitle(GBSettings, "sLabelFX4", QColor(0xA8, 0xA8, 0xA8),
                                 {488, 64, 380, 48}, Qt::AlignLeft | Qt::AlignVCenter);
    LAbout1 = makeLabel(GBSettings, "LAbout1", QStringLiteral("Version"), {488, 156});
    LVersion = makeLabel(GBSettings, "LVersion", QStringLiteral("0.00"), {540, 156}, 80);
    // Starts empty; FormShow puts the program signature here.
    LAbout2 = makeLabel(GBSettings, "LAbout2", QString(), {488, 172}, 380);
    LAbout3 = makeLabel(GBSettings, "LAbout3", QString(), {488, 196}, 380);
    // Right-aligned: the text ends at the right edge whatever its length.
    LAbout4 = makeLabel(GBSettings, "LAbout4",
                        QStringLiteral("This program supports KVZ versions 11 up to 17"),
                        {462, 268}, 400);
    LAbout4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LAbout5 =
        makeLabel(GBSettings, "LAbout5", QStringLiteral("Visit my website :"), {16, 308}, 420);
    Image5 = makePicture(GBSettings, "Image5", "banner", {16, 337, 500, 96});
    Image5->setCursor(Qt::PointingHandCursor);
    Image5->installEventFilter(this);
    // The label stays hidden and only holds the website address; Image5Click reads its text as the
    // URL to open.
    LWeb = makeLabel(GBSettings, "LWeb", qs(kWebsiteAddress), {451, 308}, 300);
    LWeb->hide();
    Image8 = makePicture(GBSettings, "Image8", "landscape", {562, 290, 300, 143});
    BClose = makeRoundButton(this, "BClose", "yes", {421, 465, 55, 55});
    BClose->setToolTip(QStringLiteral("Close"));
    connect(BClose, &QPushButton::clicked, this, &AboutWindow::BCloseClick);
}

void AboutWindow::FormShow() {
    // The version and signature come from program constants each time the window is shown, not
    // from the texts applied afterwards.
    LVersion->setText(qs(kProgramVersion));
    LAbout2->setText(qs(kProgramSignature));
    // Hints show only when UseHints is exactly 1.
    setShowHint(BClose, program::settings.UseHints == 1);
    Languages();
}

void AboutWindow::Languages() {
    applyTexts(this, "TAbout", program::settings.Language);
}

void AboutWindow::BCloseClick() {
    guarded([&] { accept(); });
}

void AboutWindow::Image5Click() {
    guarded([&] { openWithShell(QUrl(LWeb->text())); });
}

// Only a mouse release on the banner is consumed, which makes the banner behave like a button that
// acts on release. Every other event goes on to the base class's filter.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image5 && event->type() == QEvent::MouseButtonRelease) {
        Image5Click();
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace tallyvane::gui
