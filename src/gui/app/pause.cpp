#include "gui/app/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace tallyvane::gui {

namespace {
double scale = 1.0;
}

void fixedPause(int milliseconds) {
    const auto wanted = static_cast<qint64>(std::lround(milliseconds * scale));
    QElapsedTimer clock;
    clock.start();
    // The windows are repainted meanwhile, but the user's clicks and keys wait until the
    // pause is over: nothing can be started in the middle of a scan or a hand-over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (clock.elapsed() < wanted) {
        const auto left = static_cast<int>(wanted - clock.elapsed());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, left);
        QThread::msleep(static_cast<unsigned long>(std::min(left, 5)));
    }
}

double startupPause() {
    QElapsedTimer clock;
    clock.start();
    const auto rounds = static_cast<int>(std::lround(400 * scale));
    QCoreApplication::processEvents();
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

namespace testing {
void setPauseScale(double factor) {
    scale = factor < 0 ? 0 : factor;
}
} // namespace testing

} // namespace tallyvane::gui
