// Every window fits the available area of the screen it opens on. The program draws at
// the screen's scale (QT_SCALE_FACTOR in these tests) where its main window fits at it,
// else at the largest scale that fits, never below 100 % (TALLYVANE_TEST_DRAWN_SCALE says
// which scale that is on the test's screen); the main window then shows whole where
// TALLYVANE_TEST_DESIGN_FITS says so, and scrolls only on a screen too small at 100 %,
// with every control reachable. Nothing is drawn smaller than designed.
#include "gui/app/drawingscale.h"
#include "gui/app/programstate.h"
#include "gui/app/splashwindow.h"
#include "gui/dialogs/aboutwindow.h"
#include "gui/dialogs/colorchoicedialog.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/exporterrornotice.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/system/windowplacement.h"
#include "support/gui/programfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace tallyvane;

namespace {

// Client size the main window is designed for; with the title-bar margins of the placement rows it
// makes a 1304 × 813 frame, and with the x11 margins of the scale rows 1312 × 827.
constexpr QSize kMainDesign{1300, 781};

// The scale the program is expected to draw at.
double drawnScale() {
    // An unset or empty variable means the program is expected to draw at 100 %.
    const QByteArray scale = qgetenv("TALLYVANE_TEST_DRAWN_SCALE");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

// Only the exact value 1 counts as fitting; an unset variable, 0 or any other number makes the
// tests expect scrolling instead.
bool designFits() {
    return qEnvironmentVariableIntValue("TALLYVANE_TEST_DESIGN_FITS") == 1;
}

// Whether the control stands wholly in the window's view.
bool inView(QWidget* window, QWidget* control) {
    // Every fitted window is expected to hold its content in a scroll area named FitArea; a window
    // without one fails here with a warning instead of a null dereference.
    auto* area = window->findChild<QScrollArea*>("FitArea");
    if (area == nullptr) {
        qWarning("%s has no scroll area", qPrintable(window->objectName()));
        return false;
    }
    // The control's top-left corner is mapped into viewport coordinates and paired with the
    // control's own size, so a control scrolled partly out, or lying under a scroll bar outside
    // the viewport, gives a rectangle the viewport does not wholly contain.
    const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    if (!area->viewport()->rect().contains(shown)) {
        qWarning("%s: %s stands at %d,%d %dx%d in a view of %dx%d",
                 qPrintable(window->objectName()), qPrintable(control->objectName()), shown.x(),
                 shown.y(), shown.width(), shown.height(), area->viewport()->width(),
                 area->viewport()->height());
        return false;
    }
    return true;
}

// Whether the control can be brought into the window's view by scrolling.
bool reachable(QWidget* window, QWidget* control) {
    // Scrolls with zero margins so the control just comes into view; without a FitArea nothing
    // scrolls and inView below reports the missing area.
    if (auto* area = window->findChild<QScrollArea*>("FitArea")) {
        area->ensureWidgetVisible(control, 0, 0);
    }
    return inView(window, control);
}

bool insideScreen(const QWidget* window) {
    // The frame geometry, title bar and borders included, is checked against the available area,
    // which leaves out task bars and panels; a client area on screen with its title bar above the
    // area still fails.
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!available.contains(frame)) {
        qWarning("%s: frame %d,%d %dx%d outside %d,%d %dx%d", qPrintable(window->objectName()),
                 frame.x(), frame.y(), frame.width(), frame.height(), available.x(), available.y(),
                 available.width(), available.height());
        return false;
    }
    return true;
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a designed client size, the frame's margins, the screen's available area, the
    // point to centre on and a scroll-bar width, with the frame and client placeWithin must
    // return.
    void placement_data() {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<int>("scrollBar");
        QTest::addColumn<QRect>("expectedFrame");
        QTest::addColumn<QSize>("expectedClient");
        const QMargins titleBar(2, 30, 2, 2);
        // 1300 + 2 + 2 by 781 + 30 + 2 makes a 1304 × 813 frame; centred on 960,520 its left is
        // 960 − 652 = 308 and its top 520 − 406.5, rounded to 114.
        QTest::newRow("room enough: designed size, centred")
            << kMainDesign << titleBar << QRect(0, 0, 1920, 1040) << QPoint(960, 520) << 15
            << QRect(308, 114, 1304, 813) << kMainDesign;
        // A height of 728 leaves 728 − 32 = 696 for the client; the width stays 1304, centred at
        // 683 − 652 = 31, and a scroll bar of 0 adds nothing.
        QTest::newRow("laptop: as high as the area, full width")
            << kMainDesign << titleBar << QRect(0, 0, 1366, 728) << QPoint(683, 364) << 0
            << QRect(31, 0, 1304, 728) << QSize(1300, 696);
        // The shortened client gains the 15-pixel bar in width: a 1315 client, a 1319 frame, left
        // at 683 − 659.5 rounded to 24.
        QTest::newRow("laptop: wider by the scroll bar")
            << kMainDesign << titleBar << QRect(0, 0, 1366, 728) << QPoint(683, 364) << 15
            << QRect(24, 0, 1319, 728) << QSize(1315, 696);
        // Without margins the width is cut to 1290, so a horizontal bar is needed and the height
        // becomes 781 + 15 = 796, centred at 500 − 398 = 102.
        QTest::newRow("too narrow only: higher by the scroll bar")
            << kMainDesign << QMargins() << QRect(0, 0, 1290, 1000) << QPoint(645, 500) << 15
            << QRect(0, 102, 1290, 796) << QSize(1290, 796);
        // Both directions are too small, so the frame takes the whole 960 × 540 area and the
        // client what the margins leave, 956 × 508.
        QTest::newRow("full HD at 200 %: the whole area")
            << kMainDesign << titleBar << QRect(0, 0, 960, 540) << QPoint(480, 270) << 15
            << QRect(0, 0, 960, 540) << QSize(956, 508);
        // The 360 × 176 frame centred on 1300,700 would reach past 1366 and 768, so it is pushed
        // back to 1366 − 360 = 1006 and 768 − 176 = 592.
        QTest::newRow("centred over a window near the corner: moved in")
            << QSize(356, 144) << titleBar << QRect(0, 0, 1366, 768) << QPoint(1300, 700) << 15
            << QRect(1006, 592, 360, 176) << QSize(356, 144);
        QTest::newRow("centred over a window off the top left: moved in")
            << QSize(894, 528) << titleBar << QRect(0, 0, 1366, 768) << QPoint(-100, -40) << 15
            << QRect(0, 0, 898, 560) << QSize(894, 528);
        // The 902 × 556 frame centred on 2560,524 starts at 2560 − 451 = 2109 and 524 − 278 = 246,
        // inside an area that begins at 1920,24.
        QTest::newRow("second screen with a panel on top")
            << QSize(894, 528) << QMargins(4, 24, 4, 4) << QRect(1920, 24, 1280, 1000)
            << QPoint(2560, 524) << 15 << QRect(2109, 246, 902, 556) << QSize(894, 528);
        // The expected 160 × 100 is larger than the 100 × 80 available, so a least window size
        // wins over the area and the window goes to the area's corner.
        QTest::newRow("an area smaller than any window: the smallest, at its corner")
            << QSize(500, 400) << QMargins() << QRect(0, 0, 100, 80) << QPoint(50, 40) << 15
            << QRect(0, 0, 160, 100) << QSize(160, 100);
    }
    void placement() {
        QFETCH(QSize, design);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, centre);
        QFETCH(int, scrollBar);
        QFETCH(QRect, expectedFrame);
        QFETCH(QSize, expectedClient);
        const gui::WindowPlacement placed =
            gui::placeWithin(design, frame, available, centre, scrollBar);
        QCOMPARE(placed.frame, expectedFrame);
        QCOMPARE(placed.client, expectedClient);
    }

    // Each row gives design, frame margins, available size and the screen's own scale, with the
    // scale fittingScale should return.
    void scale_data() {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("screenScale");
        QTest::addColumn<double>("expected");
        // With these margins the main design needs 1312 × 827; the expected values agree with
        // unscaled margins: at full HD (1080 − 46) / 781 ≈ 1.32 gives 1.3, and at 4K (2100 − 46) /
        // 781 ≈ 2.63 gives 2.6.
        const QMargins x11(6, 40, 6, 6);
        QTest::newRow("full HD at 100 %: fits")
            << kMainDesign << x11 << QSize(1920, 1080) << 1.0 << 1.0;
        QTest::newRow("full HD at 125 %: fits")
            << kMainDesign << x11 << QSize(1920, 1080) << 1.25 << 1.25;
        QTest::newRow("full HD at 150 %: the largest step that fits")
            << kMainDesign << x11 << QSize(1920, 1080) << 1.5 << 1.3;
        QTest::newRow("full HD at 200 %") << kMainDesign << x11 << QSize(1920, 1080) << 2.0 << 1.3;
        // These margins, 24 across and 59 down, leave (1020 − 59) / 781 ≈ 1.23, below 1.25, so
        // 1.2.
        QTest::newRow("full HD at 150 % under Windows, task bar below")
            << kMainDesign << QMargins(12, 47, 12, 12) << QSize(1920, 1020) << 1.5 << 1.2;
        // 800 × 400 at 1.25 is exactly 1000 × 500, so equality counts as fitting.
        QTest::newRow("exactly fits at 125 %")
            << QSize(800, 400) << QMargins(0, 0, 0, 0) << QSize(1000, 500) << 2.0 << 1.25;
        // (728 − 46) / 781 ≈ 0.87 would be below 100 %, so the scale stays at 1.0 and the window
        // scrolls instead.
        QTest::newRow("laptop at 125 %: too small even at 100 %, so 100 %")
            << kMainDesign << x11 << QSize(1366, 728) << 1.25 << 1.0;
        QTest::newRow("never larger than the screen's scale")
            << QSize(100, 100) << x11 << QSize(3840, 2160) << 1.75 << 1.75;
        // The 100 % floor only limits how far a larger screen scale is lowered; a screen scale
        // below 1 is returned as it is.
        QTest::newRow("a screen below 100 % stays so")
            << kMainDesign << x11 << QSize(800, 600) << 0.75 << 0.75;
        QTest::newRow("4K at 300 %") << kMainDesign << x11 << QSize(3840, 2100) << 3.0 << 2.6;
    }
    void scale() {
        QFETCH(QSize, design);
        QFETCH(QMargins, frame);
        QFETCH(QSize, available);
        QFETCH(double, screenScale);
        QFETCH(double, expected);
        // QCOMPARE compares doubles with qFuzzyCompare, so a result such as 1.2999999 still
        // matches 1.3.
        QCOMPARE(gui::fittingScale(design, frame, available, screenScale), expected);
    }

    void theMainWindowFitsAndEveryControlIsReachable() {
        test::ProgramFixture fixture;
        fixture.start();
        gui::MainWindow* main = test::mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QVERIFY(insideScreen(main));
        // Only when TALLYVANE_TEST_DESIGN_FITS is 1 must the size equal the design; otherwise it
        // must differ from it.
        QCOMPARE(main->size() == kMainDesign, designFits());
        // The controls keep their designed size at the scale the program draws at: text is
        // never smaller.
        QCOMPARE(main->findChild<QWidget*>("FitPage")->size(), kMainDesign);
        // Qt tells a window's scale in steps of 1/65536.
        QVERIFY(qAbs(main->devicePixelRatioF() - drawnScale()) < 1e-3);
        // A scroll range above zero in either direction means scrolling is possible; it must exist
        // exactly when the design does not fit.
        auto* area = main->findChild<QScrollArea*>("FitArea");
        QCOMPARE(area->horizontalScrollBar()->maximum() > 0 ||
                     area->verticalScrollBar()->maximum() > 0,
                 !designFits());
        // Controls from across the window: the top buttons, the tab bar, page controls found by
        // object name and the web link; findChild gives null for a missing name, which the loop
        // rejects.
        QWidgetList controls;
        controls << main->closeButton() << main->settingsButton() << main->aboutButton()
                 << main->tabWidget()->tabBar() << main->findChild<QWidget*>("CBMKVZ")
                 << main->findChild<QWidget*>("BMScan") << main->findChild<QWidget*>("BMExportCSV")
                 << main->findChild<QWidget*>("RBMSort2") << main->findChild<QWidget*>("LMCounted")
                 << main->findChild<QWidget*>("SBarPanel3") << main->webLink();
        for (QWidget* control : controls) {
            QVERIFY(control != nullptr);
            // Seen at once where the window fits, else reached by scrolling.
            QVERIFY(designFits() ? inView(main, control) : reachable(main, control));
        }
        // The way out is reached by keyboard too: the view follows the focus.
        area->horizontalScrollBar()->setValue(0);
        // The view is scrolled to its top-left first, so on a small screen the End program button
        // at the bottom right starts out of view.
        area->verticalScrollBar()->setValue(0);
        // Walks back through the focus chain past widgets without tab focus, hidden ones and
        // disabled ones, to the one a Tab press leaves for the close button.
        QWidget* before = main->closeButton()->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisibleTo(main) ||
               !before->isEnabled()) {
            before = before->previousInFocusChain();
        }
        before->setFocus();
        // A real key press, so the focus change goes through the scroll area, which must bring the
        // close button wholly into view.
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), main->closeButton());
        QVERIFY(inView(main, main->closeButton()));
    }

    // Each secondary window is asked for from the main window, shown over it, checked and hidden
    // again before the next, so only one is open at a time.
    void everyOtherWindowFitsOverTheMainWindow() {
        test::ProgramFixture fixture;
        fixture.start();
        gui::MainWindow* main = test::mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QList<QDialog*> windows = {
            main->aboutWindow(),       main->preferencesWindow(), main->exitConfirmation(),
            main->rescanPrompt(),      main->modelInfoWindow(),   main->textureInfoWindow(),
            main->exportErrorNotice(), main->openWaitWindow(),    main->scanWaitWindow()};
        for (QDialog* window : windows) {
            // The size before the first show is taken as the window's design, before fitting can
            // change it.
            const QSize design = window->size();
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(insideScreen(window));
            QCOMPARE(window->findChild<QWidget*>("FitPage")->size(), design);
            QVERIFY(qAbs(window->devicePixelRatioF() - drawnScale()) < 1e-3);
            if (designFits()) {
                // Whole, without scrolling.
                QCOMPARE(window->size(), design);
            }
            // Only buttons visible within the window are checked; hidden ones cannot be reached
            // and are left out.
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                if (button->isVisibleTo(window)) {
                    QVERIFY(reachable(window, button));
                }
            }
            window->hide();
        }
    }

    // The colour choice opens below its picker, here the main window's End program button
    // at the bottom right, and is moved in where the screen has no room below it.
    void theColourChoiceFits() {
        test::ProgramFixture fixture;
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        // Declared after the fixture, the dialog is destroyed at the end of the test before the
        // fixture is.
        gui::ColorChoiceDialog choice(test::mainWindow()->closeButton(), 0xFFFFFF, "ENG");
        const QSize design = choice.size();
        choice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&choice));
        QVERIFY(insideScreen(&choice));
        QCOMPARE(choice.findChild<QWidget*>("FitPage")->size(), design);
        QVERIFY(reachable(&choice, choice.cancelButton()));
    }

    void theSplashWindowFits() {
        // No fixture: a bare ProgramState and a splash with no parent, so the splash is the only
        // window shown.
        gui::ProgramState state;
        gui::SplashWindow splash(state, nullptr);
        splash.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QVERIFY(insideScreen(&splash));
        // The splash's designed page is 499 × 448 and keeps that size at the drawn scale.
        QCOMPARE(splash.findChild<QWidget*>("FitPage")->size(), QSize(499, 448));
    }
};

// As the program does: the scale is chosen before the application object is made.
int main(int argc, char** argv) {
    gui::DrawingScale scale(argc, argv, gui::MainWindow::designSize());
    QApplication app(argc, argv);
    // Called only after QApplication is constructed, so the construction sees the environment as
    // DrawingScale left it.
    scale.restoreEnvironment();
    // Qt::AA_Use96Dpi makes Qt assume 96 DPI for fonts, so text size follows the drawing scale and
    // not the screen's reported DPI.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    ScreenFitTest test;
    // Sets the source path used by QFINDTESTDATA, as QTEST_MAIN would have done.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "screenfit_test.moc"
