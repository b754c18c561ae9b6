// The preferences window: what it shows, the changes that act at once, accepting and
// discarding, the theme, the catalogue and spreadsheet version lines, the colour pickers.
#include "app/colorpicker.h"
#include "app/datamodule.h"
#include "app/hints.h"
#include "app/mainwindow.h"
#include "app/programstate.h"
#include "app/switch.h"
#include "app/theme.h"
#include "app/windows/colorchoice.h"
#include "app/windows/preferences.h"
#include "programfixture.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace tallyvane;
using gui::program::Form1;
using gui::program::settings;

namespace {

std::string settingsWith(const std::string& lines) {
    return "[User]\r\n" + lines;
}

gui::PreferencesWindow* form3() {
    return gui::program::Form3;
}

// Opens the preferences through the main window's settings button; the answer acts on
// the window like a user and ends by pressing BAccept or BDiscard.
void openPreferences(test::ProgramFixture& fixture,
                     const std::function<void(gui::PreferencesWindow*)>& act,
                     const std::function<void(QDialog*)>& other = {}) {
    fixture.answer = [&](QDialog* window) {
        if (window == form3()) {
            act(form3());
        } else if (other) {
            other(window);
        }
    };
    QTest::mouseClick(Form1->BSettings, Qt::LeftButton);
    QVERIFY(!form3()->isVisible());
}

// Counts the events of one type a widget receives.
class EventCounter : public QObject {
public:
    EventCounter(QObject* target, QEvent::Type type) : type_(type) {
        target->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) {
            ++count;
        }
        return false;
    }

private:
    QEvent::Type type_;
};

} // namespace

class PreferencesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The colour dialog keeps its custom colours in the user's settings: not those of
        // the person running the tests.
        QStandardPaths::setTestModeEnabled(true);
        for (int i = 0; i < QColorDialog::customCount(); ++i) {
            QColorDialog::setCustomColor(i, Qt::white);
        }
    }

    // FormShow: each control shows its setting; the five switches of exactly 1, the
    // catalogue switch and the export choice of any non-zero value.
    void theWindowShowsTheSettings_data() {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<bool>("switchesOn");
        QTest::addColumn<bool>("hintSwitches");
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("caption");
        QTest::newRow("all off, English")
            << "Language=ENG\r\nUseCatalogue=0\r\nExportSimple=0\r\nUseHints=0\r\n"
               "CloseConfirmOn=0\r\nUseRowColors=0\r\nUseRowScreenColors=0\r\nUseLinkColor=0\r\n"
               "SelectedWinVersion=0\r\n"
            << 0 << false << false << false << false << 0 << "Program settings";
        QTest::newRow("all on, German")
            << "Language=GER\r\nUseCatalogue=1\r\nExportSimple=1\r\nUseHints=1\r\n"
               "CloseConfirmOn=1\r\nUseRowColors=1\r\nUseRowScreenColors=1\r\nUseLinkColor=1\r\n"
               "SelectedWinVersion=1\r\n"
            << 1 << true << true << true << true << 1 << "Programmeinstellungen";
        QTest::newRow("twos, French")
            << "Language=FRA\r\nUseCatalogue=2\r\nExportSimple=2\r\nUseHints=2\r\n"
               "CloseConfirmOn=2\r\nUseRowColors=2\r\nUseRowScreenColors=2\r\nUseLinkColor=2\r\n"
               "SelectedWinVersion=2\r\n"
            << 2 << true << true << false << true << 0 << "Paramètres du programme";
    }
    void theWindowShowsTheSettings() {
        QFETCH(QString, lines);
        QFETCH(int, language);
        QFETCH(bool, catalogue);
        QFETCH(bool, simple);
        QFETCH(bool, switchesOn);
        QFETCH(bool, hintSwitches);
        QFETCH(int, skin);
        QFETCH(QString, caption);
        test::ProgramSetup setup;
        setup.settings = settingsWith(lines.toStdString());
        test::ProgramFixture fixture(setup);
        fixture.start();
        const Settings before = settings;
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->CBLanguage->currentIndex(), language);
            QCOMPARE(w->CBKatalog->isChecked(), catalogue);
            QCOMPARE(w->RBExport2->isChecked(), simple);
            QCOMPARE(w->RBExport1->isChecked(), !simple);
            for (gui::SwitchButton* s :
                 {w->CBUseColors, w->CBUseScreenColors, w->CBLinkcol, w->CBHints, w->CBExit}) {
                QVERIFY2(s->isChecked() == switchesOn, qPrintable(s->objectName()));
            }
            for (QWidget* c : std::initializer_list<QWidget*>{
                     w->BAccept, w->BDiscard, w->BResetcolor, w->CBRowcolor1, w->CBRowcolor2,
                     w->CBTxtcolor1, w->CBTxtcolor2}) {
                QVERIFY2(gui::showsHint(c) == hintSwitches, qPrintable(c->objectName()));
            }
            QCOMPARE(w->CBSkin->currentIndex(), skin);
            QCOMPARE(w->windowTitle(), caption);
            test::clickButton(w, "BDiscard");
        });
        QVERIFY(settings == before);
        QCOMPARE(fixture.errors, QStringList());
    }

    void theTextsOfEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("languageLabel");
        QTest::addColumn<QString>("simple");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("noPath");
        QTest::addColumn<QString>("pickerHint");
        QTest::newRow("ENG") << "ENG"
                             << "Language"
                             << "Use simple layout for Excel export (Excel is not installed)"
                             << "Use KVZ-DeridaDurived images if available"
                             << "(Path not available)"
                             << "Select color";
        QTest::newRow("GER")
            << "GER"
            << "Sprache"
            << "Einfaches Layout für Excel-Export verwenden (Excel ist nicht installiert)"
            << "Bilder aus dem Deridadurived verwenden (falls vorhanden)"
            << "(Pfad nicht verfügbar)"
            << "Wähle Farbe";
        QTest::newRow("FRA")
            << "FRA"
            << "Langue"
            << "Utiliser une mise en page simple pour lexportation Excel (Excel n'est pas installé)"
            << "Utiliser les images de l’KVZ-DeridaDurived si disponible"
            << "(Chemin d’accès n’est pas disponible)"
            << "Choisissez la couleur";
    }
    void theTextsOfEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, languageLabel);
        QFETCH(QString, simple);
        QFETCH(QString, catalogue);
        QFETCH(QString, noPath);
        QFETCH(QString, pickerHint);
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->LCBLanguage->text(), languageLabel);
            QCOMPARE(w->RBExport2->text(), simple);
            QCOMPARE(w->LCBKatalog->text(), catalogue);
            QCOMPARE(w->LKatalog->text(), noPath);
            QCOMPARE(w->CBTxtcolor2->toolTip(), pickerHint);
            QCOMPARE(w->LExport2->text(), QStringLiteral("(Excel)"));
            test::clickButton(w, "BAccept");
        });
    }

    // The language acts at once on both windows; discarding puts the old one back, and
    // the main window shows it again once the preferences have closed.
    void aLanguageChangeActsAtOnceAndIsDiscarded() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=ENG\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        QString mainWhileOpen;
        QString ownWhileOpen;
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            w->CBLanguage->setCurrentIndex(1);
            QCOMPARE(settings.Language, std::string("GER"));
            mainWhileOpen = Form1->PGTabs->tabText(0);
            ownWhileOpen = w->windowTitle();
            test::clickButton(w, "BDiscard");
            QCOMPARE(w->windowTitle(), QStringLiteral("Program settings"));
        });
        QCOMPARE(mainWhileOpen, QStringLiteral("Modelle (3dm)"));
        QCOMPARE(ownWhileOpen, QStringLiteral("Programmeinstellungen"));
        QCOMPARE(settings.Language, std::string("ENG"));
        QCOMPARE(Form1->PGTabs->tabText(0), QStringLiteral("Models (3dm)"));
    }

    // Escape is a discard too.
    void escapeDiscards() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=FRA\r\nUseHints=1\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            w->CBLanguage->setCurrentIndex(0);
            w->CBHints->setChecked(false);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QCOMPARE(settings.Language, std::string("FRA"));
        QCOMPARE(settings.UseHints, 1);
        QCOMPARE(Form1->PGTabs->tabText(0), QStringLiteral("Modèles (3dm)"));
    }

    // Hints act at once on the window's buttons and pickers; discarding restores the
    // value, and the main window's buttons follow it after the window has closed.
    void hintsToggledAndDiscarded_data() {
        QTest::addColumn<int>("useHints");
        QTest::newRow("on, turned off") << 1;
        QTest::newRow("off, turned on") << 0;
        QTest::newRow("2 shows off, turned on") << 2;
    }
    void hintsToggledAndDiscarded() {
        QFETCH(int, useHints);
        test::ProgramSetup setup;
        setup.settings = settingsWith("UseHints=" + std::to_string(useHints) + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            const bool turnOn = !w->CBHints->isChecked();
            QTest::mouseClick(w->CBHints, Qt::LeftButton);
            QCOMPARE(settings.UseHints, turnOn ? 1 : 0);
            for (QWidget* c : std::initializer_list<QWidget*>{
                     w->BAccept, w->BDiscard, w->BResetcolor, w->CBRowcolor1, w->CBRowcolor2,
                     w->CBTxtcolor1, w->CBTxtcolor2}) {
                QVERIFY2(gui::showsHint(c) == turnOn, qPrintable(c->objectName()));
            }
            test::clickButton(w, "BDiscard");
        });
        QCOMPARE(settings.UseHints, useHints);
        QCOMPARE(gui::showsHint(Form1->BClose), useHints != 0);
    }

    // BResetcolor puts the pickers back to the defaults without touching the settings;
    // discarding then leaves the colour texts as they were, accepting stores the defaults.
    void resetColours_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("discard") << "BDiscard"
                                 << QStringList{"clRed", "$00123456", "clBlue", "cl3DLight"};
        QTest::newRow("accept") << "BAccept"
                                << QStringList{"$00FFF1E6", "clWhite", "clBlack", "clBlack"};
    }
    void resetColours() {
        QFETCH(QString, button);
        QFETCH(QStringList, stored);
        test::ProgramSetup setup;
        setup.settings = settingsWith("RowColor1=clRed\r\nRowColor2=$00123456\r\nTxtColor1="
                                      "clBlue\r\nTxtColor2=cl3DLight\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->CBRowcolor2->color(), 0x123456u);
            QTest::mouseClick(w->BResetcolor, Qt::LeftButton);
            QCOMPARE(w->CBRowcolor1->color(), 0xFFF1E6u);
            QCOMPARE(w->CBRowcolor2->color(), 0xFFFFFFu);
            QCOMPARE(w->CBTxtcolor1->color(), 0u);
            QCOMPARE(w->CBTxtcolor2->color(), 0u);
            QCOMPARE(settings.RowColor1, std::string("clRed"));
            test::clickButton(w, button.toLatin1().constData());
        });
        const QStringList now = {
            QString::fromStdString(settings.RowColor1), QString::fromStdString(settings.RowColor2),
            QString::fromStdString(settings.TxtColor1), QString::fromStdString(settings.TxtColor2)};
        QCOMPARE(now, stored);
    }

    // Accepting stores each picker's colour by its name when the platform's table has
    // one; a colour text that is no colour shows and stores the default.
    void acceptingStoresColourNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("white") << "$00FFFFFF"
                               << "clWhite";
        QTest::newRow("black") << "$00000000"
                               << "clBlack";
        QTest::newRow("unnamed") << "$00FFF1E6"
                                 << "$00FFF1E6";
        QTest::newRow("lower-case digits") << "$00abcdef"
                                           << "$00ABCDEF";
        QTest::newRow("system colour") << "clBtnFace"
                                       << "clBtnFace";
        QTest::newRow("decimal") << "255"
                                 << "clRed";
        QTest::newRow("not a colour") << "bluish"
                                      << "clWhite"; // RowColor2's default
    }
    void acceptingStoresColourNames() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        test::ProgramSetup setup;
        setup.settings = settingsWith("RowColor2=" + text.toStdString() + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BAccept"); });
        QCOMPARE(QString::fromStdString(settings.RowColor2), stored);
        QCOMPARE(fixture.errors, QStringList());
    }

    // Accepting stores every switch as 0 or 1; discarding keeps odd values unchanged.
    void acceptingStoresSwitchesAsZeroOrOne() {
        const std::string lines = "UseCatalogue=2\r\nExportSimple=7\r\nUseHints=2\r\n"
                                  "CloseConfirmOn=2\r\nUseRowColors=1\r\nUseRowScreenColors=0\r\n"
                                  "UseLinkColor=-1\r\n";
        test::ProgramSetup setup;
        setup.settings = settingsWith(lines);
        setup.catalogueData = "/catalogue";
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BDiscard"); });
        QCOMPARE(settings.ExportSimple, 7);
        QCOMPARE(settings.UseLinkColor, -1);
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BAccept"); });
        QCOMPARE(settings.UseCatalogue, 1);
        QCOMPARE(settings.ExportSimple, 1);
        QCOMPARE(settings.UseHints, 0);
        QCOMPARE(settings.CloseConfirmOn, 0);
        QCOMPARE(settings.UseRowColors, 1);
        QCOMPARE(settings.UseRowScreenColors, 0);
        QCOMPARE(settings.UseLinkColor, 0);
    }

    // Every control reaches its setting on accept.
    void acceptingTakesOverEveryControl() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=ENG\r\n");
        setup.catalogueData = "/catalogue";
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            w->CBLanguage->setCurrentIndex(2);
            QTest::mouseClick(w->CBKatalog, Qt::LeftButton);
            QTest::mouseClick(w->RBExport2, Qt::LeftButton);
            QTest::mouseClick(w->CBUseColors, Qt::LeftButton);
            QTest::mouseClick(w->LCBLInkcol, Qt::LeftButton); // the caption toggles too
            QTest::mouseClick(w->CBExit, Qt::LeftButton);
            QTest::mouseClick(w->CBUseScreenColors, Qt::LeftButton);
            test::clickButton(w, "BAccept");
        });
        QCOMPARE(settings.Language, std::string("FRA"));
        QCOMPARE(settings.UseCatalogue, 1);
        QCOMPARE(settings.ExportSimple, 1);
        QCOMPARE(settings.UseRowColors, 1);
        QCOMPARE(settings.UseLinkColor, 1);
        QCOMPARE(settings.CloseConfirmOn, 0);
        QCOMPARE(settings.UseRowScreenColors, 0);
        QCOMPARE(Form1->PGTabs->tabText(0), QStringLiteral("Modèles (3dm)"));
    }

    // The catalogue controls follow the present flag; LKatalog shows the root.
    void theCatalogueLine_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << false << "(Path not available)";
        QTest::newRow("present") << true << "(/opt/DeridaDurived)";
    }
    void theCatalogueLine() {
        QFETCH(bool, present);
        QFETCH(QString, shown);
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=ENG\r\nUseCatalogue=1\r\n");
        if (present) {
            setup.catalogueData = "/opt/DeridaDurived";
        }
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->CBKatalog->isEnabled(), present);
            QCOMPARE(w->LCBKatalog->isEnabled(), present);
            QCOMPARE(w->LKatalog->isEnabled(), present);
            QCOMPARE(w->LKatalog->text(), shown);
            // A disabled switch does not move, by click or by its caption.
            QTest::mouseClick(w->LCBKatalog, Qt::LeftButton);
            QCOMPARE(w->CBKatalog->isChecked(), !present);
            test::clickButton(w, "BDiscard");
        });
    }

    // The spreadsheet version line: the year after the text for the versions that have
    // one; hidden for the others, and from then on for the rest of the run.
    void theSpreadsheetVersionLine_data() {
        QTest::addColumn<int>("version"); // 0: none installed (99)
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown"); // empty: hidden
        QTest::newRow("16") << 16 << "ENG"
                            << "You are using Excel version 2016";
        QTest::newRow("14") << 14 << "GER"
                            << "Sie verwenden die Excel-Version 2010";
        QTest::newRow("12") << 12 << "FRA"
                            << "Vous utilisez la version Excel 2007";
        QTest::newRow("11") << 11 << "ENG"
                            << "You are using Excel version 2003";
        QTest::newRow("15") << 15 << "ENG"
                            << "";
        QTest::newRow("none") << 0 << "ENG"
                              << "";
        QTest::newRow("8") << 8 << "ENG"
                           << "";
    }
    void theSpreadsheetVersionLine() {
        QFETCH(int, version);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        if (version != 0) {
            setup.spreadsheetVersion = version;
        }
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->LExcelversion->isVisibleTo(w), !shown.isEmpty());
            if (!shown.isEmpty()) {
                QCOMPARE(w->LExcelversion->text(), shown);
                // Another language keeps the year.
                w->CBLanguage->setCurrentIndex(language == "ENG" ? 1 : 0);
                QVERIFY(w->LExcelversion->text().endsWith(shown.right(4)));
                QVERIFY(w->LExcelversion->text() != shown);
            }
            test::clickButton(w, "BDiscard");
        });
        if (shown.isEmpty()) {
            // An application installed meanwhile does not bring the line back.
            test::writeFile(fixture.folder() / "registry.reg",
                            test::registryText({}) +
                                "\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0"
                                "\\Excel]\r\n");
            openPreferences(fixture, [&](gui::PreferencesWindow* w) {
                QVERIFY(w->LExcelversion->isHidden());
                test::clickButton(w, "BDiscard");
            });
        }
    }

    // The theme changes on accept only, and only when another one is chosen.
    void theThemeChangesOnAcceptOnly_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("restyled");
        QTest::newRow("unchanged, accepted") << 0 << "BAccept"
                                             << "Windows 10" << false;
        QTest::newRow("Windows 11, discarded") << 1 << "BDiscard"
                                               << "Windows 10" << false;
        QTest::newRow("Windows 11, accepted") << 1 << "BAccept"
                                              << "Windows 11" << true;
    }
    void theThemeChangesOnAcceptOnly() {
        QFETCH(int, choice);
        QFETCH(QString, button);
        QFETCH(QString, theme);
        QFETCH(bool, restyled);
        test::ProgramFixture fixture;
        fixture.start();
        EventCounter restyles(Form1, QEvent::StyleChange);
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            w->CBSkin->setCurrentIndex(choice);
            QCOMPARE(gui::program::DataModule1->SkinManager->activeTheme(),
                     QStringLiteral("Windows 10"));
            test::clickButton(w, button.toLatin1().constData());
        });
        QCOMPARE(gui::program::DataModule1->SkinManager->activeTheme(), theme);
        QCOMPARE(settings.SelectedWinVersion, theme == "Windows 11" ? 1 : 0);
        QCOMPARE(restyles.count > 0, restyled);
    }

    // Accepting repaints the list of the tab in front.
    void acceptingRepaintsTheActiveList() {
        test::ProgramFixture fixture;
        fixture.start();
        Form1->PGTabs->setCurrentIndex(2);
        auto* list = Form1->findChild<QAbstractItemView*>("DBGDLijst");
        QVERIFY(list != nullptr);
        // The first showing of the window has the main window repainted after it closes;
        // let that pass before counting.
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BDiscard"); });
        QTest::qWait(200);
        EventCounter paints(list->viewport(), QEvent::Paint);
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BAccept"); });
        QTRY_VERIFY(paints.count > 0);
    }

    // The colour choice offers the named colours of the platform, the system colours by
    // name, and custom colours mixed in the colour dialog; cancelling changes nothing.
    void choosingColours() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=GER\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        QStringList choices;
        int round = 0;
        openPreferences(
            fixture,
            [&](gui::PreferencesWindow* w) {
                QTest::mouseClick(w->CBRowcolor1, Qt::LeftButton); // a standard colour
                QTest::mouseClick(w->CBRowcolor2, Qt::LeftButton); // a system colour
                QTest::mouseClick(w->CBTxtcolor1, Qt::LeftButton); // a mixed one
                QTest::mouseClick(w->CBTxtcolor2, Qt::LeftButton); // cancelled
                test::clickButton(w, "BAccept");
            },
            [&](QDialog* window) {
                choices << window->objectName();
                if (window->objectName() == "ColorDialog") {
                    static_cast<QColorDialog*>(window)->setCurrentColor(QColor(0x12, 0x34, 0x56));
                    window->accept();
                    return;
                }
                auto* choice = static_cast<gui::ColorChoiceDialog*>(window);
                QCOMPARE(choice->windowTitle(), QStringLiteral("Wähle Farbe"));
                switch (round++) {
                case 0:
                    test::clickButton(choice, "clMaroon");
                    break;
                case 1: {
                    const auto items = choice->LBSystem->findItems("clBtnFace", Qt::MatchExactly);
                    QCOMPARE(items.size(), 1);
                    choice->LBSystem->itemClicked(items.first());
                    break;
                }
                case 2:
                    test::clickButton(choice, "BDefine");
                    break;
                default:
                    test::clickButton(choice, "BCancel");
                }
            });
        QCOMPARE(choices, (QStringList{"TColorChoice", "TColorChoice", "TColorChoice",
                                       "ColorDialog", "TColorChoice"}));
        QCOMPARE(settings.RowColor1, std::string("clMaroon"));
        QCOMPARE(settings.RowColor2, std::string("clBtnFace"));
        QCOMPARE(settings.TxtColor1, std::string("$00563412"));
        QCOMPARE(settings.TxtColor2, std::string("clBlack"));
        // The mixed colour is offered among the custom colours from now on.
        bool kept = false;
        for (int i = 0; i < QColorDialog::customCount(); ++i) {
            kept = kept || QColorDialog::customColor(i) == QColor(0x12, 0x34, 0x56);
        }
        QVERIFY(kept);
    }

    // The window stands centred over the main window at its designed size.
    void theWindowIsCentredOverTheMainWindow() {
        test::ProgramFixture fixture;
        fixture.start();
        Form1->move(60, 40);
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->size(), QSize(547, 483));
            const QRect main = Form1->frameGeometry();
            const QSize own = w->frameGeometry().size();
            QCOMPARE(w->pos(), QPoint(main.left() + main.width() / 2 - own.width() / 2,
                                      main.top() + main.height() / 2 - own.height() / 2));
            test::clickButton(w, "BDiscard");
        });
    }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
