// Takes screenshots of the browsing lists on the demo installation, in German: the models
// list and the documents list filled by a scan, a filtered models list, and the rescan
// prompt and the open wait window. Run under xvfb-run through scripts/tools/screenshots.sh;
// the pictures land in the folder given as the argument.
#include "gui/app/programstate.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/controls.h"
#include "support/gui/browsefixture.h"
#include "support/gui/programfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

using namespace tallyvane;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = test::screenshotFolder(argc, argv, "gui_browse_screenshots");
    if (out.isEmpty()) {
        return 1;
    }
    const std::string demo = TALLYVANE_DEMO_DIR;
    test::ProgramSetup setup;
    setup.settings = "[User]\r\nLanguage=GER\r\nUseCatalogue=1\r\n";
    setup.versions = {{15, demo + "/KVZ15"}, {17, demo + "/KVZ17"}};
    setup.catalogueData = demo + "/Katalog/";
    test::ProgramFixture fixture(setup);
    fixture.start();
    gui::MainWindow* main = test::mainWindow();
    if (!QTest::qWaitForWindowExposed(main)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 2;
    }
    bool ok = true;
    ok &= test::scanVersion17(gui::KindModels);
    main->query(gui::KindModels).moveTo(4);
    ok &= test::grabWindowToFile(main, out + "/browse-models-GER.png");
    test::typeText(main->tab(gui::KindModels).nameFilterEdit, QStringLiteral("hau"));
    main->tab(gui::KindModels).categorySelector->setCurrentIndex(7);
    ok &= test::grabWindowToFile(main, out + "/browse-models-filtered-GER.png");

    ok &= test::scanVersion17(gui::KindDocs);
    main->query(gui::KindDocs).moveTo(2);
    ok &= test::grabWindowToFile(main, out + "/browse-documents-GER.png");

    for (QDialog* window : {static_cast<QDialog*>(test::mainWindow()->rescanPrompt()),
                            static_cast<QDialog*>(test::mainWindow()->openWaitWindow())}) {
        ok &= test::shootWindow(window, out + "/browse-" + window->objectName() + "-GER.png");
    }
    return ok && test::reportNoErrors(fixture) ? 0 : 3;
}
