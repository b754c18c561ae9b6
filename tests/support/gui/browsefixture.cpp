/*
 * GUI test helpers that drive the main window as a user does. BrowseSetup writes empty
 * installation files into its TempDir, registers them as versions through ProgramFixture, and
 * starts the program. After the start, the free helpers reach the window through
 * test::mainWindow(): they switch tabs, pick combo items through the popup, click the scan button
 * and rows, and read the list's model. WindowWatch counts a window's show and hide events and
 * records its title and label text at each hide.
 */
#include "support/gui/browsefixture.h"

#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace tallyvane::test {

const gui::InventoryTab& tabOf(InventoryKind kind) {
    return test::mainWindow()->tab(kind);
}

void showTabOf(InventoryKind kind) {
    test::mainWindow()->tabWidget()->setCurrentIndex(gui::pageDesign(kind).pageIndex);
}

const std::vector<std::string_view>& standardInstallation() {
    // Built once on first use; each path is relative to an installation folder.
    static const std::vector<std::string_view> files = {
        "Resourcen/Dach.3dm",
        "Resourcen/Immobilien/Haus/Haus_01.3dm",
        "Resourcen/Immobilien/Haus/ABC_Turm.3dm",
        "Resourcen/Immobilien/Kirche.3dm",
        "Resourcen/Gleisobjekte/Sonstiges/Boot.3dm",
        "Resourcen/Rollmaterial/Zug/xabcy.3dm",
        "Resourcen/Rollmaterial/Zug/Lok.dds",
        "Resourcen/Rollmaterial/Zug/Lok.png",
        "Resourcen/Sounds/Pfiff.dds",
        "Resourcen/Immobilien/Info.pdf",
        "Resourcen.unp/Immobilien/Unp_Haus.3dm",
        "Resourcen.unp/Immobilien/Unp.dds",
        "Anleitung/Handbuch.pdf",
        "Anleitung/Schnellstart.pdf",
        "Lua/Start.lua",
        "Gbs/Bahnhof.gbs",
    };
    return files;
}

BrowseSetup::BrowseSetup(std::string settingsLines, std::vector<std::string_view> files,
                         bool withVersion15, bool withCatalogue) {
    ProgramSetup setup;
    // The given lines follow the section header, so the default gives
    // "[User]\r\nLanguage=ENG\r\n".
    setup.settings = "[User]\r\n" + settingsLines;
    for (const std::string_view file : files) {
        // Each file is made empty, and writeFile creates the folders it needs.
        writeFile(installation(17) / file, "");
        if (withVersion15) {
            writeFile(installation(15) / file, "");
        }
    }
    // Made even when files is empty, so the registered folder always exists.
    std::filesystem::create_directories(installation(17));
    setup.versions.emplace_back(17, installation(17).string());
    if (withVersion15) {
        setup.versions.emplace_back(15, installation(15).string());
    }
    if (withCatalogue) {
        std::filesystem::create_directories(catalogue());
        // The registry value gets a trailing "/" after the folder.
        setup.catalogueData = catalogue().string() + "/";
    }
    // The fixture is built only after every file exists, so the program finds them when it starts.
    fixture_ = std::make_unique<ProgramFixture>(setup);
    fixture_->start();
}

std::filesystem::path BrowseSetup::installation(int version) const {
    return dir_ / ("KVZ" + std::to_string(version));
}

std::filesystem::path BrowseSetup::catalogue() const {
    return dir_ / "Katalog";
}

void BrowseSetup::pickVersion(InventoryKind kind, int version) {
    gui::MainWindow* main = test::mainWindow();
    showTabOf(kind);
    QComboBox* selector = main->tab(kind).versionSelector;
    const int item = selector->findText(QStringLiteral("KVZ %1").arg(version));
    // A missing item fails the test, and QVERIFY returns before any pick is made.
    QVERIFY(item >= 0);
    chooseItem(selector, item);
}

void BrowseSetup::clickScan(InventoryKind kind) {
    gui::MainWindow* main = test::mainWindow();
    showTabOf(kind);
    QPushButton* scan = main->tab(kind).scanButton;
    // A disabled button fails the test, and no click is sent.
    QVERIFY(scan->isEnabled());
    QTest::mouseClick(scan, Qt::LeftButton);
}

void BrowseSetup::pickAndScan(InventoryKind kind) {
    pickVersion(kind, 17);
    clickScan(kind);
}

bool scanVersion17(InventoryKind kind) {
    gui::MainWindow* main = test::mainWindow();
    showTabOf(kind);
    QComboBox* version = main->tab(kind).versionSelector;
    chooseItem(version, version->findText(QStringLiteral("KVZ 17")));
    QTest::mouseClick(main->tab(kind).scanButton, Qt::LeftButton);
    // Polls for up to 30000 ms and returns false when the list still has no records.
    return QTest::qWaitFor([&] { return main->query(kind).recordCount() > 0; }, 30000);
}

void chooseItem(QComboBox* selector, int item) {
    // Return on the open popup's view commits its current index, so even the item already shown is
    // activated as a user pick.
    selector->showPopup();
    QAbstractItemView* list = selector->view();
    list->setCurrentIndex(selector->model()->index(item, selector->modelColumn()));
    QTest::keyClick(list, Qt::Key_Return);
}

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Key_unknown with the character as text delivers each character as typed text, whatever
        // the key would be.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList listColumn(InventoryKind kind, int column) {
    const QAbstractItemModel* model = test::mainWindow()->tab(kind).list->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Reads the display text row by row from the list's model.
        texts << model->index(row, column).data().toString();
    }
    return texts;
}

int listRows(InventoryKind kind) {
    return test::mainWindow()->tab(kind).list->model()->rowCount();
}

void selectRow(InventoryKind kind, int row) {
    gui::DataGrid* list = tabOf(kind).list;
    // Clicks the centre of the row's first cell, in viewport coordinates, where the view takes
    // mouse input.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
}

void doubleClickRow(InventoryKind kind, int row) {
    selectRow(kind, row);
    gui::DataGrid* list = tabOf(kind).list;
    // Sent after the single click, as a user's double click follows a first press.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualRect(list->model()->index(row, 0)).center());
}

QUrl fileUrl(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

WindowWatch::WindowWatch(QWidget* window) : window_(window) {
    // The filter sits on the window itself, and eventFilter checks watched so other objects are
    // ignored.
    window->installEventFilter(this);
}

bool WindowWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Show) {
            ++shown;
        } else if (event->type() == QEvent::Hide) {
            ++hidden;
            // The label is found by object name; without one, the entry ends in " | " with nothing
            // after it.
            const auto* text = window_->findChild<QLabel*>(QStringLiteral("LText"));
            textsWhenHidden << window_->windowTitle() + " | " + (text ? text->text() : QString());
        }
    }
    // The event always goes on to the base class, so the watch never consumes an event.
    return QObject::eventFilter(watched, event);
}

} // namespace tallyvane::test
