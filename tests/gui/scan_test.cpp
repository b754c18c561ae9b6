// Version and source choice, the rescan prompt and the scans, on installations made in
// temporary folders.
#include "core/platform/files.h"
#include "gui/app/programstate.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/querymodel.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"
#include "support/gui/browsefixture.h"
#include "support/tables.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace tallyvane;
using namespace tallyvane::test;

namespace {

// The models and textures tabs have source buttons, a category filter and a preview.
bool modelShaped(InventoryKind kind) {
    return kind == InventoryKind::Models || kind == InventoryKind::Textures;
}

QList<bool> sourcesEnabled(InventoryKind kind) {
    const auto& res = tabOf(kind).sourceButtons;
    return {res[0]->isEnabled(), res[1]->isEnabled(), res[2]->isEnabled()};
}

// Answers the rescan prompt with the given button and notes the request it showed.
struct PromptAnswer {
    const char* button = "BOk";
    QStringList requests;
    void operator()(QDialog* window) {
        if (window->objectName() == QStringLiteral("TForm4")) {
            requests << window->findChild<QLabel*>(QStringLiteral("LText"))->text();
            test::clickButton(window, button);
        }
    }
};

const QStringList kModelsByName = {"ABC_Turm.3dm", "Boot.3dm",   "Dach.3dm",
                                   "Haus_01.3dm",  "Kirche.3dm", "xabcy.3dm"};

} // namespace

class ScanTest : public QObject {
    Q_OBJECT

private slots:
    // The first choice on a tab asks nothing and scans nothing: the list stays empty with
    // Scan enabled, the base directory is the version's installation directory.
    void theFirstVersionChoiceAsksNothing_data() {
        QTest::addColumn<InventoryKind>("kind");
        for (InventoryKind kind : {M, T, D, L, G}) {
            QTest::newRow(qPrintable(gui::controlName("?", kind))) << kind;
        }
    }
    void theFirstVersionChoiceAsksNothing() {
        QFETCH(InventoryKind, kind);
        test::BrowseSetup setup;
        setup.pickVersion(kind, 17);
        auto& fixture = setup.fixture();
        QVERIFY(fixture.modalWindows.isEmpty());
        QCOMPARE(test::mainWindow()->baseDirectoryHolder(kind)->text(),
                 QString::fromStdString(platform::pathToUtf8(setup.installation(17))));
        QVERIFY(tabOf(kind).scanButton->isEnabled());
        QCOMPARE(test::listRows(kind), 0);
        QCOMPARE(tabOf(kind).countLabel->text(), QStringLiteral("0"));
        QVERIFY(tabOf(kind).filterPanel->isHidden());
        QVERIFY(!tabOf(kind).sortByName->isEnabled());
        QVERIFY(!tabOf(kind).workbookButton->isEnabled());
        if (modelShaped(kind)) {
            QCOMPARE(sourcesEnabled(kind), (QList<bool>{true, true, true}));
        }
        QVERIFY(!test::programState().firstSelection[kind]);
        QVERIFY(fixture.errors.isEmpty());
    }

    // The base directory is program state: the version choice sets it (the hidden holder
    // shows it), and the scan walks it whatever the holder's text.
    void theScanWalksTheBaseDirectoryOfTheProgramState() {
        test::BrowseSetup setup("Language=ENG\r\n", test::standardInstallation(), true);
        const std::string folder17 = platform::pathToUtf8(setup.installation(17));
        QCOMPARE(test::programState().installationDirectory(17), folder17);
        QCOMPARE(test::programState().installationDirectory(15),
                 platform::pathToUtf8(setup.installation(15)));
        QCOMPARE(test::programState().installationDirectory(13), std::string());
        QCOMPARE(test::programState().baseDirectories[M], std::string());
        setup.pickVersion(M, 17);
        QCOMPARE(test::programState().baseDirectories[M], folder17);
        QCOMPARE(test::mainWindow()->page(M)->baseDirectory(), folder17);
        QCOMPARE(test::programState().baseDirectories[D], std::string());
        test::mainWindow()->baseDirectoryHolder(M)->setText(QStringLiteral("/nowhere"));
        setup.clickScan(M);
        QCOMPARE(test::listColumn(M), kModelsByName);
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // From the second choice on, the prompt asks (with the request of the tab); "Ok but no
    // rescan" leaves the list empty, "Ok and rescan" scans the new version at once.
    void aLaterVersionChoiceAsks() {
        test::BrowseSetup setup("Language=GER\r\n", test::standardInstallation(), true);
        PromptAnswer answer;
        setup.fixture().answer = std::ref(answer);
        setup.pickAndScan(M);
        QCOMPARE(test::listRows(M), 6);

        setup.pickVersion(M, 15);
        QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm4"});
        QCOMPARE(answer.requests,
                 QStringList{"Bitte scannen Sie erneut um die Modellliste zu aktualisieren"});
        QCOMPARE(test::mainWindow()->rescanPrompt()->windowTitle(),
                 QStringLiteral("Erneuter Scan erforderlich..."));
        QCOMPARE(test::listRows(M), 0);
        QCOMPARE(tabOf(M).countLabel->text(), QStringLiteral("0"));
        QCOMPARE(test::mainWindow()->baseDirectoryHolder(M)->text(),
                 QString::fromStdString(platform::pathToUtf8(setup.installation(15))));
        QVERIFY(tabOf(M).scanButton->isEnabled());
        QCOMPARE(sourcesEnabled(M), (QList<bool>{true, true, true}));
        // The found count outlives the emptied table.
        QCOMPARE(test::programState().foundCount[M], 6);

        answer.button = "BOkrescan";
        setup.pickVersion(M, 17);
        QCOMPARE(setup.fixture().modalWindows.size(), 2);
        QCOMPARE(test::listColumn(M), kModelsByName);
        QCOMPARE(tabOf(M).countLabel->text(), QStringLiteral("6"));
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // Picking the version already shown is a choice too: after a scan that found nothing
    // (all source buttons disabled) the same version can be chosen and scanned again.
    // Changes the program makes to the selector run nothing.
    void theShownVersionCanBeChosenAgain() {
        test::BrowseSetup setup("Language=ENG\r\n", {});
        std::filesystem::create_directories(setup.installation(17) / "Resourcen");
        std::filesystem::create_directories(setup.installation(17) / "Resourcen.unp");
        PromptAnswer answer;
        answer.button = "BOkrescan";
        setup.fixture().answer = std::ref(answer);
        setup.pickAndScan(M);
        QCOMPARE(test::listRows(M), 0);
        QCOMPARE(sourcesEnabled(M), (QList<bool>{false, false, false}));
        QVERIFY(setup.fixture().modalWindows.isEmpty());

        test::writeFile(setup.installation(17) / "Resourcen/Neu/Haus.3dm", "");
        setup.pickVersion(M, 17);
        QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm4"});
        QCOMPARE(test::listColumn(M), QStringList{"Haus.3dm"});
        QCOMPARE(sourcesEnabled(M), (QList<bool>{true, true, true}));

        // The same pick answered "no rescan" empties the list and leaves Scan enabled.
        answer.button = "BOk";
        setup.pickVersion(M, 17);
        QCOMPARE(setup.fixture().modalWindows.size(), 2);
        QCOMPARE(test::listRows(M), 0);
        QVERIFY(tabOf(M).scanButton->isEnabled());

        tabOf(M).versionSelector->setCurrentIndex(-1);
        tabOf(M).versionSelector->setCurrentIndex(0);
        QCOMPARE(setup.fixture().modalWindows.size(), 2);
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // The prompt closed without a button press answers "no rescan".
    void aPromptClosedWithoutAnAnswerScansNothing() {
        test::BrowseSetup setup("Language=ENG\r\n", test::standardInstallation(), true);
        setup.pickVersion(D, 17);
        setup.pickVersion(D, 15);
        QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm4"});
        QVERIFY(!test::mainWindow()->rescanPrompt()->rescanRequested(D));
        QCOMPARE(test::listRows(D), 0);
    }

    void thePromptsTextsFollowTheTabAndLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<InventoryKind>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("noHint");
        QTest::newRow("ENG textures") << "ENG" << T << "Rescan needed..."
                                      << "Please rescan to update the texture list"
                                      << "Ok but no rescan";
        QTest::newRow("GER scripts")
            << "GER" << L << "Erneuter Scan erforderlich..."
            << "Bitte scannen Sie erneut um die Liste der LUA-Skriptdateien zu aktualisieren"
            << "Ok aber kein erneuter Scan";
        QTest::newRow("FRA GBS")
            << "FRA" << G << "Rescan est nécessaire..."
            << "Veuillez rescanner pour mettre à jour la liste des fichiers GBS"
            << "Ok mais pas de rescan";
    }
    void thePromptsTextsFollowTheTabAndLanguage() {
        QFETCH(QString, language);
        QFETCH(InventoryKind, kind);
        QFETCH(QString, caption);
        QFETCH(QString, request);
        QFETCH(QString, noHint);
        test::BrowseSetup setup("Language=" + language.toStdString() + "\r\nUseHints=0\r\n",
                                test::standardInstallation(), true);
        QString shownCaption;
        QString shownRequest;
        setup.fixture().answer = [&](QDialog* window) {
            shownCaption = window->windowTitle();
            shownRequest = window->findChild<QLabel*>(QStringLiteral("LText"))->text();
            test::clickButton(window, "BOk");
        };
        setup.pickVersion(kind, 17);
        setup.pickVersion(kind, 15);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownRequest, request);
        auto* prompt = test::mainWindow()->rescanPrompt();
        QCOMPARE(prompt->okButton()->toolTip(), noHint);
        QVERIFY(!gui::showsHint(prompt->okButton()));
        QVERIFY(!gui::showsHint(prompt->rescanButton()));
        QCOMPARE(prompt->size(), QSize(356, 150));
    }

    // Which source buttons a version offers depends on the folders its directory has.
    void theSourceButtonsFollowTheFolders_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("both") << QStringList{"Resourcen/", "Resourcen.unp/"}
                              << QList<bool>{true, true, true};
        QTest::newRow("only Resourcen.unp")
            << QStringList{"Resourcen.unp/"} << QList<bool>{false, true, false};
        QTest::newRow("only Resourcen")
            << QStringList{"Resourcen/"} << QList<bool>{true, false, false};
        QTest::newRow("neither, but a file named Resourcen")
            << QStringList{"Resourcen"} << QList<bool>{false, false, false};
    }
    void theSourceButtonsFollowTheFolders() {
        QFETCH(QStringList, folders);
        QFETCH(QList<bool>, enabled);
        std::vector<std::string> owned;
        for (const QString& f : folders) {
            owned.push_back(f.toStdString());
        }
        std::vector<std::string_view> files(owned.begin(), owned.end());
        test::BrowseSetup setup("Language=ENG\r\n", {});
        for (const std::string& f : owned) {
            if (f.ends_with('/')) {
                std::filesystem::create_directories(setup.installation(17) / f);
            } else {
                test::writeFile(setup.installation(17) / f, "");
            }
        }
        for (InventoryKind kind : {M, T}) {
            setup.pickVersion(kind, 17);
            QCOMPARE(sourcesEnabled(kind), enabled);
            QVERIFY(tabOf(kind).sourceButtons[0]->isChecked());
        }
    }

    // A source change empties the list and asks; with "Ok but no rescan" all three source
    // buttons stay disabled and Scan enabled.
    void aSourceChangeWithoutRescan() {
        test::BrowseSetup setup;
        setup.pickAndScan(T);
        QCOMPARE(test::listRows(T), 2);
        QTest::mouseClick(tabOf(T).sourceButtons[1], Qt::LeftButton);
        QCOMPARE(setup.fixture().modalWindows, QStringList{"TForm4"});
        QVERIFY(tabOf(T).sourceButtons[1]->isChecked());
        QCOMPARE(sourcesEnabled(T), (QList<bool>{false, false, false}));
        QVERIFY(tabOf(T).scanButton->isEnabled());
        QCOMPARE(test::listRows(T), 0);
        QCOMPARE(tabOf(T).countLabel->text(), QStringLiteral("0"));
        QVERIFY(tabOf(T).filterPanel->isHidden());
        QVERIFY(!tabOf(T).sortByName->isEnabled());
        QVERIFY(!tabOf(T).csvButton->isEnabled());
        // The next scan reads the newly checked source and enables the buttons again.
        setup.clickScan(T);
        QCOMPARE(test::listColumn(T), QStringList{"Unp.dds"});
        QCOMPARE(sourcesEnabled(T), (QList<bool>{true, true, true}));
    }

    void aSourceChangeWithRescanScansTheNewSource_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("models");
        QTest::newRow("Resourcen.unp") << 1 << QStringList{"Unp_Haus.3dm"};
        QTest::newRow("Both") << 2 << QStringList{"ABC_Turm.3dm", "Boot.3dm",   "Dach.3dm",
                                                  "Haus_01.3dm",  "Kirche.3dm", "Unp_Haus.3dm",
                                                  "xabcy.3dm"};
    }
    void aSourceChangeWithRescanScansTheNewSource() {
        QFETCH(int, button);
        QFETCH(QStringList, models);
        test::BrowseSetup setup;
        PromptAnswer answer{"BOkrescan", {}};
        setup.fixture().answer = std::ref(answer);
        setup.pickAndScan(M);
        QTest::mouseClick(tabOf(M).sourceButtons[static_cast<std::size_t>(button)], Qt::LeftButton);
        QCOMPARE(answer.requests.size(), 1);
        QCOMPARE(test::listColumn(M), models);
        QCOMPARE(tabOf(M).countLabel->text(), QString::number(models.size()));
        // Clicking the checked button again changes nothing.
        QTest::mouseClick(tabOf(M).sourceButtons[static_cast<std::size_t>(button)], Qt::LeftButton);
        QCOMPARE(answer.requests.size(), 1);
    }

    // What the end of a scan enables, shows and focuses, tab by tab.
    void aScanShowsTheListAndItsControls_data() {
        QTest::addColumn<InventoryKind>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("waitText");
        QTest::newRow("models") << M << kModelsByName << "Nach KVZ 17 modellen scannen...";
        QTest::newRow("textures") << T << QStringList{"Lok.dds", "Lok.png"}
                                  << "Nach KVZ 17 texturen scannen...";
        QTest::newRow("documents")
            << D << QStringList{"Handbuch.pdf", "Info.pdf", "Schnellstart.pdf"}
            << "Nach KVZ 17 Dokumentation scannen...";
        QTest::newRow("scripts") << L << QStringList{"Start.lua"}
                                 << "Nach KVZ 17 LUA-Script-Dateien scannen...";
        QTest::newRow("GBS") << G << QStringList{"Bahnhof.gbs"}
                             << "Nach KVZ 17 GBS-Dateien scannen...";
    }
    void aScanShowsTheListAndItsControls() {
        QFETCH(InventoryKind, kind);
        QFETCH(QStringList, names);
        QFETCH(QString, waitText);
        test::BrowseSetup setup("Language=GER\r\n");
        test::WindowWatch wait(test::mainWindow()->scanWaitWindow());
        setup.pickAndScan(kind);
        QCOMPARE(wait.shown, 1);
        QCOMPARE(wait.textsWhenHidden, QStringList{"Bitte warten... | " + waitText});
        QVERIFY(!test::mainWindow()->scanWaitWindow()->isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        const gui::InventoryTab& t = tabOf(kind);
        QCOMPARE(test::listColumn(kind), names);
        QCOMPARE(test::programState().foundCount[kind], static_cast<int>(names.size()));
        QCOMPARE(t.countLabel->text(), QString::number(names.size()));
        QVERIFY(t.filterPanel->isVisibleTo(t.page));
        QVERIFY(t.sortByName->isEnabled() && t.sortByPath->isEnabled());
        QVERIFY(t.workbookButton->isEnabled() && t.csvButton->isEnabled());
        QCOMPARE(t.list->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(test::mainWindow()->focusWidget(), static_cast<QWidget*>(t.list));
        QCOMPARE(test::mainWindow()->query(kind).recNo(), std::size_t{1});
        QCOMPARE(t.list->currentIndex().row(), 0);
        if (modelShaped(kind)) {
            // The preview follows the first row: a texture shows its file name; a model
            // shows the name of its information file, and these models have none.
            const bool named = kind == T;
            QCOMPARE(t.previewCaption->isVisibleTo(t.page), named);
            QCOMPARE(t.previewName->cursor().shape(),
                     named ? Qt::PointingHandCursor : Qt::ArrowCursor);
            QCOMPARE(t.rowNameField->text(), names.first());
            QCOMPARE(sourcesEnabled(kind), (QList<bool>{true, true, true}));
        }
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // A scan that finds nothing (here: a base directory that has gone) ends quietly with
    // an empty list, count 0 and the list's controls off; Scan stays enabled.
    void aScanThatFindsNothing_data() {
        QTest::addColumn<InventoryKind>("kind");
        QTest::newRow("models") << M;
        QTest::newRow("documents") << D;
    }
    void aScanThatFindsNothing() {
        QFETCH(InventoryKind, kind);
        test::BrowseSetup setup;
        test::WindowWatch wait(test::mainWindow()->scanWaitWindow());
        setup.pickAndScan(kind);
        QVERIFY(test::listRows(kind) > 0);
        std::filesystem::remove_all(setup.installation(17));
        setup.clickScan(kind);
        QCOMPARE(wait.shown, 2);
        QCOMPARE(wait.hidden, 2);
        const gui::InventoryTab& t = tabOf(kind);
        QCOMPARE(test::listRows(kind), 0);
        QCOMPARE(t.countLabel->text(), QStringLiteral("0"));
        QCOMPARE(test::programState().foundCount[kind], 0);
        QVERIFY(t.filterPanel->isHidden());
        QVERIFY(!t.sortByName->isEnabled() && !t.sortByPath->isEnabled());
        QVERIFY(!t.workbookButton->isEnabled());
        QVERIFY(t.scanButton->isEnabled());
        QCOMPARE(t.list->cursor().shape(), Qt::ArrowCursor);
        if (modelShaped(kind)) {
            QCOMPARE(sourcesEnabled(kind), (QList<bool>{false, false, false}));
            QVERIFY(t.previewCaption->isHidden());
        }
        QVERIFY(setup.fixture().errors.isEmpty());
    }

    // A rescan empties the filters but keeps the sort option; a version change resets it.
    void aRescanKeepsTheSortOptionAndAVersionChangeResetsIt() {
        test::BrowseSetup setup("Language=ENG\r\n", test::standardInstallation(), true);
        setup.pickAndScan(M);
        QTest::mouseClick(tabOf(M).sortByPath, Qt::LeftButton);
        QTest::keyClicks(tabOf(M).nameFilterEdit, "haus");
        tabOf(M).categorySelector->setCurrentIndex(7);
        QCOMPARE(test::listColumn(M), QStringList{"Haus_01.3dm"});

        setup.clickScan(M);
        QVERIFY(tabOf(M).sortByPath->isChecked());
        QCOMPARE(tabOf(M).nameFilterEdit->text(), QString());
        QCOMPARE(tabOf(M).categorySelector->currentIndex(), 0);
        QCOMPARE(test::listColumn(M, 1).first(), QStringLiteral("Resourcen"));
        QCOMPARE(tabOf(M).countLabel->text(), QStringLiteral("6"));

        setup.pickVersion(M, 15);
        QVERIFY(tabOf(M).sortByName->isChecked());
        QVERIFY(!tabOf(M).sortByName->isEnabled());
        // The sort reset runs no sort.
        QCOMPARE(setup.fixture().modalWindows.size(), 1);
    }

    // Emptied filter controls run nothing until the next scan has ended.
    void theFilterStaysDetachedUntilTheNextScanEnds() {
        test::BrowseSetup setup("Language=ENG\r\n", test::standardInstallation(), true);
        setup.pickAndScan(D);
        setup.pickVersion(D, 15);
        int opens = 0;
        const auto id = test::mainWindow()->query(D).addListener(
            [&](QueryEvent e) { opens += e == QueryEvent::Opened; });
        tabOf(D).nameFilterEdit->setText(QStringLiteral("HAND"));
        tabOf(D).pathFilterEdit->setText(QStringLiteral("X"));
        QCOMPARE(opens, 0);
        QVERIFY(!test::mainWindow()->query(D).isOpen());
        test::mainWindow()->query(D).removeListener(id);
    }

    // The kinds are independent: a version change on one tab leaves the others' lists.
    void aVersionChangeOnOneTabLeavesTheOthers() {
        test::BrowseSetup setup("Language=ENG\r\n", test::standardInstallation(), true);
        for (InventoryKind kind : {D, L, G}) {
            setup.pickAndScan(kind);
        }
        setup.pickVersion(D, 15);
        QCOMPARE(test::listRows(D), 0);
        QCOMPARE(test::listColumn(L), QStringList{"Start.lua"});
        QCOMPARE(test::listColumn(G), QStringList{"Bahnhof.gbs"});
        QCOMPARE(test::mainWindow()->baseDirectoryHolder(L)->text(),
                 QString::fromStdString(platform::pathToUtf8(setup.installation(17))));
    }

    // An installation folder stored with a separator at its end, as registries often hold
    // it: the base directory keeps it, and every Directory and Link shown, and the texture
    // file the preview opens, have one separator after the folder.
    void aSeparatorAtTheEndOfTheInstallationFolderIsNotDoubled() {
        TempDir dir;
        const std::filesystem::path root = dir / "KVZ17";
        makeTree(root, {"Resourcen/Gleise/Lok.dds", "Handbuch.pdf"});
        const std::string stored = utf8(root) + native("/");
        ProgramSetup programSetup;
        programSetup.settings = "[User]\r\nLanguage=ENG\r\nUseCatalogue=1\r\n";
        programSetup.versions.emplace_back(17, stored);
        ProgramFixture fixture(programSetup);
        fixture.start();
        for (InventoryKind kind : {T, D}) {
            showTabOf(kind);
            QComboBox* selector = tabOf(kind).versionSelector;
            chooseItem(selector, selector->findText(QStringLiteral("KVZ 17")));
            QTest::mouseClick(tabOf(kind).scanButton, Qt::LeftButton);
            QCOMPARE(mainWindow()->baseDirectoryHolder(kind)->text(),
                     QString::fromStdString(stored));
        }
        // The rows as the lists, information windows and exports read them.
        const std::string gleise = stored + native("Resourcen/Gleise/");
        QCOMPARE(rowsOf(mainWindow()->query(T).snapshot()),
                 (Rows{{"Lok.dds", native("Resourcen/Gleise"), gleise, gleise + "Lok.dds"}}));
        QCOMPARE(listColumn(T, 1), QStringList{QString::fromStdString(native("Resourcen/Gleise"))});
        QCOMPARE(utf8(mainWindow()->textureFileOf(mainWindow()->currentRow(T))),
                 gleise + "Lok.dds");
        QCOMPARE(rowsOf(mainWindow()->query(D).snapshot()),
                 (Rows{{"Handbuch.pdf", stored, stored + "Handbuch.pdf"}}));
        QVERIFY(fixture.errors.isEmpty());
    }

    // A filter text that broke the statement does not break the next scan.
    void aScanAfterABrokenFilterShowsTheList() {
        test::BrowseSetup setup;
        setup.pickAndScan(M);
        QTest::keyClicks(tabOf(M).nameFilterEdit, "a\"");
        QCOMPARE(setup.fixture().errors.size(), 1);
        setup.clickScan(M);
        QCOMPARE(setup.fixture().errors.size(), 1);
        QCOMPARE(test::listColumn(M), kModelsByName);
    }
};

QTEST_MAIN(ScanTest)
#include "scan_test.moc"
