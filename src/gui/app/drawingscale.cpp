#include "gui/app/drawingscale.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tallyvane::gui {

namespace {

constexpr const char* kScaleVariable = "QT_SCALE_FACTOR";
// Scales are chosen in steps of 5 %.
constexpr double kSteps = 20;

// The scale Qt multiplies every screen's own with, from QT_SCALE_FACTOR.
double globalFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable(kScaleVariable).toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

} // namespace

double fittingScale(QSize design, QMargins frame, QSize available, double screenScale) {
    if (screenScale <= 1 || design.isEmpty()) {
        return screenScale;
    }
    const double roomWidth = available.width() - frame.left() - frame.right();
    const double roomHeight = available.height() - frame.top() - frame.bottom();
    const double fits = std::min(roomWidth / design.width(), roomHeight / design.height());
    if (fits >= screenScale) {
        return screenScale;
    }
    // A little tolerance: 1.25 computed as 1.2499999 is still 1.25.
    const double stepped = std::floor(fits * kSteps + 1e-6) / kSteps;
    return std::max(stepped, 1.0);
}

#ifdef Q_OS_WIN
QMargins expectedFrame(double systemScale) {
    // Windows 10 and 11: a title bar of 31 pixels with its border, 8 pixels of (partly
    // invisible) resize border on the other sides, all at the system's scale.
    const auto scaled = [systemScale](int pixels) {
        return static_cast<int>(std::ceil(pixels * systemScale));
    };
    return {scaled(8), scaled(31), scaled(8), scaled(8)};
}
#else
QMargins expectedFrame(double) {
    // Window managers under X11 draw their frames at one size, whatever the program's
    // scale: a generous title bar and border.
    return {6, 40, 6, 6};
}
#endif

DrawingScale::DrawingScale(int argc, char** argv, QSize design) {
    if (qEnvironmentVariableIsSet(kScaleVariable)) {
        before_ = qgetenv(kScaleVariable);
    }
    // The application object takes Qt's own options out of the list it is given.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    double systemScale = 1;
    QSize available;
    {
        const QGuiApplication probe(count, arguments.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        screenScale_ = screen->devicePixelRatio();
        systemScale = screenScale_ / globalFactor();
        const QRect area = screen->availableGeometry();
        available = QSize(static_cast<int>(std::floor(area.width() * screenScale_ + 1e-6)),
                          static_cast<int>(std::floor(area.height() * screenScale_ + 1e-6)));
    }
    drawingScale_ = fittingScale(design, expectedFrame(systemScale), available, screenScale_);
    if (drawingScale_ == screenScale_) {
        return;
    }
    // Qt draws at the screen's own scale times this factor.
    const double factor = globalFactor() * drawingScale_ / screenScale_;
    qputenv(kScaleVariable, QByteArray::number(factor, 'g', 10));
    changed_ = true;
}

DrawingScale::~DrawingScale() {
    restoreEnvironment();
}

void DrawingScale::restoreEnvironment() {
    if (!changed_) {
        return;
    }
    changed_ = false;
    if (before_) {
        qputenv(kScaleVariable, *before_);
    } else {
        qunsetenv(kScaleVariable);
    }
}

} // namespace tallyvane::gui
