/*
 * Builds the splash window from fixed positions, with an orange arc that turns while start-up
 * runs, and then reads the language and the theme into the program-wide settings record. The
 * constructor places every child and calls FormCreate last, so that the labels exist when their
 * texts are set. The theme is applied only if program::DataModule1 already exists; otherwise only
 * the texts are set. showCentred places the window in the middle of the primary screen before it
 * shows it.
 */
#include "app/splash.h"

#include "app/datamodule.h"
#include "app/pictures.h"
#include "app/program.h"
#include "app/programstate.h"
#include "app/textsapply.h"
#include "app/theme.h"
#include "app/widgets.h"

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
    // Each 30 ms tick moves the arc 12 degrees, so a full turn takes 30 ticks, or 900 ms; the
    // modulo keeps angle_ between 0 and 348.
    timer_->setInterval(30);
    connect(timer_, &QTimer::timeout, this, [this] {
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
    // Inset by 3 pixels on each side, so that the 4-pixel pen with round caps stays inside the
    // 41-pixel widget.
    const QRectF ring = QRectF(rect()).adjusted(3, 3, -3, -3);
    // Qt measures angles in sixteenths of a degree, counter-clockwise; negating angle_ makes the
    // start turn clockwise, and the 270-degree span leaves a quarter of the ring open.
    painter.drawArc(ring, -angle_ * 16, 270 * 16);
}

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("TSplash");
    setWindowTitle(QStringLiteral("Init"));
    setFixedSize(499, 448);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(18, 10, 463, 250);
    Image1->setPixmap(picture(QStringLiteral("splash"), QSize(463, 250)));
    // The title is made twice: the darker copy lies 2 pixels right of and below the lighter one
    // and is made first, so it sits underneath as a shadow.
    sLabelFX3 = makeProgramTitle(this, "sLabelFX3", QColor(0x60, 0x60, 0x60), {20, 266, 463, 48},
                                 Qt::AlignCenter);
    sLabelFX2 = makeProgramTitle(this, "sLabelFX2", QColor(0xA8, 0xA8, 0xA8), {18, 264, 463, 48},
                                 Qt::AlignCenter);
    sPanel2 = new QWidget(this);
    sPanel2->setObjectName("sPanel2");
    sPanel2->setGeometry(9, 318, 481, 17);
    sPanel2->setStyleSheet(QStringLiteral("background: black;"));

    sGroupBox1 = new QGroupBox(this);
    sGroupBox1->setObjectName("sGroupBox1");
    sGroupBox1->setGeometry(9, 342, 481, 98);
    LAbout1 = makeLabel(sGroupBox1, "LAbout1", QStringLiteral("Version"), {16, 18});
    LVersion = makeLabel(sGroupBox1, "LVersion", QStringLiteral("0.00"), {80, 18}, 80);
    LAbout3 = makeLabel(sGroupBox1, "LAbout3", qs(kProgramSignature), {16, 40}, 380);
    LAbout2 = makeLabel(sGroupBox1, "LAbout2", QString(), {16, 62}, 380);
    PBar = new QProgressBar(sGroupBox1);
    PBar->setObjectName("PBar");
    PBar->setGeometry(400, 20, 41, 41);
    // The progress bar stays hidden; the turning arc in the same corner is what moves.
    PBar->hide();
    Preloader = new ArcPreloader(sGroupBox1);
    Preloader->move(420, 30);

    FormCreate();
}

// Reads the language and the theme (only when the settings file exists) and sets the
// texts for a known language; any other value keeps the designed English texts.
void SplashWindow::FormCreate() {
    LVersion->setText(qs(kProgramVersion));
    PBar->setValue(0);
    Settings& s = program::settings;
    // Set to 0 before reading, so any value readSplash leaves alone stays 0.
    s.SelectedWinVersion = 0;
    program::settingsFile().readSplash(s);
    // Any value other than 1, say 2 or -1, becomes 0, so themeForSetting only ever gets 0 or 1.
    if (s.SelectedWinVersion != 1) {
        s.SelectedWinVersion = 0;
    }
    // Without the data module no theme is set, but the texts still follow the language.
    if (program::DataModule1 != nullptr) {
        program::DataModule1->SkinManager->setActiveTheme(
            ThemeManager::themeForSetting(s.SelectedWinVersion));
    }
    applyTexts(this, "TSplash", s.Language);
}

void SplashWindow::showCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred within the screen's full geometry: on a 1920 by 1080 screen the window's corner
        // lands at (710, 316).
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }
    show();
}

} // namespace tallyvane::gui
