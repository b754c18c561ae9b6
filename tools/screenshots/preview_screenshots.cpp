// Takes screenshots of the previews and the information windows on the demo installation
// in the three languages: a model with its catalogue picture and display name, a texture,
// and the model and texture information windows for them. Run under xvfb-run through
// scripts/tools/screenshots.sh; the pictures land in the folder given as the argument.
#include "gui/app/programstate.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/gui/browsefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

using namespace tallyvane;

namespace {

// Scans version 17 of the demo on a tab and moves to the first row whose preview shows a
// picture and a name.
bool scanDemo(InventoryKind kind) {
    if (!test::scanVersion17(kind)) {
        return false;
    }
    auto* main = test::mainWindow();
    const gui::InventoryTab& t = main->tab(kind);
    for (std::size_t row = 1; row <= main->query(kind).recordCount(); ++row) {
        main->query(kind).moveTo(row);
        if (t.previewPanel->isVisibleTo(t.page) && !t.previewImage->pixmap().isNull() &&
            !t.previewName->text().isEmpty()) {
            return true;
        }
    }
    return false;
}

bool previewShots(const QString& out, const char* language) {
    test::ProgramSetup setup;
    setup.settings = std::string("[User]\r\nLanguage=") + language + "\r\nUseCatalogue=1\r\n";
    setup.versions = {{17, TALLYVANE_DEMO_DIR "/KVZ17"}};
    setup.catalogueData = TALLYVANE_DEMO_DIR "/Katalog/";
    test::ProgramFixture fixture(setup);
    fixture.start();
    auto* main = test::mainWindow();
    bool ok = QTest::qWaitForWindowExposed(main);
    const QString suffix = QStringLiteral("%1.png").arg(language);
    for (InventoryKind kind : {gui::KindModels, gui::KindTextures}) {
        ok &= scanDemo(kind);
        const QString name = kind == gui::KindModels ? "/preview-models-" : "/preview-textures-";
        ok &= test::grabWindowToFile(main, out + name + suffix);
        QDialog* info = kind == gui::KindModels
                            ? static_cast<QDialog*>(test::mainWindow()->modelInfoWindow())
                            : static_cast<QDialog*>(test::mainWindow()->textureInfoWindow());
        ok &= test::shootWindow(info, out + "/" + info->objectName() + "-" + suffix);
    }
    return ok && test::reportNoErrors(fixture);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = test::screenshotFolder(argc, argv, "gui_preview_screenshots");
    if (out.isEmpty()) {
        return 1;
    }
    bool ok = true;
    for (const char* language : {"ENG", "GER", "FRA"}) {
        ok &= previewShots(out, language);
    }
    return ok ? 0 : 3;
}
