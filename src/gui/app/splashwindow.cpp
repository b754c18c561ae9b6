/*
 * Builds the splash window from fixed positions, with an orange arc that turns while start-up
 * runs, and then reads the language and the theme into the ProgramState it is given. The
 * constructor places each child and calls initialise last, after every label exists. initialise
 * writes SelectedWinVersion into state.settings, so windows made later see the theme chosen here,
 * and it puts that theme in force through the theme manager when one is given. showCentred makes
 * the window scrollable at its designed size and fits it onto the primary screen's available area.
 */
#include "gui/app/splashwindow.h"

#include "core/program/programinfo.h"
#include "gui/app/programstate.h"
#include "gui/pictures/pictures.h"
#include "gui/styles/thememanager.h"
#include "gui/system/windowplacement.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

namespace tallyvane::gui {

ArcPreloader::ArcPreloader(QWidget* parent) : QWidget(parent) {
    setObjectName("Preloader");
    setFixedSize(41, 41);
    timer_ = new QTimer(this);
    timer_->setInterval(30);
    connect(timer_, &QTimer::timeout, this, [this] {
        // angle_ moves 12 degrees on each 30 ms tick and wraps at 360, which gives one turn in 900
        // ms.
        angle_ = (angle_ + 12) % 360;
        update();
    });
    timer_->start();
}

void ArcPreloader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Orange, $006698FF in blue-green-red order.
    QPen pen(QColor(0xFF, 0x98, 0x66), 4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Inset by 3 pixels on each side, so that the 4-pixel round-capped pen stays inside the 41 by
    // 41 widget.
    const QRectF ring = QRectF(rect()).adjusted(3, 3, -3, -3);
    // Qt angles are sixteenths of a degree and run counter-clockwise; a negative start turns the
    // arc clockwise, and its 270-degree span leaves a quarter gap.
    painter.drawArc(ring, -angle_ * 16, 270 * 16);
}

SplashWindow::SplashWindow(ProgramState& state, ThemeManager* theme, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("TSplash");
    setWindowTitle(QStringLiteral("Init"));
    setFixedSize(499, 448);
    setAutoFillBackground(true);

    splashPicture = new QLabel(this);
    // The object names keep the designed identifiers, such as Image1, while the members have
    // readable names; code that finds children by name must use the object names.
    splashPicture->setObjectName("Image1");
    splashPicture->setGeometry(18, 10, 463, 250);
    splashPicture->setPixmap(picture(QStringLiteral("splash"), QSize(463, 250)));
    // The darker copy is made first and lies 2 pixels right and down, so the lighter title made
    // after it covers it and the darker copy shows as a shadow.
    titleShadow = makeProgramTitle(this, "sLabelFX3", QColor(0x60, 0x60, 0x60), {20, 266, 463, 48},
                                   Qt::AlignCenter);
    title = makeProgramTitle(this, "sLabelFX2", QColor(0xA8, 0xA8, 0xA8), {18, 264, 463, 48},
                             Qt::AlignCenter);
    blackBand = new QWidget(this);
    blackBand->setObjectName("sPanel2");
    blackBand->setGeometry(9, 318, 481, 17);
    blackBand->setStyleSheet(QStringLiteral("background: black;"));

    infoFrame = new QGroupBox(this);
    infoFrame->setObjectName("sGroupBox1");
    infoFrame->setGeometry(9, 342, 481, 98);
    versionCaption = makeLabel(infoFrame, "LAbout1", QStringLiteral("Version"), {16, 18});
    versionNumber = makeLabel(infoFrame, "LVersion", QStringLiteral("0.00"), {80, 18}, 80);
    signatureLabel = makeLabel(infoFrame, "LAbout3", qs(kProgramSignature), {16, 40}, 380);
    noteLabel = makeLabel(infoFrame, "LAbout2", QString(), {16, 62}, 380);
    progressBar = new QProgressBar(infoFrame);
    progressBar->setObjectName("PBar");
    progressBar->setGeometry(400, 20, 41, 41);
    // Hidden; the turning arc beside it is what moves during start-up.
    progressBar->hide();
    preloader = new ArcPreloader(infoFrame);
    preloader->move(420, 30);

    initialise(state, theme);
}

// Reads the language and the theme (only when the settings file exists) and sets the
// texts for a known language; any other value keeps the designed English texts.
void SplashWindow::initialise(ProgramState& state, ThemeManager* theme) {
    versionNumber->setText(qs(kProgramVersion));
    progressBar->setValue(0);
    Settings& s = state.settings;
    // Set to 0 first, so a value that readSplash does not set stays 0.
    s.SelectedWinVersion = 0;
    state.settingsFile().readSplash(s);
    // Any value but 1 becomes 0; for example, 3 read from the file gives theme setting 0.
    if (s.SelectedWinVersion != 1) {
        s.SelectedWinVersion = 0;
    }
    // With no theme manager the setting is still stored in state.settings for later use; only
    // applying it is skipped.
    if (theme != nullptr) {
        theme->setActiveTheme(ThemeManager::themeForSetting(s.SelectedWinVersion));
    }
    applyTexts(this, "TSplash", s.Language);
}

// On a screen too small for it the splash window is cut to the screen's available area
// (it holds nothing to use).
void SplashWindow::showCentred() {
    // Done with the designed size before the window is fitted, so fitOnScreen can cut the window
    // down on a screen smaller than 499 by 448.
    makeScrollable(this, size(), false);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred on the available area, which leaves out taskbars and docks, rather than on the
        // full screen geometry.
        fitOnScreen(this, screen->availableGeometry().center(), screen);
    }
    show();
}

} // namespace tallyvane::gui
