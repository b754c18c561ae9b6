// Takes screenshots of the main window, the about, exit confirmation and preferences
// windows and the colour choice in every language and theme, as the X server shows them. Run under
// xvfb-run through scripts/tools/screenshots.sh; the pictures land in the folder given as the
// argument.
#include "gui/app/programstate.h"
#include "gui/app/splashwindow.h"
#include "gui/dialogs/aboutwindow.h"
#include "gui/dialogs/colorchoicedialog.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/colorpicker.h"
#include "support/gui/programfixture.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <cstdio>

using namespace tallyvane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // An empty folder string is the only failure checked here; it ends the run with exit code 1
    // before any window is made.
    const QString out = test::screenshotFolder(argc, argv, "gui_screenshots");
    if (out.isEmpty()) {
        return 1;
    }
    // Failed waits and grabs are collected here instead of stopping the run, so every remaining
    // picture is still attempted and the end result is exit code 3.
    bool ok = true;
    // Three languages times two themes give six runs, each with a fresh fixture and its own file
    // suffix.
    for (const char* language : {"ENG", "GER", "FRA"}) {
        for (int theme : {0, 1}) {
            test::ProgramSetup setup;
            // The settings text is an ini-style [User] section with CRLF line ends; for GER and
            // theme 1 it sets Language=GER and SelectedWinVersion=1.
            setup.settings = std::string("[User]\r\nLanguage=") + language +
                             "\r\nSelectedWinVersion=" + std::to_string(theme) + "\r\n";
            setup.versions = {{13, "/opt/kvz13"}, {17, "/opt/kvz17"}};
            setup.englishManual = true;
            setup.germanManual = true;
            setup.catalogueData = "C:\\Program Files\\KVZ-DeridaDurived";
            setup.spreadsheetVersion = 16;
            test::ProgramFixture fixture(setup);
            fixture.start(false);
            // Theme 0 is named win10 and theme 1 win11, so the second GER run writes files ending
            // in GER-win11.png.
            const QString suffix =
                QStringLiteral("%1-win%2.png").arg(language).arg(theme ? 11 : 10);
            ok &= QTest::qWaitForWindowExposed(test::runningProgram().splashWindow());
            ok &= test::grabWindowToFile(test::runningProgram().splashWindow(),
                                         out + "/splash-" + suffix);
            fixture.program().showMainWindow();
            auto* main = test::mainWindow();
            // Unlike the other failures, a main window that never appears stops everything with
            // exit code 2, since every later picture depends on it.
            if (!QTest::qWaitForWindowExposed(main)) {
                std::fprintf(stderr, "the main window was not shown\n");
                return 2;
            }
            ok &= test::grabWindowToFile(main, out + "/main-" + suffix);
            // A hint in its balloon, over the export button of the models tab.
            QWidget* button = main->tab(gui::KindModels).workbookButton;
            // The event carries the point (20,20) inside the button and the same point mapped to
            // screen coordinates, which is where the balloon is placed.
            QHelpEvent hover(QEvent::ToolTip, QPoint(20, 20), button->mapToGlobal(QPoint(20, 20)));
            // The button is enabled only for this picture and disabled again once the hint has
            // gone.
            button->setEnabled(true);
            QApplication::sendEvent(button, &hover);
            ok &= test::grabWindowToFile(main, out + "/main-hint-" + suffix);
            QToolTip::hideText();
            // Waiting until the balloon has really vanished keeps it out of the pictures taken
            // after this.
            while (QToolTip::isVisible()) {
                QTest::qWait(20);
            }
            button->setEnabled(false);
            // The documents tab shows the path filter's shape.
            main->tabWidget()->setCurrentIndex(gui::pageDesign(gui::KindDocs).pageIndex);
            // Every kind's filter panel is shown, plus its preview caption where that tab has one,
            // so both tab pictures show the filters.
            for (const KindInfo& info : allKinds()) {
                const InventoryKind kind = info.kind;
                main->tab(kind).filterPanel->show();
                if (main->tab(kind).previewCaption != nullptr) {
                    main->tab(kind).previewCaption->show();
                }
            }
            ok &= test::grabWindowToFile(main, out + "/main-docs-filter-" + suffix);
            main->tabWidget()->setCurrentIndex(gui::pageDesign(gui::KindModels).pageIndex);
            ok &= test::grabWindowToFile(main, out + "/main-models-filter-" + suffix);
            for (QDialog* window :
                 {static_cast<QDialog*>(test::mainWindow()->aboutWindow()),
                  static_cast<QDialog*>(test::mainWindow()->exitConfirmation())}) {
                // Each file takes its name from the dialog's object name, followed by the shared
                // suffix.
                ok &= test::shootWindow(window, out + "/" + window->objectName() + "-" + suffix);
            }
            auto* preferences = test::mainWindow()->preferencesWindow();
            preferences->show();
            ok &= QTest::qWaitForWindowExposed(preferences);
            ok &= test::grabWindowToFile(preferences, out + "/TForm3-" + suffix);
            {
                // The colour dialog is built on the first row-colour picker, with its current
                // colour and the current language, and is destroyed at the end of this block.
                gui::ColorChoiceDialog choice(preferences->rowColor1Picker(),
                                              preferences->rowColor1Picker()->color(),
                                              test::programState().settings.Language);
                choice.show();
                ok &= QTest::qWaitForWindowExposed(&choice);
                ok &= test::grabWindowToFile(&choice, out + "/TColorChoice-" + suffix);
            }
            // The preferences window is hidden before the next language and theme are set up.
            preferences->hide();
        }
    }
    // 0 means every picture was taken, and 3 means at least one wait or grab failed.
    return ok ? 0 : 3;
}
