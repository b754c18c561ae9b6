// Takes the pictures of the user manuals (docs/manual/images), in English and German, on
// the demo installation: the main window empty and after scans, a filtered list, the
// documents list, the rescan prompt, the information windows, the program settings and
// the exit confirmation. The demo is reached through links in a fixed folder, so the
// folders the pictures show are the same on every machine. Run under xvfb-run through
// scripts/screenshots.sh --manual; the pictures land in the folder given as the argument.
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/windows/confirmit.h"
#include "app/windows/preferences.h"
#include "browse/modelinfo.h"
#include "browse/textureinfo.h"
#include "browsefixture.h"
#include "inventory/rescanprompt.h"
#include "programfixture.h"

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

// Picks version 17 on a tab and scans it; true when the list has rows.
bool scan(int kind) {
    auto* main = gui::program::Form1;
    main->PGTabs->setCurrentIndex(kind);
    QComboBox* version = main->tab(kind).version;
    version->setCurrentIndex(version->findText(QStringLiteral("KVZ 17")));
    QTest::mouseClick(main->tab(kind).scan, Qt::LeftButton);
    return QTest::qWaitFor([&] { return main->query(kind).recordCount() > 0; }, 30000);
}

// Makes the row with this file name current; true when there is one.
bool select(int kind, const QString& name) {
    const QStringList names = test::listColumn(kind);
    const auto row = names.indexOf(name);
    if (row < 0) {
        std::fprintf(stderr, "no row %s\n", qPrintable(name));
        return false;
    }
    gui::program::Form1->query(kind).moveTo(static_cast<std::size_t>(row) + 1);
    return true;
}

bool shoot(QWidget* window, const QString& file) {
    window->show();
    bool ok = QTest::qWaitForWindowExposed(window);
    ok &= test::grabWindowToFile(window, file);
    return ok;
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
    auto* main = gui::program::Form1;
    const QString suffix = QStringLiteral("-%1.png").arg(language);
    const auto file = [&](const char* name) { return out + "/" + name + suffix; };
    bool ok = QTest::qWaitForWindowExposed(main);
    ok &= test::grabWindowToFile(main, file("main-empty"));

    // Models: a model with its catalogue picture and display name.
    ok &= scan(gui::KindModels);
    ok &= select(gui::KindModels, QStringLiteral("Bäckerei_Brückenau.3dm"));
    ok &= test::grabWindowToFile(main, file("main-models"));
    ok &= shoot(gui::program::Form5M, file("modelinfo"));
    gui::program::Form5M->hide();
    ok &= shoot(gui::program::Form4, file("rescan"));
    gui::program::Form4->hide();

    // The category "Immobilien" with a name filter.
    gui::InventoryTab& models = main->tab(gui::KindModels);
    models.category->setCurrentIndex(7);
    test::typeText(models.filterName, QStringLiteral("haus"));
    ok &= test::grabWindowToFile(main, file("filter-models"));

    // Textures: a compressed DDS texture.
    ok &= scan(gui::KindTextures);
    ok &= select(gui::KindTextures, QStringLiteral("Bahnhof_Ziegel.dds"));
    ok &= test::grabWindowToFile(main, file("main-textures"));
    ok &= shoot(gui::program::Form5T, file("textureinfo"));
    gui::program::Form5T->hide();

    // Documents inside the resource folders.
    ok &= scan(gui::KindDocs);
    test::typeText(main->tab(gui::KindDocs).filterPath, QStringLiteral("resourcen"));
    ok &= test::grabWindowToFile(main, file("docs"));

    ok &= shoot(gui::program::Form3, file("preferences"));
    gui::program::Form3->hide();
    ok &= shoot(gui::program::Confirmit, file("confirm"));
    gui::program::Confirmit->hide();

    if (!fixture.errors.isEmpty()) {
        std::fprintf(stderr, "errors: %s\n", qPrintable(fixture.errors.join("; ")));
        ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: gui_manual_screenshots OUTPUT_FOLDER\n");
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    bool ok = linkDemo();
    for (const char* language : {"ENG", "GER"}) {
        ok &= manualShots(out, language);
    }
    return ok ? 0 : 3;
}
