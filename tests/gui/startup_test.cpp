// Start-up and shut-down: the two settings reads, the language and theme rules, the
// windows created at start-up, the exit confirmation and the settings written at exit.
#include "gui/app/programstate.h"
#include "gui/app/singleinstanceguard.h"
#include "gui/app/splashwindow.h"
#include "gui/dialogs/aboutwindow.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/exporterrornotice.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/scanwaitwindow.h"
#include "gui/dialogs/secondarywindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/styles/programstyle.h"
#include "gui/styles/thememanager.h"
#include "gui/widgets/switchbutton.h"
#include "support/gui/programfixture.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUuid>

#include <filesystem>
#include <functional>

using namespace tallyvane;

namespace {

// The exact file a first exit writes when no settings file existed, as the fixture's support code
// defines it.
const std::string kAllKeysFresh = test::kFreshSettingsFile;

// Used as the fixture's answer to a modal window: presses the button named BYes, which the exit
// confirmation offers.
void answerYes(QDialog* window) {
    test::clickButton(window, "BYes");
}

void answerNo(QDialog* window) {
    test::clickButton(window, "BNo");
}

// Asks the running program's style which theme it applies, so tests can check the
// SelectedWinVersion rule.
QString activeTheme() {
    return test::runningProgram().style()->theme->activeTheme();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

#ifdef Q_OS_WIN
constexpr const char* kExecutableSuffix = ".exe";
#else
constexpr const char* kExecutableSuffix = "";
#endif

// Starts the program (a copy in the test's folder) with the start-up timing log on.
void startProgram(QProcess& process, const QString& executable) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#ifndef Q_OS_WIN
    // The Windows program carries only the system's own platform.
    env.insert("QT_QPA_PLATFORM", "offscreen");
#else
    env.remove("QT_QPA_PLATFORM");
#endif
    // Turns on the start-up timing log on standard error, whose main window painted line
    // waitForMainWindow looks for.
    env.insert("TALLYVANE_STARTUP_TIMING", "1");
    // Leak detection is off so a sanitizer build's leak report cannot turn the second instance's
    // clean end into a non-zero exit code.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    // Removed so the copied program does not inherit the test runner's value.
    env.remove("TALLYVANE_REGISTRY");
    process.setProcessEnvironment(env);
    // The timing log goes to standard error, so that is the channel waitForReadyRead watches.
    process.setReadChannel(QProcess::StandardError);
    process.start(executable, {"--an", "argument"});
}

// Waits (up to a minute) until the program reports its first painted main window.
bool waitForMainWindow(QProcess& process, QByteArray& log) {
    QElapsedTimer clock;
    clock.start();
    // Reads in waits of 500 ms until the marker appears, a minute passes or the program ends; the
    // result comes from the log, so a timeout and an early end both give false.
    while (!log.contains("main window painted") && clock.elapsed() < 60000 &&
           process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(500);
        log += process.readAllStandardError();
    }
    return log.contains("main window painted");
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // No settings file: the splash keeps its design and the first theme, the main window
    // comes up in German, and the first exit writes all thirteen keys.
    void withoutASettingsFile() {
        test::ProgramFixture fixture;
        // start(false) leaves the main window hidden, so the splash can be checked before
        // showMainWindow.
        fixture.start(false);
        QVERIFY(test::runningProgram().splashWindow() != nullptr);
        QVERIFY(test::runningProgram().splashWindow()->isVisible());
        QCOMPARE(test::runningProgram().splashWindow()->versionNumber->text(),
                 QStringLiteral(TALLYVANE_VERSION));
        QCOMPARE(test::runningProgram().splashWindow()->versionCaption->text(),
                 QStringLiteral("Version"));
        QCOMPARE(activeTheme(), gui::kThemeWindows10);
        QCOMPARE(test::programState().settings.Language, std::string("GER"));
        QVERIFY(!test::mainWindow()->isVisible());
        QVERIFY(fixture.program().showMainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        QVERIFY2(test::runningProgram().splashWindow() == nullptr,
                 "the first showing destroys the splash");
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Modelle (3dm)"));
        // Nothing has been written yet: the settings file appears only at exit.
        QVERIFY(!std::filesystem::exists(fixture.settingsPath()));

        // Set before the click, so the exit confirmation, opened modally, is answered Yes; the
        // fixture records its object name in modalWindows.
        fixture.answer = answerYes;
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        QCOMPARE(fixture.modalWindows, QStringList{"TConfirmit"});
        QVERIFY(!test::mainWindow()->isVisible());
        QCOMPARE(test::readFile(fixture.settingsPath()), kAllKeysFresh);
        QVERIFY(fixture.errors.isEmpty());
    }

    // A file without "Language": the splash reads English, the main window German.
    void withoutTheLanguageKey() {
        test::ProgramSetup setup;
        // CRLF line ends, as in the files the program writes; only UseHints is present.
        setup.settings = "[User]\r\nUseHints=1\r\n";
        test::ProgramFixture fixture(setup);
        fixture.start(false);
        QCOMPARE(test::runningProgram().splashWindow()->noteLabel->text(), QString());
        QCOMPARE(test::programState().settings.Language, std::string("GER"));
        test::mainWindow()->show();
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(2),
                 QStringLiteral("Dokumentation (pdf)"));
    }

    void unknownLanguagesBecomeEnglish_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("written");
        // Codes other than ENG, GER and FRA, lowercase ones and the empty one show English and are
        // written back as ENG; blanks around FRA are trimmed.
        QTest::newRow("eng") << "eng"
                             << "Models (3dm)"
                             << "ENG";
        QTest::newRow("SPA") << "SPA"
                             << "Models (3dm)"
                             << "ENG";
        QTest::newRow("NED") << "NED"
                             << "Models (3dm)"
                             << "ENG";
        QTest::newRow("empty") << ""
                               << "Models (3dm)"
                               << "ENG";
        QTest::newRow("FRA with blanks") << "  FRA  "
                                         << "Modèles (3dm)"
                                         << "FRA";
        QTest::newRow("GER") << "GER"
                             << "Modelle (3dm)"
                             << "GER";
    }
    void unknownLanguagesBecomeEnglish() {
        QFETCH(QString, stored);
        QFETCH(QString, tab);
        QFETCH(QString, written);
        test::ProgramSetup setup;
        // CloseConfirmOn=0 lets the close button end the program at once with no answer needed, so
        // the file is written before the check.
        setup.settings = "[User]\r\nLanguage=" + stored.toStdString() + "\r\nCloseConfirmOn=0\r\n";
        test::ProgramFixture fixture(setup);
        fixture.start();
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), tab);
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        QVERIFY(contains(test::readFile(fixture.settingsPath()),
                         "Language=" + written.toStdString() + "\r\n"));
    }

    void theThemeFollowsSelectedWinVersion_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("written");
        // Only the value 1, also as hexadecimal $1, selects Windows 11; 2, −1 and letters fall
        // back to Windows 10 and are written back as 0.
        QTest::newRow("0") << "0" << gui::kThemeWindows10 << 0;
        QTest::newRow("1") << "1" << gui::kThemeWindows11 << 1;
        QTest::newRow("2") << "2" << gui::kThemeWindows10 << 0;
        QTest::newRow("-1") << "-1" << gui::kThemeWindows10 << 0;
        QTest::newRow("hex 1") << "$1" << gui::kThemeWindows11 << 1;
        QTest::newRow("letters") << "abc" << gui::kThemeWindows10 << 0;
    }
    void theThemeFollowsSelectedWinVersion() {
        QFETCH(QString, stored);
        QFETCH(QString, theme);
        QFETCH(int, written);
        test::ProgramSetup setup;
        setup.settings =
            "[User]\r\nSelectedWinVersion=" + stored.toStdString() + "\r\nCloseConfirmOn=0\r\n";
        test::ProgramFixture fixture(setup);
        fixture.start();
        QCOMPARE(activeTheme(), theme);
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        QVERIFY(contains(test::readFile(fixture.settingsPath()),
                         "SelectedWinVersion=" + std::to_string(written) + "\r\n"));
    }

    // Exactly 1 asks first; No leaves the program running and the file untouched.
    void theExitConfirmation_data() {
        QTest::addColumn<int>("closeConfirmOn");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ends");
        QTest::newRow("1, yes") << 1 << "yes" << true << true;
        QTest::newRow("1, no") << 1 << "no" << true << false;
        QTest::newRow("1, window closed without an answer") << 1 << "" << true << false;
        QTest::newRow("0") << 0 << "" << false << true;
        QTest::newRow("2") << 2 << "" << false << true;
    }
    void theExitConfirmation() {
        QFETCH(int, closeConfirmOn);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, ends);
        test::ProgramSetup setup;
        // The leading comment line and ShowInfo=0 must survive an exit that writes the file; when
        // the program keeps running, the file must stay byte for byte as before.
        const std::string before =
            "; kept\r\n[User]\r\nCloseConfirmOn=" + std::to_string(closeConfirmOn) +
            "\r\nShowInfo=0\r\n";
        setup.settings = before;
        test::ProgramFixture fixture(setup);
        fixture.start();
        if (answer == "yes") {
            fixture.answer = answerYes;
        } else if (answer == "no") {
            fixture.answer = answerNo;
        }
        // An earlier answer never carries over.
        test::mainWindow()->exitConfirmation()->setResult(QDialog::Accepted);
        // In the row without an answer, a result left Accepted from before would end the program
        // where ends is false.
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        // asked means exactly one modal window, the confirmation; 0 and 2 both skip it, so only
        // the value 1 asks.
        QCOMPARE(fixture.modalWindows.size(), asked ? 1 : 0);
        QCOMPARE(!test::mainWindow()->isVisible(), ends);
        const std::string after = test::readFile(fixture.settingsPath());
        if (ends) {
            QVERIFY(contains(after, "; kept\r\n[User]\r\nCloseConfirmOn="));
            QVERIFY2(contains(after, "ShowInfo=0\r\n"), "ShowInfo is never written");
            // Keys missing from the file are added at exit, SelectedWinVersion with its default 0.
            QVERIFY(contains(after, "SelectedWinVersion=0\r\n"));
        } else {
            QCOMPARE(after, before);
        }
    }

    void colourNamesAreWrittenInHexadecimal() {
        test::ProgramSetup setup;
        // Colour names and one hex value; RowColor1 keeps the name clRed in memory until the exit.
        setup.settings = "[User]\r\nCloseConfirmOn=0\r\nRowColor1=clRed\r\nRowColor2=clWhite\r\n"
                         "TxtColor1=$00123456\r\nTxtColor2=clBlack\r\n";
        test::ProgramFixture fixture(setup);
        fixture.start();
        QCOMPARE(test::programState().settings.RowColor1, std::string("clRed"));
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        const std::string after = test::readFile(fixture.settingsPath());
        // Named colours are written as hex: red lands in the lowest byte as $000000FF, white is
        // $00FFFFFF, black $00000000, and a value already in hex is written unchanged.
        QVERIFY(contains(after, "RowColor1=$000000FF\r\n"));
        QVERIFY(contains(after, "RowColor2=$00FFFFFF\r\n"));
        QVERIFY(contains(after, "TxtColor1=$00123456\r\n"));
        QVERIFY(contains(after, "TxtColor2=$00000000\r\n"));
    }

    // A settings file that cannot be written at exit: the error box, and the program goes
    // on; the next press tries again.
    void aSettingsFileThatCannotBeWrittenKeepsTheProgramRunning() {
        test::ProgramSetup setup;
        test::ProgramFixture fixture(setup);
        fixture.start();
        // A folder where the file should be: no user, root included, can write it. Made
        // after start-up, which chose the program's folder for the settings file.
        std::filesystem::create_directory(fixture.settingsPath());
        fixture.answer = answerYes;
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        const QString path = QString::fromStdString(fixture.settingsPath().string());
        // Exactly one error, naming the path, and the main window stays open.
        QCOMPARE(fixture.errors, QStringList{"Unable to write to " + path});
        QVERIFY(test::mainWindow()->isVisible());
        // With the folder gone, the second press, still answered Yes, writes the file and ends the
        // program; errors stay at one while modalWindows counts both confirmations.
        std::filesystem::remove(fixture.settingsPath());
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        QVERIFY(!test::mainWindow()->isVisible());
        QCOMPARE(fixture.errors.size(), 1);
        QCOMPARE(fixture.modalWindows.size(), 2);
    }

    // A program folder the program cannot write (an installed package): the settings are
    // read from and written to the user's configuration folder, which is made at exit.
    void anUnwritableProgramFolderKeepsTheSettingsInTheUserFolder() {
        test::ProgramSetup setup;
        {
            // The inner block ends the first run, destroying its fixture, before the second run
            // starts from the same setup.
            test::ProgramFixture fixture(setup);
            // A folder where the file would go: no user, root included, can write it.
            std::filesystem::create_directory(fixture.settingsPath());
            // The folder is made before start, so start-up finds the program folder unwritable and
            // picks the user's configuration folder.
            fixture.start();
            QCOMPARE(test::programState().settingsPath, fixture.userSettingsPath());
            QCOMPARE(test::programState().settings.Language, std::string("GER"));
            fixture.answer = answerYes;
            QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
            QVERIFY(fixture.errors.isEmpty());
            QVERIFY(!test::mainWindow()->isVisible());
            // With nothing to read, the user file gets the same full set of fresh keys as a first
            // exit.
            QCOMPARE(test::readFile(fixture.userSettingsPath()), kAllKeysFresh);
        }
        // The file there is read by the splash window and by the main window.
        test::ProgramFixture fixture(setup);
        // The place beside the program is blocked again, so the user file is the one read.
        std::filesystem::create_directory(fixture.settingsPath());
        test::writeFile(fixture.userSettingsPath(),
                        "[User]\r\nLanguage=ENG\r\nSelectedWinVersion=1\r\nUseHints=0\r\n");
        fixture.start(false);
        // Checked while only the splash is shown: the Windows 11 theme shows the splash already
        // read the user file.
        QCOMPARE(activeTheme(), gui::kThemeWindows11);
        QCOMPARE(test::programState().settings.UseHints, 0);
        QVERIFY(fixture.program().showMainWindow());
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Models (3dm)"));
    }

    // A settings file beside the program that the program may not write (a write-protected
    // file or folder): its values are used all the same, and the exit writes them, with
    // the changes, to the user's configuration folder, where the next start reads them.
    void aWriteProtectedSettingsFileIsReadAndItsValuesKept() {
        test::ProgramSetup setup;
        const std::string protectedFile =
            "[User]\r\nLanguage=FRA\r\nCloseConfirmOn=0\r\nSelectedWinVersion=1\r\nShowInfo=0\r\n";
        setup.settings = protectedFile;
        // The file beside the program is made write-protected, yet its values, CloseConfirmOn=0
        // among them, still apply.
        setup.settingsWritable = false;
        {
            test::ProgramFixture fixture(setup);
            fixture.start();
            QCOMPARE(test::programState().settingsPath, fixture.userSettingsPath());
            QCOMPARE(test::programState().settings.Language, std::string("FRA"));
            QCOMPARE(test::programState().settings.CloseConfirmOn, 0);
            QCOMPARE(activeTheme(), gui::kThemeWindows11);
            QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Modèles (3dm)"));
            QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
            QVERIFY(fixture.modalWindows.isEmpty()); // no exit confirmation
            QVERIFY(fixture.errors.isEmpty());
            QVERIFY(!test::mainWindow()->isVisible());
            // The protected file is left byte for byte as it was, and the user file carries its
            // values with Language and CloseConfirmOn in the same order.
            QCOMPARE(test::readFile(fixture.settingsPath()), protectedFile);
            const std::string written = test::readFile(fixture.userSettingsPath());
            QVERIFY(contains(written, "Language=FRA\r\nCloseConfirmOn=0\r\n"));
            QVERIFY(contains(written, "ShowInfo=0\r\n"));
        }
    }

    // None of the other windows is made at start-up; each is made, hidden, as a child of
    // the main window when first asked for, and asked for again it is the same window.
    void theWindowsAreCreatedHiddenWhenFirstAskedFor() {
        test::ProgramFixture fixture;
        fixture.start(false);
        // Lists the object names of the main window's SecondaryWindow children in child order,
        // with visible after any shown one, so one comparison checks which exist, their order and
        // that none is shown.
        const auto made = [] {
            QStringList names;
            for (QObject* child : test::mainWindow()->children()) {
                if (auto* window = qobject_cast<gui::SecondaryWindow*>(child)) {
                    names << window->objectName();
                    if (window->isVisible()) {
                        names << QStringLiteral("visible");
                    }
                }
            }
            return names;
        };
        QCOMPARE(made(), QStringList());
        gui::MainWindow* main = test::mainWindow();
        // Each accessor is called twice: the first call makes the window, the second must return
        // the same pointer.
        const std::function<QWidget*()> askFor[] = {
            [main] { return main->exitConfirmation(); },
            [main] { return main->aboutWindow(); },
            [main] { return main->openWaitWindow(); },
            [main] { return main->exportErrorNotice(); },
            [main] { return main->textureInfoWindow(); },
            [main] { return main->modelInfoWindow(); },
            [main] { return main->rescanPrompt(); },
            [main] { return main->preferencesWindow(); },
            [main] { return main->scanWaitWindow(); },
        };
        for (const auto& ask : askFor) {
            QWidget* window = ask();
            QVERIFY(window != nullptr);
            QCOMPARE(ask(), window);
        }
        // The names follow the order of asking, since new children are appended to the main
        // window's child list; no visible entry appears.
        QCOMPARE(made(), (QStringList{"TConfirmit", "TAbout", "TForm7", "TForm6", "TForm5T",
                                      "TForm5M", "TForm4", "TForm3", "TForm2"}));
        QVERIFY(test::runningProgram().style() != nullptr);
    }

    void theFirstShowingActivatesTheModelsTabAndSetsThePreferencesLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("item");
        QTest::newRow("ENG") << "ENG" << 0;
        QTest::newRow("GER") << "GER" << 1;
        QTest::newRow("FRA") << "FRA" << 2;
        QTest::newRow("other") << "xyz" << 0;
    }
    void theFirstShowingActivatesTheModelsTabAndSetsThePreferencesLanguage() {
        QFETCH(QString, language);
        QFETCH(int, item);
        test::ProgramSetup setup;
        setup.settings = "[User]\r\nLanguage=" + language.toStdString() + "\r\n";
        test::ProgramFixture fixture(setup);
        fixture.start(false);
        // Index 3 is selected before the first showing so that the switch to the Models tab, index
        // 0, can be seen.
        test::mainWindow()->tabWidget()->setCurrentIndex(3);
        test::mainWindow()->show();
        QCOMPARE(test::mainWindow()->tabWidget()->currentIndex(), 0);
        // The preferences' language list has ENG, GER and FRA at 0, 1 and 2; any other code
        // selects 0.
        QCOMPARE(test::mainWindow()->preferencesWindow()->languageSelector()->currentIndex(), item);
        // Later showings change nothing.
        test::mainWindow()->tabWidget()->setCurrentIndex(2);
        test::mainWindow()->hide();
        test::mainWindow()->show();
        QCOMPARE(test::mainWindow()->tabWidget()->currentIndex(), 2);
    }

    // One instance per executable file name: a second start of the same program shows no
    // window, writes no settings and ends by itself.
    void aSecondInstanceEndsWithoutAWindow() {
        // A temporary folder holds the program copy, its registry file and any settings file the
        // copy might write.
        test::TempDir dir;
        // A file name of its own, so no other running copy counts as the first instance.
        const QString executable = QString::fromStdString(
            (dir / ("tallyvane-" + QUuid::createUuid().toString(QUuid::Id128).toStdString() +
                    kExecutableSuffix))
                .string());
        // TALLYVANE_GUI is the built program's path; owner read, write and execute let the copy
        // run.
        QVERIFY(QFile::copy(QStringLiteral(TALLYVANE_GUI), executable));
        QVERIFY(QFile::setPermissions(executable,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        test::writeFile(dir / "registry.reg", test::registryText({}));

        QProcess first;
        startProgram(first, executable);
        QByteArray firstLog;
        // The log is the failure message, so a first instance that never paints shows what it
        // printed.
        QVERIFY2(waitForMainWindow(first, firstLog), firstLog.constData());

        QProcess second;
        startProgram(second, executable);
        // The second copy, under the same file name, must end by itself within a minute with exit
        // code 0.
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!second.readAllStandardError().contains("main window painted"));
        QVERIFY(first.state() == QProcess::Running);
        // The second instance wrote no settings, and the first has not exited yet.
        QVERIFY(!std::filesystem::exists(dir / "settings.ini"));

        first.kill();
        first.waitForFinished(60000);
        // The killed instance could not take its name down.
        QLocalServer::removeServer(
            gui::SingleInstanceGuard::keyForExecutable(QFileInfo(executable).fileName()));
    }

    void theSettingsButtonShowsThePreferencesAndReappliesTextsAndHints() {
        test::ProgramFixture fixture;
        fixture.start();
        // The static_cast holds because the only modal window this test opens is TForm3, as the
        // check below confirms.
        fixture.answer = [](QDialog* window) {
            auto* preferences = static_cast<gui::PreferencesWindow*>(window);
            // Index 2 is French, as in the first-showing rows; the hints switch is turned off
            // before BAccept applies both.
            preferences->languageSelector()->setCurrentIndex(2);
            preferences->hintsSwitch()->setChecked(false);
            test::clickButton(window, "BAccept");
        };
        QTest::mouseClick(test::mainWindow()->settingsButton(), Qt::LeftButton);
        QCOMPARE(fixture.modalWindows, QStringList{"TForm3"});
        QCOMPARE(test::mainWindow()->tabWidget()->tabText(0), QStringLiteral("Modèles (3dm)"));
        // After accepting, the close button's ShowHint property follows the hints switch.
        QVERIFY(!test::mainWindow()->closeButton()->property("ShowHint").toBool());
    }
};

// The standard QTEST_MAIN builds the application here; unlike the screen-fit test, no drawing
// scale is chosen before it.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
