// The preferences window: what it shows, the changes that act at once, accepting and
// discarding, the theme, the catalogue and spreadsheet version lines, the colour pickers.
#include "gui/app/programstate.h"
#include "gui/dialogs/colorchoicedialog.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/styles/hintstyle.h"
#include "gui/styles/programstyle.h"
#include "gui/styles/thememanager.h"
#include "gui/widgets/colorpicker.h"
#include "gui/widgets/switchbutton.h"
#include "support/gui/programfixture.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace tallyvane;

namespace {

// Puts the "[User]" section header in front of the given key=value lines; callers end each line
// with "\r\n" themselves, so the result reads as one settings section.
std::string settingsWith(const std::string& lines) {
    return "[User]\r\n" + lines;
}

// The preferences window is owned by the main window and reached through it each time;
// openPreferences compares every dialog the fixture answers against this pointer to decide which
// callback runs.
gui::PreferencesWindow* form3() {
    return test::mainWindow()->preferencesWindow();
}

// Opens the preferences through the main window's settings button; the answer acts on
// the window like a user and ends by pressing acceptButton or discardButton.
void openPreferences(test::ProgramFixture& fixture,
                     const std::function<void(gui::PreferencesWindow*)>& act,
                     const std::function<void(QDialog*)>& other = {}) {
    // The answer runs for each dialog that opens while the settings click is handled: the
    // preferences window goes to act, any other dialog to other, and when other is empty such
    // dialogs get no action from here.
    fixture.answer = [&](QDialog* window) {
        if (window == form3()) {
            act(form3());
        } else if (other) {
            other(window);
        }
    };
    // The click opens the window as a user would; the check right after it requires the window to
    // be closed again when the click returns, so act must end with acceptButton, discardButton or
    // Escape or the check fails.
    QTest::mouseClick(test::mainWindow()->settingsButton(), Qt::LeftButton);
    QVERIFY(!form3()->isVisible());
}

// Counts the events of one type a widget receives.
class EventCounter : public QObject {
public:
    // Counting starts at construction; Qt drops the filter when the counter is destroyed, which is
    // why acceptingRepaintsTheActiveList scopes one counter in a block to stop it.
    EventCounter(QObject* target, QEvent::Type type) : type_(type) {
        target->installEventFilter(this);
    }
    // Read directly by the tests; events before construction are never counted.
    int count = 0;

protected:
    // Returning false passes every event on to the target, counted or not, so counting never
    // changes what the widget does.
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
    // Test mode moves QStandardPaths to test locations; every custom colour is then set to white
    // so choosingColours' later search for its mixed colour cannot match one left from an earlier
    // run.
    void initTestCase() {
        // The colour dialog keeps its custom colours in the user's settings: not those of
        // the person running the tests.
        QStandardPaths::setTestModeEnabled(true);
        // Runs over every custom colour slot the dialog has, whatever their count.
        for (int i = 0; i < QColorDialog::customCount(); ++i) {
            QColorDialog::setCustomColor(i, Qt::white);
        }
    }

    // onShown: each control shows its setting; the five switches of exactly 1, the
    // catalogue switch and the export choice of any non-zero value.
    void theWindowShowsTheSettings_data() {
        // One row per settings text: the expected index of languageSelector, the catalogue and
        // simple-export states, the five switches, whether hints show, the theme index and the
        // window title.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<bool>("switchesOn");
        QTest::addColumn<bool>("hintSwitches");
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("caption");
        // All zeros: every control off, English at index 0, theme index 0.
        QTest::newRow("all off, English")
            << "Language=ENG\r\nUseCatalogue=0\r\nExportSimple=0\r\nUseHints=0\r\n"
               "CloseConfirmOn=0\r\nUseRowColors=0\r\nUseRowScreenColors=0\r\nUseLinkColor=0\r\n"
               "SelectedWinVersion=0\r\n"
            << 0 << false << false << false << false << 0 << "Program settings";
        // All ones: German is index 1, every switch on, hints shown, theme index 1.
        QTest::newRow("all on, German")
            << "Language=GER\r\nUseCatalogue=1\r\nExportSimple=1\r\nUseHints=1\r\n"
               "CloseConfirmOn=1\r\nUseRowColors=1\r\nUseRowScreenColors=1\r\nUseLinkColor=1\r\n"
               "SelectedWinVersion=1\r\n"
            << 1 << true << true << true << true << 1 << "Programmeinstellungen";
        // The twos separate the two rules: the catalogue switch and simple export read any
        // non-zero value as on, the five switches (the hints switch among them) stay off, hints
        // are still shown, and SelectedWinVersion=2 gives theme index 0.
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
        // The setup carries the settings text into the fixture; start launches the program from
        // it.
        test::ProgramSetup setup;
        setup.settings = settingsWith(lines.toStdString());
        test::ProgramFixture fixture(setup);
        fixture.start();
        // Taken after start, so the final comparison asks only that opening and discarding leave
        // the settings exactly as they were loaded.
        const Settings before = test::programState().settings;
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->languageSelector()->currentIndex(), language);
            QCOMPARE(w->catalogueSwitch()->isChecked(), catalogue);
            QCOMPARE(w->simpleExportButton()->isChecked(), simple);
            // Simple and formatted export are a pair: one is checked exactly when the other is
            // not.
            QCOMPARE(w->formattedExportButton()->isChecked(), !simple);
            for (gui::SwitchButton* s :
                 {w->rowColorsSwitch(), w->screenColorsSwitch(), w->linkColorSwitch(),
                  w->hintsSwitch(), w->exitConfirmationSwitch()}) {
                QVERIFY2(s->isChecked() == switchesOn, qPrintable(s->objectName()));
            }
            for (QWidget* c : std::initializer_list<QWidget*>{
                     w->acceptButton(), w->discardButton(), w->resetColorsButton(),
                     w->rowColor1Picker(), w->rowColor2Picker(), w->textColor1Picker(),
                     w->textColor2Picker()}) {
                // These seven controls show hints exactly when hints are on; the object name in
                // the message tells which one failed.
                QVERIFY2(gui::showsHint(c) == hintSwitches, qPrintable(c->objectName()));
            }
            QCOMPARE(w->themeSelector()->currentIndex(), skin);
            QCOMPARE(w->windowTitle(), caption);
            // Discarding here is what lets the comparison after the window closes expect unchanged
            // settings.
            test::clickButton(w, "BDiscard");
        });
        QVERIFY(test::programState().settings == before);
        // Besides the settings, the fixture must have collected no errors during the whole run.
        QCOMPARE(fixture.errors, QStringList());
    }

    // Each row holds one language's expected texts; the "(Excel)" caption checked below is the
    // same in every language.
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
        // Only Language is given; every other setting keeps its default.
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->languageCaption()->text(), languageLabel);
            QCOMPARE(w->simpleExportButton()->text(), simple);
            QCOMPARE(w->catalogueCaption()->text(), catalogue);
            QCOMPARE(w->catalogueFolderLabel()->text(), noPath);
            QCOMPARE(w->textColor2Picker()->toolTip(), pickerHint);
            QCOMPARE(w->excelCaption()->text(), QStringLiteral("(Excel)"));
            // Accepting closes the window; nothing is checked after it in this test.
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
            // Index 1 is German, as in the data rows of theWindowShowsTheSettings; the setting
            // changes at once, before any accept.
            w->languageSelector()->setCurrentIndex(1);
            QCOMPARE(test::programState().settings.Language, std::string("GER"));
            // Read while the window is still open, to show the main window took the new language
            // immediately.
            mainWhileOpen = test::mainWindow()->tabWidget()->tabText(0);
            ownWhileOpen = w->windowTitle();
            test::clickButton(w, "BDiscard");
            // Still inside act: after discarding, the window's own title is already English again.
            QCOMPARE(w->windowTitle(), QStringLiteral("Program settings"));
        });
        QCOMPARE(mainWhileOpen, QStringLiteral("Modelle (3dm)"));
        QCOMPARE(ownWhileOpen, QStringLiteral("Programmeinstellungen"));
        QCOMPARE(test::programState().settings.Language, std::string("ENG"));
        // The main window is back in English once the preferences have closed.
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Models (3dm)"));
    }

    // Escape is a discard too.
    void escapeDiscards() {
        test::ProgramSetup setup;
        // French and hints on, so Escape discarding both changes can be seen afterwards.
        setup.settings = settingsWith("Language=FRA\r\nUseHints=1\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            w->languageSelector()->setCurrentIndex(0);
            w->hintsSwitch()->setChecked(false);
            // Escape is sent to the window as a key press; the settings afterwards match a press
            // of BDiscard.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QCOMPARE(test::programState().settings.Language, std::string("FRA"));
        QCOMPARE(test::programState().settings.UseHints, 1);
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Modèles (3dm)"));
    }

    // Hints act at once on the window's buttons and pickers; discarding restores the
    // value, and the main window's buttons follow it after the window has closed.
    void hintsToggledAndDiscarded_data() {
        // The starting UseHints value; the row with 2 shows the hints switch off, although hints
        // are shown.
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
            // Taken from the switch, not from useHints, because 2 shows the switch off: useHints 1
            // gives turnOn false, 0 and 2 give true.
            const bool turnOn = !w->hintsSwitch()->isChecked();
            QTest::mouseClick(w->hintsSwitch(), Qt::LeftButton);
            // The click stores 1 or 0 at once, whatever odd value was loaded.
            QCOMPARE(test::programState().settings.UseHints, turnOn ? 1 : 0);
            for (QWidget* c : std::initializer_list<QWidget*>{
                     w->acceptButton(), w->discardButton(), w->resetColorsButton(),
                     w->rowColor1Picker(), w->rowColor2Picker(), w->textColor1Picker(),
                     w->textColor2Picker()}) {
                QVERIFY2(gui::showsHint(c) == turnOn, qPrintable(c->objectName()));
            }
            test::clickButton(w, "BDiscard");
        });
        // Discarding puts back the exact value loaded, 2 included, not a 0 or 1.
        QCOMPARE(test::programState().settings.UseHints, useHints);
        // The main window's close button shows a hint for any non-zero value, so the row with 2
        // expects hints on.
        QCOMPARE(gui::showsHint(test::mainWindow()->closeButton()), useHints != 0);
    }

    // resetColorsButton puts the pickers back to the defaults without touching the
    // test::programState().settings; discarding then leaves the colour texts as they were,
    // accepting stores the defaults.
    void resetColours_data() {
        // stored lists RowColor1, RowColor2, TxtColor1 and TxtColor2 after the window has closed.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("discard") << "BDiscard"
                                 << QStringList{"clRed", "$00123456", "clBlue", "cl3DLight"};
        // The defaults as accept stores them: 0xFFF1E6 has no name and stays hexadecimal, white
        // and black are stored by name.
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
            // The picker reads "$00123456" as the number 0x123456, the digits after "$00"
            // unchanged.
            QCOMPARE(w->rowColor2Picker()->color(), 0x123456u);
            QTest::mouseClick(w->resetColorsButton(), Qt::LeftButton);
            QCOMPARE(w->rowColor1Picker()->color(), 0xFFF1E6u);
            QCOMPARE(w->rowColor2Picker()->color(), 0xFFFFFFu);
            QCOMPARE(w->textColor1Picker()->color(), 0u);
            QCOMPARE(w->textColor2Picker()->color(), 0u);
            // The reset only moved the pickers; the stored text is still the loaded "clRed" until
            // accept.
            QCOMPARE(test::programState().settings.RowColor1, std::string("clRed"));
            test::clickButton(w, button.toLatin1().constData());
        });
        const QStringList now = {QString::fromStdString(test::programState().settings.RowColor1),
                                 QString::fromStdString(test::programState().settings.RowColor2),
                                 QString::fromStdString(test::programState().settings.TxtColor1),
                                 QString::fromStdString(test::programState().settings.TxtColor2)};
        QCOMPARE(now, stored);
    }

    // Accepting stores each picker's colour by its name when the platform's table has
    // one; a colour text that is no colour shows and stores the default.
    void acceptingStoresColourNames_data() {
        // text is loaded as RowColor2 and accepted untouched; stored is what accept writes back.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("white") << "$00FFFFFF"
                               << "clWhite";
        QTest::newRow("black") << "$00000000"
                               << "clBlack";
        QTest::newRow("unnamed") << "$00FFF1E6"
                                 << "$00FFF1E6";
        // Lower-case hexadecimal digits come back upper-case.
        QTest::newRow("lower-case digits") << "$00abcdef"
                                           << "$00ABCDEF";
        // A system colour name stays as its name.
        QTest::newRow("system colour") << "clBtnFace"
                                       << "clBtnFace";
        // A decimal number is read as the colour value: 255 is 0x0000FF, the low byte, which the
        // table names clRed.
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
        QCOMPARE(QString::fromStdString(test::programState().settings.RowColor2), stored);
        QCOMPARE(fixture.errors, QStringList());
    }

    // Accepting stores every switch as 0 or 1; discarding keeps odd values unchanged.
    void acceptingStoresSwitchesAsZeroOrOne() {
        // Odd values 2, 7 and -1 sit beside plain 0 and 1.
        const std::string lines = "UseCatalogue=2\r\nExportSimple=7\r\nUseHints=2\r\n"
                                  "CloseConfirmOn=2\r\nUseRowColors=1\r\nUseRowScreenColors=0\r\n"
                                  "UseLinkColor=-1\r\n";
        test::ProgramSetup setup;
        setup.settings = settingsWith(lines);
        // With a catalogue root the catalogue controls are enabled, as in the present row of
        // theCatalogueLine.
        setup.catalogueData = "/catalogue";
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BDiscard"); });
        QCOMPARE(test::programState().settings.ExportSimple, 7);
        QCOMPARE(test::programState().settings.UseLinkColor, -1);
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BAccept"); });
        // After accept: UseCatalogue 2 and ExportSimple 7 become 1 (any non-zero is on), UseHints
        // 2 and CloseConfirmOn 2 become 0 (only exactly 1 is on), UseLinkColor -1 becomes 0.
        QCOMPARE(test::programState().settings.UseCatalogue, 1);
        QCOMPARE(test::programState().settings.ExportSimple, 1);
        QCOMPARE(test::programState().settings.UseHints, 0);
        QCOMPARE(test::programState().settings.CloseConfirmOn, 0);
        QCOMPARE(test::programState().settings.UseRowColors, 1);
        QCOMPARE(test::programState().settings.UseRowScreenColors, 0);
        QCOMPARE(test::programState().settings.UseLinkColor, 0);
    }

    // Every control reaches its setting on accept.
    void acceptingTakesOverEveryControl() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=ENG\r\n");
        setup.catalogueData = "/catalogue";
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            // Index 2 is French; each switch click below flips its switch, and clicking
            // simpleExportButton selects simple export.
            w->languageSelector()->setCurrentIndex(2);
            QTest::mouseClick(w->catalogueSwitch(), Qt::LeftButton);
            QTest::mouseClick(w->simpleExportButton(), Qt::LeftButton);
            QTest::mouseClick(w->rowColorsSwitch(), Qt::LeftButton);
            // Clicking linkColorCaption flips linkColorSwitch just as a click on the switch does.
            QTest::mouseClick(w->linkColorCaption(), Qt::LeftButton); // the caption toggles too
            QTest::mouseClick(w->exitConfirmationSwitch(), Qt::LeftButton);
            QTest::mouseClick(w->screenColorsSwitch(), Qt::LeftButton);
            test::clickButton(w, "BAccept");
        });
        // Each expected value is the opposite of the state the switch had when the window opened,
        // except Language and ExportSimple, which were set directly.
        QCOMPARE(test::programState().settings.Language, std::string("FRA"));
        QCOMPARE(test::programState().settings.UseCatalogue, 1);
        QCOMPARE(test::programState().settings.ExportSimple, 1);
        QCOMPARE(test::programState().settings.UseRowColors, 1);
        QCOMPARE(test::programState().settings.UseLinkColor, 1);
        QCOMPARE(test::programState().settings.CloseConfirmOn, 0);
        QCOMPARE(test::programState().settings.UseRowScreenColors, 0);
        // The French tab text shows the accepted language reached the main window.
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Modèles (3dm)"));
    }

    // The catalogue controls follow the present flag; catalogueFolderLabel shows the root.
    void theCatalogueLine_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << false << "(Path not available)";
        // A present root is shown as itself in parentheses; an absent one shows the translated
        // "(Path not available)".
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
            QCOMPARE(w->catalogueSwitch()->isEnabled(), present);
            QCOMPARE(w->catalogueCaption()->isEnabled(), present);
            QCOMPARE(w->catalogueFolderLabel()->isEnabled(), present);
            QCOMPARE(w->catalogueFolderLabel()->text(), shown);
            // A disabled switch does not move, by click or by its caption.
            QTest::mouseClick(w->catalogueCaption(), Qt::LeftButton);
            // With UseCatalogue=1 the switch starts checked: present, the caption click turns it
            // off (false); absent, the disabled switch stays checked (true).
            QCOMPARE(w->catalogueSwitch()->isChecked(), !present);
            test::clickButton(w, "BDiscard");
        });
    }

    // The spreadsheet version line: the year after the text for the versions that have
    // one; hidden for the others, and from then on for the rest of the run.
    void theSpreadsheetVersionLine_data() {
        // Rows give the version set in the fixture; 8 and 15 have no year here and are hidden like
        // the row with none.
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
        // Version 15 has no year in this table, so the line is hidden.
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
            // Set only for a non-zero version, so the "none" row keeps the fixture's own default.
            setup.spreadsheetVersion = version;
        }
        test::ProgramFixture fixture(setup);
        fixture.start();
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            // isVisibleTo asks whether the label would show inside the window, whatever the
            // window's own visibility at that moment.
            QCOMPARE(w->spreadsheetVersionLabel()->isVisibleTo(w), !shown.isEmpty());
            if (!shown.isEmpty()) {
                QCOMPARE(w->spreadsheetVersionLabel()->text(), shown);
                // Another language keeps the year.
                w->languageSelector()->setCurrentIndex(language == "ENG" ? 1 : 0);
                // The last four characters are the year, e.g. "2016"; the year must stay while the
                // text around it changes.
                QVERIFY(w->spreadsheetVersionLabel()->text().endsWith(shown.right(4)));
                QVERIFY(w->spreadsheetVersionLabel()->text() != shown);
            }
            test::clickButton(w, "BDiscard");
        });
        if (shown.isEmpty()) {
            // An application installed meanwhile does not bring the line back.
            test::writeFile(fixture.folder() / "registry.reg",
                            test::registryText({}) +
                                "\r\n[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0"
                                "\\Excel]\r\n");
            // A second opening in the same run: the line stays hidden although a version with a
            // year is now present.
            openPreferences(fixture, [&](gui::PreferencesWindow* w) {
                QVERIFY(w->spreadsheetVersionLabel()->isHidden());
                test::clickButton(w, "BDiscard");
            });
        }
    }

    // The theme changes on accept only, and only when another one is chosen.
    void theThemeChangesOnAcceptOnly_data() {
        // choice is the theme index picked in the window, theme the theme active afterwards,
        // restyled whether the main window got style change events.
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
        // Counts StyleChange events on the main window over the whole open and close of the
        // preferences.
        EventCounter restyles(test::mainWindow(), QEvent::StyleChange);
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            w->themeSelector()->setCurrentIndex(choice);
            // Picking a theme in the window does not change the active theme while the window is
            // open.
            QCOMPARE(test::runningProgram().style()->theme->activeTheme(),
                     QStringLiteral("Windows 10"));
            test::clickButton(w, button.toLatin1().constData());
        });
        QCOMPARE(test::runningProgram().style()->theme->activeTheme(), theme);
        // SelectedWinVersion is 1 only when Windows 11 ends up active, 0 otherwise.
        QCOMPARE(test::programState().settings.SelectedWinVersion, theme == "Windows 11" ? 1 : 0);
        // Accepting the theme already active must not restyle the main window at all.
        QCOMPARE(restyles.count > 0, restyled);
    }

    // Accepting repaints the list of the tab in front.
    void acceptingRepaintsTheActiveList() {
        test::ProgramFixture fixture;
        fixture.start();
        // Brings the third tab to the front; the list looked up by the object name "DBGDLijst"
        // must exist.
        test::mainWindow()->tabWidget()->setCurrentIndex(2);
        auto* list = test::mainWindow()->findChild<QAbstractItemView*>("DBGDLijst");
        QVERIFY(list != nullptr);
        // The first showing of the window has the list repainted after it closes: wait for
        // that paint, and for every update still pending, before counting.
        {
            // The block ends this counter's life, so paints from the first showing are not counted
            // by the next one.
            EventCounter firstPaints(list->viewport(), QEvent::Paint);
            openPreferences(fixture,
                            [&](gui::PreferencesWindow* w) { test::clickButton(w, "BDiscard"); });
            QTRY_VERIFY(firstPaints.count > 0);
            // Delivers posted events and then processes the rest, so no update left over from the
            // first showing reaches the next counter.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        EventCounter paints(list->viewport(), QEvent::Paint);
        openPreferences(fixture,
                        [&](gui::PreferencesWindow* w) { test::clickButton(w, "BAccept"); });
        // QTRY_VERIFY processes events while it waits, so a repaint queued by accept arrives in
        // time to be counted.
        QTRY_VERIFY(paints.count > 0);
    }

    // The colour choice offers the named colours of the platform, the system colours by
    // name, and custom colours mixed in the colour dialog; cancelling changes nothing.
    void choosingColours() {
        test::ProgramSetup setup;
        // German, so the colour choice dialog is checked for its German title.
        setup.settings = settingsWith("Language=GER\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        QStringList choices;
        // Counts the colour choice dialogs answered; the colour dialog is answered apart and does
        // not advance it.
        int round = 0;
        openPreferences(
            fixture,
            [&](gui::PreferencesWindow* w) {
                // Each picker click opens one colour choice dialog, answered in order by the
                // second callback.
                QTest::mouseClick(w->rowColor1Picker(), Qt::LeftButton);  // a standard colour
                QTest::mouseClick(w->rowColor2Picker(), Qt::LeftButton);  // a system colour
                QTest::mouseClick(w->textColor1Picker(), Qt::LeftButton); // a mixed one
                QTest::mouseClick(w->textColor2Picker(), Qt::LeftButton); // cancelled
                test::clickButton(w, "BAccept");
            },
            [&](QDialog* window) {
                choices << window->objectName();
                // The colour dialog opens only from BDefine in the third round; it gets the colour
                // 0x12, 0x34, 0x56 and is accepted.
                if (window->objectName() == "ColorDialog") {
                    static_cast<QColorDialog*>(window)->setCurrentColor(QColor(0x12, 0x34, 0x56));
                    window->accept();
                    return;
                }
                auto* choice = static_cast<gui::ColorChoiceDialog*>(window);
                QCOMPARE(choice->windowTitle(), QStringLiteral("Wähle Farbe"));
                switch (round++) {
                case 0:
                    // The button with the object name "clMaroon" picks that named colour.
                    test::clickButton(choice, "clMaroon");
                    break;
                case 1: {
                    const auto items =
                        choice->systemColorList()->findItems("clBtnFace", Qt::MatchExactly);
                    QCOMPARE(items.size(), 1);
                    // The signal is emitted directly with the found item, as a click on that row
                    // would.
                    choice->systemColorList()->itemClicked(items.first());
                    break;
                }
                case 2:
                    // BDefine opens the colour dialog from inside this dialog, so "ColorDialog" is
                    // recorded during the third round.
                    test::clickButton(choice, "BDefine");
                    break;
                default:
                    // The fourth dialog is cancelled.
                    test::clickButton(choice, "BCancel");
                }
            });
        // Three colour choice dialogs, the colour dialog opened from the third, then the cancelled
        // fourth.
        QCOMPARE(choices, (QStringList{"TColorChoice", "TColorChoice", "TColorChoice",
                                       "ColorDialog", "TColorChoice"}));
        QCOMPARE(test::programState().settings.RowColor1, std::string("clMaroon"));
        QCOMPARE(test::programState().settings.RowColor2, std::string("clBtnFace"));
        // Red 0x12, green 0x34, blue 0x56 are stored as "$00563412": blue, green and red digits
        // after "$00".
        QCOMPARE(test::programState().settings.TxtColor1, std::string("$00563412"));
        // Cancelled: TxtColor2 keeps clBlack, the default the pickers take in resetColours.
        QCOMPARE(test::programState().settings.TxtColor2, std::string("clBlack"));
        // The mixed colour is offered among the custom colours from now on.
        bool kept = false;
        for (int i = 0; i < QColorDialog::customCount(); ++i) {
            // Every custom colour was white after initTestCase, so a match means the mixed colour
            // was added.
            kept = kept || QColorDialog::customColor(i) == QColor(0x12, 0x34, 0x56);
        }
        QVERIFY(kept);
    }

    // The window stands centred over the main window at its designed size.
    void theWindowIsCentredOverTheMainWindow() {
        test::ProgramFixture fixture;
        fixture.start();
        // Places the main window at a known spot before the preferences open.
        test::mainWindow()->move(60, 40);
        openPreferences(fixture, [&](gui::PreferencesWindow* w) {
            QCOMPARE(w->size(), QSize(547, 483));
            const QRect main = test::mainWindow()->frameGeometry();
            const QSize own = w->frameGeometry().size();
            // Centres frame on frame with integer halving: a main frame 801 wide at left 60 and an
            // own frame 549 wide give 60 + 400 - 274 = 186.
            QCOMPARE(w->pos(), QPoint(main.left() + main.width() / 2 - own.width() / 2,
                                      main.top() + main.height() / 2 - own.height() / 2));
            test::clickButton(w, "BDiscard");
        });
    }
};

// Runs every private slot in declaration order; each *_data slot feeds the test of the same name
// one row at a time.
QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
