// Not a test: where the controls of the main window, the preferences window and the exit
// confirmation are, for driving the real program from outside (scripts/checks/test-windows-gui.sh
// clicks them with xdotool). Prints one line per named control, "WINDOW NAME X Y WIDTH
// HEIGHT" in the window's client coordinates at 100 % scale (WINDOW: main, preferences or
// confirmation), and a line per tab of the tab bar as "main PGTabs:N X Y WIDTH HEIGHT".
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/gui/programfixture.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

using namespace tallyvane;

namespace {

void print(const char* window, const QString& name, QRect r) {
    std::printf("%s %s %d %d %d %d\n", window, qPrintable(name), r.x(), r.y(), r.width(),
                r.height());
}

void printControls(const char* window, QWidget* top) {
    print(window, top->objectName(), QRect(QPoint(0, 0), top->size()));
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // The main window holds the other windows too; each is listed on its own.
        if (w->window() == top && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QLatin1String("qt_"))) {
            print(window, w->objectName(), QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    test::ProgramSetup setup;
    setup.settings = std::string("[User]\r\nLanguage=ENG\r\n");
    setup.versions = {{17, "/opt/kvz17"}};
    test::ProgramFixture fixture(setup);
    fixture.start();
    auto* main = test::mainWindow();
    if (!QTest::qWaitForWindowExposed(main)) {
        std::fprintf(stderr, "gui_layout: the main window was not shown\n");
        return 2;
    }
    printControls("main", main);
    QTabBar* bar = main->tabWidget()->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect r = bar->tabRect(i);
        print("main", QStringLiteral("PGTabs:%1").arg(i),
              QRect(bar->mapTo(main, r.topLeft()), r.size()));
    }
    printControls("preferences", main->preferencesWindow());
    printControls("confirmation", main->exitConfirmation());
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 3;
}
