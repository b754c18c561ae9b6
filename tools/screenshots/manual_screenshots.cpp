// Takes the pictures of the user manuals (docs/manual/images), in English and German, on
// the demo installation: the main window empty and after scans, a filtered list, the
// documents list, the rescan prompt, the information windows, the program settings and
// the exit confirmation. The demo is reached through links in a fixed folder, so the
// folders the pictures show are the same on every machine. Run under xvfb-run through
// scripts/tools/screenshots.sh --manual; the pictures land in the folder given as the argument.
#include "gui/app/programstate.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/gui/browsefixture.h"
#include "support/gui/programfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace tallyvane;

namespace {

// Where the pictures say the simulator lies.
const std::filesystem::path kShownFolder = "/tmp/tallyvane-demo";

bool linkDemo() {
    const std::filesystem::path demo = TALLYVANE_DEMO_DIR;
    std::error_code ec;
    std::filesystem::create_directories(kShownFolder, ec);
    for (const char* name : {"KVZ15", "KVZ17", "Katalog"}) {
        std::filesystem::remove(kShownFolder / name, ec);
        std::filesystem::create_directory_symlink(demo / name, kShownFolder / name, ec);
        if (ec) {
            std::fprintf(stderr, "cannot link %s: %s\n", name, ec.message().c_str());
            return false;
        }
    }
    return true;
}

// Makes the row with this file name current; true when there is one.
bool select(InventoryKind kind, const QString& name) {
    const QStringList names = test::listColumn(kind);
    const auto row = names.indexOf(name);
    if (row < 0) {
        std::fprintf(stderr, "no row %s\n", qPrintable(name));
        return false;
    }
    test::mainWindow()->query(kind).moveTo(static_cast<std::size_t>(row) + 1);
    return true;
}

bool manualShots(const QString& out, const char* language) {
    test::ProgramSetup setup;
    setup.settings = std::string("[User]\r\nLanguage=") + language + "\r\nUseCatalogue=1\r\n";
    setup.versions = {{15, (kShownFolder / "KVZ15").string()},
                      {17, (kShownFolder / "KVZ17").string()}};
    setup.catalogueData = (kShownFolder / "Katalog").string() + "/";
    setup.englishManual = true;
    setup.germanManual = true;
    test::ProgramFixture fixture(setup);
    fixture.start();
    auto* main = test::mainWindow();
    const QString suffix = QStringLiteral("-%1.png").arg(language);
    const auto file = [&](const char* name) { return out + "/" + name + suffix; };
    bool ok = QTest::qWaitForWindowExposed(main);
    ok &= test::grabWindowToFile(main, file("main-empty"));

    // Models: a model with its catalogue picture and display name.
    ok &= test::scanVersion17(gui::KindModels);
    ok &= select(gui::KindModels, QStringLiteral("Bäckerei_Brückenau.3dm"));
    ok &= test::grabWindowToFile(main, file("main-models"));
    ok &= test::shootWindow(test::mainWindow()->modelInfoWindow(), file("modelinfo"));
    ok &= test::shootWindow(test::mainWindow()->rescanPrompt(), file("rescan"));

    // The category "Immobilien" with a name filter.
    const gui::InventoryTab& models = main->tab(gui::KindModels);
    models.categorySelector->setCurrentIndex(7);
    test::typeText(models.nameFilterEdit, QStringLiteral("haus"));
    ok &= test::grabWindowToFile(main, file("filter-models"));

    // Textures: a compressed DDS texture.
    ok &= test::scanVersion17(gui::KindTextures);
    ok &= select(gui::KindTextures, QStringLiteral("Bahnhof_Ziegel.dds"));
    ok &= test::grabWindowToFile(main, file("main-textures"));
    ok &= test::shootWindow(test::mainWindow()->textureInfoWindow(), file("textureinfo"));

    // Documents inside the resource folders.
    ok &= test::scanVersion17(gui::KindDocs);
    test::typeText(main->tab(gui::KindDocs).pathFilterEdit, QStringLiteral("resourcen"));
    ok &= test::grabWindowToFile(main, file("docs"));

    ok &= test::shootWindow(test::mainWindow()->preferencesWindow(), file("preferences"));
    ok &= test::shootWindow(test::mainWindow()->exitConfirmation(), file("confirm"));

    return ok && test::reportNoErrors(fixture);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = test::screenshotFolder(argc, argv, "gui_manual_screenshots");
    if (out.isEmpty()) {
        return 1;
    }
    bool ok = linkDemo();
    for (const char* language : {"ENG", "GER"}) {
        ok &= manualShots(out, language);
    }
    return ok ? 0 : 3;
}
