// The main window: its controls in their design states, discovery's results, texts in
// three languages, hints and the manual button.
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/styles/hintstyle.h"
#include "gui/system/shell.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"
#include "gui/widgets/textsapply.h"
#include "gui/widgets/wrapradiobutton.h"
#include "support/gui/programfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <filesystem>

using namespace tallyvane;

namespace {

// The models and textures tabs have source buttons, a category filter and a preview.
bool modelShaped(InventoryKind kind) {
    // Only the models and textures tabs count as model-shaped. The documents, scripts and GBS tabs
    // get the path filter instead of the sources panel and category filter, as the tab test below
    // checks.
    return kind == InventoryKind::Models || kind == InventoryKind::Textures;
}

// Finds a control under the main window by its object name. The template type narrows the search,
// so a control of another type is also not found. A miss is logged by name and gives null, so the
// log names the control when the caller's next step fails.
template <class T = QWidget>
T* control(const QByteArray& name) {
    auto* found = test::mainWindow()->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qWarning("no control %s", name.constData());
    }
    return found;
}

// Puts the section header in front of the given lines, so they land in the [User] section. Callers
// end each line with "\r\n" themselves; for example, settingsWith("UseHints=1\r\n") gives
// "[User]\r\nUseHints=1\r\n".
std::string settingsWith(const std::string& lines) {
    return "[User]\r\n" + lines;
}

// The text a control shows for one entry of the text tables.
bool has(const QByteArray& name) {
    // True when any widget with that object name exists. Unlike control(), it logs nothing, so it
    // suits checks where the control is meant to be absent.
    return test::mainWindow()->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr;
}

// Reads back the property that a table entry's kind sets on its control. A missing control gives a
// "<missing name>" marker instead of a text, so the comparison in the caller fails with the
// control's name in its message.
QString shownText(const texts::Text& text) {
    const QString name = QString::fromUtf8(text.control.data(), text.control.size());
    auto* widget = test::mainWindow()->findChild<QWidget*>(name);
    if (widget == nullptr) {
        return QStringLiteral("<missing %1>").arg(name);
    }
    switch (text.what) {
    case texts::What::Caption:
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            return button->text();
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            return label->text();
        }
        // A widget that is neither a button nor a label is taken as a page of the tab widget, and
        // its tab caption is read.
        return test::mainWindow()->tabWidget()->tabText(
            test::mainWindow()->tabWidget()->indexOf(widget));
    case texts::What::Hint:
        return widget->toolTip();
    case texts::What::Column1:
        // The column entries assume the control is a DataGrid; Column1 and Column2 map to the
        // grid's column indices 0 and 1.
        return qobject_cast<gui::DataGrid*>(widget)->columnTitle(0);
    case texts::What::Column2:
        return qobject_cast<gui::DataGrid*>(widget)->columnTitle(1);
    case texts::What::Column3:
    case texts::What::Column4:
        // This marker can never equal a table value, so such an entry fails its comparison and
        // names its control.
        return QStringLiteral("<no list column %1>").arg(name); // export captions only
    case texts::What::Label:
        // For a label entry, the text of the label bound to the widget is used; a widget with no
        // bound label gives an empty string.
        return gui::boundLabel(widget) ? gui::boundLabel(widget)->text() : QString();
    }
    // Reached only if text.what holds a value that none of the cases above cover.
    return {};
}

// Nineteen buttons whose hint switch follows the UseHints setting. "BGscan" keeps its small s, as
// the window spells it.
const QList<const char*> kHintButtons = {
    "BSettings",     "BAbout",        "BManual",       "BClose",        "BMScan",
    "BMExportExcel", "BMExportCSV",   "BTScan",        "BTExportExcel", "BTExportCSV",
    "BDScan",        "BDExportExcel", "BDExportCSV",   "BLScan",        "BLExportExcel",
    "BLExportCSV",   "BGscan",        "BGExportExcel", "BGExportCSV"};

// Eight erase buttons whose hint switch stays off whatever UseHints says, even though their hint
// text is set.
const QList<const char*> kEraseButtons = {"BMErase",  "BTErase",  "BDErase1", "BDErase2",
                                          "BLErase1", "BLErase2", "BGErase1", "BGErase2"};

} // namespace

// Each slot builds and starts its own ProgramFixture as a local that ends with the slot. Every
// slot reaches the window through test::mainWindow().
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The tabs in their order, each page of the tab widget the page of its kind; the page
    // index of a tab names its kind, and an index beyond the tabs names none.
    void thePagesStandInTheOrderOfTheKinds() {
        test::ProgramFixture fixture;
        fixture.start();
        const InventoryKind order[] = {InventoryKind::Models, InventoryKind::Textures,
                                       InventoryKind::Documents, InventoryKind::Scripts,
                                       InventoryKind::Gbs};
        // The page index climbs from 0 in step with the order array, so the five kinds take
        // indices 0 to 4.
        int page = 0;
        for (InventoryKind kind : order) {
            QCOMPARE(gui::pageDesign(kind).pageIndex, page);
            QVERIFY(gui::kindFromPage(page) == kind);
            QCOMPARE(test::mainWindow()->tabWidget()->widget(page),
                     static_cast<QWidget*>(test::mainWindow()->page(kind)));
            QVERIFY(test::mainWindow()->page(kind)->kind() == kind);
            ++page;
        }
        // Index 5 is one past the last tab and -1 is before the first, so neither names a kind.
        QVERIFY(!gui::kindFromPage(5).has_value());
        QVERIFY(!gui::kindFromPage(-1).has_value());
    }

    // Checks the fixed design: window size, tab area, the program buttons and the status bar
    // panels.
    void windowShapeAndProgramButtons() {
        test::ProgramFixture fixture;
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        QCOMPARE(test::mainWindow()->windowTitle(), QStringLiteral("Tallyvane"));
        QCOMPARE(test::mainWindow()->size(), QSize(1300, 781));
        const Qt::WindowFlags flags = test::mainWindow()->windowFlags();
        // None of the four title-bar hints is set, so the window shows no close, minimise or
        // maximise button and no system menu.
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QCOMPARE(test::mainWindow()->tabWidget()->geometry(), QRect(10, 8, 1275, 673));
        QCOMPARE(test::mainWindow()->tabWidget()->count(), 5);
        const char* sheets[] = {"TSModels", "TSTextures", "TSDocs", "TSLUA", "TSGBS"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(test::mainWindow()->tabWidget()->widget(i)->objectName(),
                     QString::fromLatin1(sheets[i]));
        }
        const struct {
            const char* name;
            QPoint at;
        } buttons[] = {{"BSettings", {10, 690}},
                       {"BAbout", {74, 690}},
                       {"BManual", {138, 690}},
                       {"BClose", {1232, 690}}};
        // Each program button is a 55 by 55 square at y 690. The first three step 64 pixels apart
        // (10, 74, 138), and the close button stands alone at x 1232.
        for (const auto& b : buttons) {
            QCOMPARE(control(b.name)->geometry(), QRect(b.at, QSize(55, 55)));
        }
        // The default fixture puts no manual file in the folder, so the button stays hidden.
        QVERIFY2(test::mainWindow()->manualButton()->isHidden(), "no manual in the folder");
        QCOMPARE(test::mainWindow()->statusBar()->height(), 30);
        // The three panels: 940, 110 and 230 pixels, side by side from the left.
        const struct {
            const char* name;
            int width;
        } panels[] = {{"SBarPanel1", 940}, {"SBarPanel2", 110}, {"SBarPanel3", 230}};
        // Each panel must start at or after the right edge of the one before it. For example, a
        // first panel at x 0 and width 940 sets right to 940, so the second must start at x 940 or
        // later. This keeps the panels in order and without overlap, and the last edge must still
        // fit the bar.
        int right = 0;
        for (const auto& p : panels) {
            const QWidget* panel = test::mainWindow()->statusBar()->findChild<QWidget*>(p.name);
            QVERIFY2(panel != nullptr, p.name);
            QCOMPARE(panel->width(), p.width);
            QVERIFY(panel->x() >= right);
            right = panel->x() + panel->width();
        }
        QVERIFY(right <= test::mainWindow()->statusBar()->width());
        // The first panel starts empty. The third ends in " v" followed by the version, joined
        // into one literal at compile time.
        QCOMPARE(test::mainWindow()->panelText(1), QString());
        QVERIFY(test::mainWindow()->panelText(3).endsWith(QStringLiteral(" v" TALLYVANE_VERSION)));
        QVERIFY(!test::mainWindow()->webLink()->text().isEmpty());
        // The link counts as bold if either the requested font or the font actually resolved is
        // bold.
        QVERIFY(test::mainWindow()->webLink()->font().bold() ||
                test::mainWindow()->webLink()->fontInfo().bold());
    }

    // A close request from the window system (the title bar's close button, Alt+F4, the
    // task bar) takes the path of End program: the confirmation when it is on, the
    // settings written, the end. The request itself is refused at once.
    void aCloseRequestEndsTheProgramAsEndProgramDoes_data() {
        // Three cases: with the confirmation off, the program ends without a dialog; with it on,
        // answering BYes ends it and answering BNo keeps it running.
        QTest::addColumn<int>("closeConfirmOn");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("no confirmation") << 0 << "" << true;
        QTest::newRow("confirmed") << 1 << "BYes" << true;
        QTest::newRow("declined") << 1 << "BNo" << false;
    }
    void aCloseRequestEndsTheProgramAsEndProgramDoes() {
        QFETCH(int, closeConfirmOn);
        QFETCH(QString, answer);
        QFETCH(bool, ends);
        test::ProgramSetup setup;
        // For example, closeConfirmOn 1 gives "[User]\r\nCloseConfirmOn=1\r\n" as the whole
        // settings file.
        setup.settings = settingsWith("CloseConfirmOn=" + std::to_string(closeConfirmOn) + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        gui::MainWindow* main = test::mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // The spy is set up before the close request, so an emission during the request is not
        // missed.
        QSignalSpy closed(main, &gui::MainWindow::closed);
        // The fixture calls this for each modal dialog and clicks the button named in the row. In
        // the row with no confirmation, the name is empty and no dialog is expected.
        fixture.answer = [&](QDialog* window) {
            test::clickButton(window, answer.toLatin1().constData());
        };
        // QWindow::close() returns false when the window refuses the close. Any ending comes later
        // on the program's own path, which is why the checks below wait with QTRY.
        QVERIFY(!main->windowHandle()->close());
        if (ends) {
            QTRY_COMPARE(closed.count(), 1);
            QVERIFY(!main->isVisible());
            // The setup's file held only CloseConfirmOn, so a Language= key shows that the program
            // wrote its settings back.
            QVERIFY(test::readFile(fixture.settingsPath()).find("Language=") != std::string::npos);
        } else {
            // Waits until the confirmation has been recorded as shown before looking for its end.
            QTRY_COMPARE(fixture.modalWindows.size(), 1);
            // The answer is given while the confirmation shows; once it is gone and the
            // events posted meanwhile are handled, the program has decided.
            const auto confirmationShown = [] {
                const auto windows = QApplication::topLevelWidgets();
                return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
                    return w->objectName() == "TConfirmit" && w->isVisible();
                });
            };
            QTRY_VERIFY(!confirmationShown());
            // Posted events are flushed so that any close the program had queued would already
            // have run before the checks below.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(closed.count(), 0);
            QVERIFY(main->isVisible());
            // The settings file is unchanged byte for byte, so a declined end writes nothing.
            QCOMPARE(test::readFile(fixture.settingsPath()), *setup.settings);
        }
        // modalWindows lists the object names of the dialogs shown: exactly one confirmation when
        // it is on, and none otherwise.
        QCOMPARE(fixture.modalWindows,
                 closeConfirmOn == 1 ? QStringList{"TConfirmit"} : QStringList());
        QVERIFY(fixture.errors.isEmpty());
    }

    void everyTabHasItsControlsInTheirDesignStates() {
        test::ProgramFixture fixture;
        fixture.start();
        for (const KindInfo& info : allKinds()) {
            const InventoryKind kind = info.kind;
            const bool model = modelShaped(kind);
            // Turns a pattern containing '?' into this kind's control name through
            // gui::controlName.
            const auto name = [&](const char* pattern) {
                return gui::controlName(pattern, kind).toLatin1();
            };
            // A zero wait lets pending events run, so the layout is settled before geometry is
            // read.
            QTest::qWait(0);
            auto* list = control<gui::DataGrid>(name("DBG?Lijst"));
            QVERIFY(list != nullptr);
            QCOMPARE(list->geometry(), QRect(8, 10, 1020, 597));
            QCOMPARE(list->columnWidth(0), 500);
            // The two column widths, 500 and 496, add up to 996 of the grid's 1020 pixels.
            QCOMPARE(list->columnWidth(1), 496);
            QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
            QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
            QVERIFY(control(name("DBG?Lijstsimple"))->isHidden());
            QCOMPARE(control<QLabel>(name("L?Counted"))->text(), QStringLiteral("0"));
            auto* version = control<QComboBox>(name("CB?KVZ"));
            // Index -1 means no version is chosen at start, which keeps scanning off.
            QCOMPARE(version->currentIndex(), -1);
            // The GBS tab's scan button does not follow the pattern's spelling, so its name is
            // given directly.
            const QByteArray scanName =
                kind == gui::KindGbs ? QByteArray("BGscan") : name("B?Scan");
            QVERIFY(!control(scanName)->isEnabled());
            QVERIFY(!control(name("B?ExportExcel"))->isEnabled());
            QVERIFY(!control(name("B?ExportCSV"))->isEnabled());
            auto* sort1 = control<QRadioButton>(name("RB?Sort1"));
            auto* sort2 = control<QRadioButton>(name("RB?Sort2"));
            // The first sort option is checked, but both options are disabled before any scan.
            QVERIFY(sort1->isChecked() && !sort2->isChecked());
            QVERIFY(!sort1->isEnabled() && !sort2->isEnabled());
            QVERIFY(control(name("P?Filter"))->isHidden());
            QCOMPARE(control<QLineEdit>(name("E?Filtermodel"))->text(), QString());
            // Model-shaped tabs have the sources panel and category filter; every other tab has
            // the path filter in their place.
            QCOMPARE(has(name("P?Sources")), model);
            QCOMPARE(has(name("CB?Filtercategory")), model);
            QCOMPARE(has(name("E?Filterpath")), !model);
            if (model) {
                // The three resolution options are all disabled, with only the first one checked.
                for (int i = 1; i <= 3; ++i) {
                    auto* res = control<QRadioButton>(name("RB?Res") + QByteArray::number(i));
                    QVERIFY(!res->isEnabled());
                    QCOMPARE(res->isChecked(), i == 1);
                }
                auto* category = control<QComboBox>(name("CB?Filtercategory"));
                // Eleven categories, with the empty first entry selected.
                QCOMPARE(category->count(), 11);
                QCOMPARE(category->currentIndex(), 0);
                QCOMPARE(category->itemText(0), QString());
                QCOMPARE(category->itemText(4), QStringLiteral("Gleisobjekte Straßenbahngleise"));
                QVERIFY(control(name("L?Modelname"))->isHidden());
                QVERIFY(control(name("P?Image"))->isHidden());
                QCOMPARE(control(name("P?Image"))->size(), QSize(200, 145));
                QVERIFY(control(name("I?Model")) != nullptr);
            }
        }
        // The GBS scan button is spelt with a small s.
        QVERIFY(test::mainWindow()->findChild<QWidget*>(QStringLiteral("BGScan")) == nullptr);
    }

    void theDesignedTextsStandUntilTheFirstShowing() {
        test::ProgramFixture fixture;
        // start(false) leaves the window unshown, so the texts from the design are still in place.
        // The show() below is what puts the language's texts in.
        fixture.start(false);
        for (const char* count : {"LMCount", "LTCount", "LDCount", "LLCount", "LGCount"}) {
            // Before the first showing, all five count labels share one designed English caption.
            QCOMPARE(control<QLabel>(count)->text(), QStringLiteral("Models found :"));
        }
        QCOMPARE(control<QRadioButton>("RBLSort1")->text(), QStringLiteral("Sort on model name"));
        QCOMPARE(test::mainWindow()->manualButton()->toolTip(), QStringLiteral("View manual"));
        // With no settings file the language is already GER, yet the texts stay English until the
        // window shows.
        QCOMPARE(test::programState().settings.Language, std::string("GER"));
        test::mainWindow()->show();
        QCOMPARE(test::mainWindow()->manualButton()->toolTip(), QStringLiteral("Handbuch öffnen"));
        QCOMPARE(control<QLabel>("LGCount")->text(), QStringLiteral("GBS-Dateien gefunden :"));
    }

    // The three language codes; noCaptionIsCutOff reuses these rows.
    void allSeventyNineTextsInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "ENG";
        QTest::newRow("German") << "GER";
        QTest::newRow("French") << "FRA";
    }
    void allSeventyNineTextsInEachLanguage() {
        QFETCH(QString, language);
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        // The main window's text table for the language must hold 79 entries, and each is compared
        // with what its control shows.
        const auto table = texts::textsOf("TForm1", language.toStdString());
        QCOMPARE(table.size(), std::size_t{79});
        for (const texts::Text& text : table) {
            QCOMPARE(shownText(text), QString::fromUtf8(text.value.data(), text.value.size()));
        }
        // The title, the About hint and the category item checked here read the same in every
        // language row.
        QCOMPARE(test::mainWindow()->windowTitle(), QStringLiteral("Tallyvane"));
        QCOMPARE(test::mainWindow()->aboutButton()->toolTip(), QStringLiteral("About..."));
        QCOMPARE(control<QComboBox>("CBTFiltercategory")->itemText(6), QStringLiteral("Güter"));
    }

    void frenchTabCaptions() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=FRA\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        const QStringList expected = {"Modèles (3dm)", "Textures (bmp - dds - tga - png)",
                                      "Documentation (pdf)", "Fichiers de script (LUA)", "GBS"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(test::mainWindow()->tabWidget()->tabText(i), expected[i]);
        }
    }

    // applyLanguage rereads the language setting and sets the texts again, so tab 0 changes from
    // its German to its French caption.
    void aLanguageChangeWhileRunningChangesTheTextsAtOnce() {
        test::ProgramFixture fixture;
        fixture.start();
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Modelle (3dm)"));
        test::programState().settings.Language = "FRA";
        test::mainWindow()->applyLanguage();
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Modèles (3dm)"));
        QCOMPARE(control<QLabel>("LDFilterpath")->text(),
                 QStringLiteral("Filtrer sur le chemin du fichier du document"));
    }

    void hintSwitchesFollowUseHints_data() {
        QTest::addColumn<int>("useHints");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }
    // Rows 0, 1 and 2 show that any nonzero UseHints turns the hint switches on and only 0 turns
    // them off.
    void hintSwitchesFollowUseHints() {
        QFETCH(int, useHints);
        test::ProgramSetup setup;
        setup.settings = settingsWith("UseHints=" + std::to_string(useHints) + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        for (const char* name : kHintButtons) {
            QCOMPARE(gui::showsHint(control(name)), useHints != 0);
        }
        for (const char* name : kEraseButtons) {
            QVERIFY(!gui::showsHint(control(name)));
            QVERIFY2(!control(name)->toolTip().isEmpty(), "the hint text is set all the same");
        }
        // The website link never shows a hint, whatever UseHints says.
        QVERIFY(!gui::showsHint(test::mainWindow()->webLink()));
    }

    // A hint appears only on a control whose switch is on, in the balloon style.
    void aHintShowsOnlyWhenItsSwitchIsOn() {
        test::ProgramFixture fixture;
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        // Hides any balloon and waits until it is gone, then sends the widget a tool-tip help
        // event at (5, 5) in its own coordinates, as resting the mouse there would.
        const auto hover = [](QWidget* w) {
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
            QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(w, &event);
        };
        hover(test::mainWindow()->closeButton());
        // Hints are on by default, so the close button's German hint appears.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QStringLiteral("Programm beenden")));
        hover(control("BMErase"));
        // No balloon shows over an erase button, whose switch is off.
        QVERIFY(!QToolTip::isVisible());
        // Turning UseHints off and calling applyHints switches off the close button's hint as
        // well.
        test::programState().settings.UseHints = 0;
        test::mainWindow()->applyHints();
        hover(test::mainWindow()->closeButton());
        QVERIFY(!QToolTip::isVisible());
    }

    void discoveryFillsTheSelectorsAndHolders() {
        test::ProgramSetup setup;
        // The versions are given as 15 then 12, the first path with a trailing slash and the
        // second without.
        setup.versions = {{15, "/data/KVZ15/"}, {12, "/data/KVZ12"}};
        setup.catalogueData = "/data/catalogue";
        test::ProgramFixture fixture(setup);
        fixture.start();
        for (const KindInfo& info : allKinds()) {
            const InventoryKind kind = info.kind;
            auto* version = test::mainWindow()->tab(kind).versionSelector;
            QCOMPARE(version->count(), 2);
            // The selector lists the versions in ascending order, whatever order discovery
            // reported them in.
            QCOMPARE(version->itemText(0), QStringLiteral("KVZ 12"));
            QCOMPARE(version->itemText(1), QStringLiteral("KVZ 15"));
            QCOMPARE(version->currentIndex(), -1);
            QVERIFY(!version->itemIcon(0).isNull());
            // The base directory holder keeps its designed caption and stays hidden after
            // discovery.
            QCOMPARE(test::mainWindow()->baseDirectoryHolder(kind)->text(),
                     gui::controlName("L?KVZPad", kind));
            QVERIFY(test::mainWindow()->baseDirectoryHolder(kind)->isHidden());
        }
        // The installation holders keep each path exactly as discovered, trailing slash included.
        QCOMPARE(test::mainWindow()->installationHolder(12)->text(), QStringLiteral("/data/KVZ12"));
        QCOMPARE(test::mainWindow()->installationHolder(15)->text(),
                 QStringLiteral("/data/KVZ15/"));
        // Versions not found keep their designed caption "LPad" plus the version number.
        for (int v : {11, 13, 14, 16, 17}) {
            QCOMPARE(test::mainWindow()->installationHolder(v)->text(),
                     QStringLiteral("LPad%1").arg(v));
        }
        QVERIFY(test::mainWindow()->installationHolder(12)->isHidden());
        QCOMPARE(test::programState().catalogueRoot, std::string("/data/catalogue"));
        QVERIFY(test::programState().cataloguePresent);
        // Every tab's first-selection flag is set after discovery.
        for (bool first : test::programState().firstSelection) {
            QVERIFY(first);
        }
        QVERIFY(fixture.errors.isEmpty());
    }

    void noSimulatorInstalledLeavesTheSelectorsEmptyWithoutAMessage() {
        // The default fixture installs no simulator: the selectors stay empty, scanning stays off,
        // and neither an error nor a dialog appears.
        test::ProgramFixture fixture;
        fixture.start();
        for (const KindInfo& info : allKinds()) {
            const InventoryKind kind = info.kind;
            QCOMPARE(test::mainWindow()->tab(kind).versionSelector->count(), 0);
            QVERIFY(!test::mainWindow()->tab(kind).scanButton->isEnabled());
        }
        QCOMPARE(test::mainWindow()->installationHolder(17)->text(), QStringLiteral("LPad17"));
        QVERIFY(!test::programState().cataloguePresent);
        QVERIFY(fixture.errors.isEmpty());
        QVERIFY(fixture.modalWindows.isEmpty());
    }

    void theManualButtonFollowsTheStartLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("opens");
        // The button shows when the start language has a manual, with French falling back to the
        // English one. German with only English, or English with only German, hides it.
        QTest::newRow("only English, German") << true << false << "GER" << false << "";
        QTest::newRow("only English, French")
            << true << false << "FRA" << true << "Tallyvane_ENG.pdf";
        QTest::newRow("only English, English")
            << true << false << "ENG" << true << "Tallyvane_ENG.pdf";
        QTest::newRow("only German, German")
            << false << true << "GER" << true << "Tallyvane_GER.pdf";
        QTest::newRow("only German, English") << false << true << "ENG" << false << "";
        QTest::newRow("none") << false << false << "ENG" << false << "";
    }
    void theManualButtonFollowsTheStartLanguage() {
        QFETCH(bool, english);
        QFETCH(bool, german);
        QFETCH(QString, language);
        QFETCH(bool, visible);
        QFETCH(QString, opens);
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        setup.englishManual = english;
        setup.germanManual = german;
        test::ProgramFixture fixture(setup);
        fixture.start();
        QCOMPARE(test::mainWindow()->manualButton()->isVisible(), visible);
        if (visible) {
            QTest::mouseClick(test::mainWindow()->manualButton(), Qt::LeftButton);
            QCOMPARE(fixture.opened.size(), std::size_t{1});
            // The expected target is the manual's file in the fixture folder, compared as a
            // local-file URL.
            const auto manual = fixture.folder() / opens.toStdString();
            QCOMPARE(fixture.opened[0],
                     QUrl::fromLocalFile(QString::fromStdString(manual.string())));
        }
    }

    // The button's visibility is decided once; afterwards the current language picks the
    // manual, and a missing one is silently not opened.
    void aLaterLanguageChangePicksTheManualButNotTheButton() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=ENG\r\n");
        setup.englishManual = true;
        test::ProgramFixture fixture(setup);
        fixture.start();
        QVERIFY(test::mainWindow()->manualButton()->isVisible());
        test::programState().settings.Language = "GER";
        test::mainWindow()->applyLanguage();
        QVERIFY(test::mainWindow()->manualButton()->isVisible());
        // The German manual is missing: the program says so, as for a document.
        QString reported;
        fixture.answer = [&](QDialog* window) {
            reported = qobject_cast<QMessageBox*>(window)->text();
        };
        QTest::mouseClick(test::mainWindow()->manualButton(), Qt::LeftButton);
        // When the system reports open failures itself, the program passes the URL on and shows no
        // message of its own.
        if (gui::systemReportsOpenFailures()) {
            // The system says itself that the file is not there.
            QCOMPARE(fixture.opened.size(), std::size_t{1});
            QVERIFY(fixture.opened[0].path().endsWith(QStringLiteral("Tallyvane_GER.pdf")));
            QVERIFY(fixture.modalWindows.isEmpty());
            return;
        }
        // Otherwise the program checks for the file first, opens nothing, and reports the missing
        // file in its NotOpened message.
        QVERIFY(fixture.opened.empty());
        QCOMPARE(fixture.modalWindows, QStringList{"NotOpened"});
        QVERIFY2(reported.startsWith(QStringLiteral("Die Datei \"")) &&
                     reported.endsWith(
                         QStringLiteral("Tallyvane_GER.pdf\" konnte nicht geöffnet werden.")),
                 qPrintable(reported));
        QVERIFY(fixture.errors.isEmpty());
        // Setting Language without applyLanguage still changes the file opened, because the click
        // reads the current language; FRA opens the English manual.
        test::programState().settings.Language = "FRA";
        QTest::mouseClick(test::mainWindow()->manualButton(), Qt::LeftButton);
        QCOMPARE(fixture.opened.size(), std::size_t{1});
        QVERIFY(fixture.opened[0].path().endsWith(QStringLiteral("Tallyvane_ENG.pdf")));
    }

    void theWebsiteLinkOpensTheAddress() {
        test::ProgramFixture fixture;
        fixture.start();
        QTest::mouseClick(test::mainWindow()->webLink(), Qt::LeftButton);
        QCOMPARE(fixture.opened.size(), std::size_t{1});
        // Only the scheme is checked: the link opens an https address.
        QCOMPARE(fixture.opened[0].scheme(), QStringLiteral("https"));
    }

    // Every caption fits its control in every language: nothing is cut off.
    void noCaptionIsCutOff_data() { allSeventyNineTextsInEachLanguage_data(); }
    void noCaptionIsCutOff() {
        QFETCH(QString, language);
#ifdef Q_OS_WIN
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // Captions are fitted to Tahoma as Windows draws it; the offscreen platform
            // there has only the test's DejaVu Sans, drawn unhinted and a little wider.
            QSKIP("the offscreen platform on Windows does not have the system's fonts");
        }
#endif
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        for (auto* label : test::mainWindow()->findChildren<QLabel*>()) {
            // Skipped here: empty, word-wrapped and picture labels, and the path holders, whose
            // text is a discovered path or placeholder rather than a caption.
            if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull() ||
                label->objectName().startsWith(QStringLiteral("LPad")) ||
                label->objectName().endsWith(QStringLiteral("KVZPad"))) {
                continue;
            }
            // The width the text needs in the label's font must fit inside the label's contents
            // rectangle.
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(needed <= label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 needs %3 px, has %4")
                                    .arg(label->objectName(), label->text())
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
        }
        for (auto* radio : test::mainWindow()->findChildren<gui::WrapRadioButton*>()) {
            // Each wrapping radio button reports for itself whether its caption fits.
            QVERIFY2(radio->captionFits(), qPrintable(radio->objectName() + ": " + radio->text()));
        }
        // No caption runs into another control beside it.
        for (auto* label : test::mainWindow()->findChildren<QLabel*>()) {
            // The overlap check leaves out the labels on FitPage and in the status bar.
            if (label->text().isEmpty() || !label->pixmap().isNull() || label->wordWrap() ||
                label->parentWidget() == test::mainWindow()->findChild<QWidget*>("FitPage") ||
                label->parentWidget()->inherits("QStatusBar")) {
                continue;
            }
            // The text's box starts at the label's left edge, with the text's width and one line
            // of height. A right-aligned text is moved to the right edge instead: for a label at x
            // 100, 200 pixels wide, with an 80-pixel text, right() is 299 and the box spans 220 to
            // 299.
            QRect textRect(label->pos(),
                           QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                 label->fontMetrics().height()));
            if (label->alignment() & Qt::AlignRight) {
                textRect.moveRight(label->geometry().right());
            }
            // Only direct siblings that are not labels and have another object name are checked
            // against the text's box.
            for (auto* other :
                 label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != label && !other->inherits("QLabel") &&
                    other->objectName() != label->objectName()) {
                    QVERIFY2(!textRect.intersects(other->geometry()),
                             qPrintable(label->objectName() + " runs into " + other->objectName()));
                }
            }
        }
        // The tab bar's preferred width, with all five captions, must fit the tab widget.
        const int tabsWidth = test::mainWindow()->tabWidget()->tabBar()->sizeHint().width();
        QVERIFY(tabsWidth <= test::mainWindow()->tabWidget()->width());
    }
};

// QTEST_MAIN creates the application and runs the slots in the order they are declared. The moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
