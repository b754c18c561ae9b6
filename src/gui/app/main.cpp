// The program entry.
#include "gui/app/drawingscale.h"
#include "gui/app/program.h"
#include "gui/mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    tallyvane::gui::StartOptions options;
    options.clock.start();
    // TALLYVANE_STARTUP_TIMING=1 prints how long start-up took to the first painted main
    // window; "exit" also ends the program then (for measuring).
    const QByteArray timing = qgetenv("TALLYVANE_STARTUP_TIMING");
    options.timingLog = !timing.isEmpty() && timing != "0";
    options.quitAfterFirstPaint = timing == "exit";
    // Where the main window does not fit the screen at its scale, the program draws at the
    // largest scale where it does.
    tallyvane::gui::DrawingScale scale(argc, argv, tallyvane::gui::MainWindow::designSize());
    QApplication app(argc, argv);
    scale.restoreEnvironment();
    tallyvane::gui::Program program(std::move(options));
    return program.exec();
}
