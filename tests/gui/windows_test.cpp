// The about and exit confirmation windows, the error guard, the fixed pause, modal
// windows and the single-instance guard.
#include "gui/app/errorguard.h"
#include "gui/app/modal.h"
#include "gui/app/pause.h"
#include "gui/app/programstate.h"
#include "gui/app/singleinstanceguard.h"
#include "gui/dialogs/aboutwindow.h"
#include "gui/dialogs/exitconfirmation.h"
#include "gui/dialogs/exporterrornotice.h"
#include "gui/dialogs/modelinfowindow.h"
#include "gui/dialogs/preferenceswindow.h"
#include "gui/dialogs/rescanprompt.h"
#include "gui/dialogs/secondarywindow.h"
#include "gui/dialogs/textureinfowindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/switchbutton.h"
#include "support/gui/programfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

using namespace tallyvane;

namespace {

// Puts the section header in front of the given lines, so callers pass complete "Key=value\r\n"
// lines; for example "Language=GER\r\n" becomes "[User]\r\nLanguage=GER\r\n".
std::string settingsWith(const std::string& lines) {
    return "[User]\r\n" + lines;
}

// Where a window centred over the main window must stand.
QPoint centredOverMain(const QWidget* window) {
    // Both rectangles include the window frames, and the halves are integer divisions that round
    // down. For example, a main window at left 40 with width 800 and a window 300 wide give 40 +
    // 400 - 150 = 290.
    const QRect main = test::mainWindow()->frameGeometry();
    const QSize own = window->frameGeometry().size();
    return {main.left() + main.width() / 2 - own.width() / 2,
            main.top() + main.height() / 2 - own.height() / 2};
}

// The WCAG contrast ratio of two colours (1 to 21).
double contrast(QColor a, QColor b) {
    // Relative luminance: each sRGB channel is linearised and then weighted by how bright it looks
    // to the eye.
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both sides keeps the ratio finite for black. White against black gives (1
    // + 0.05) / (0 + 0.05) = 21, and any colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Opens the drop-down list, highlights the row as the mouse does and paints the list: the
// largest contrast between the row's background (its most frequent colour) and any pixel
// of its text (right of its picture, if it has one).
double highlightedRowContrast(QComboBox* selector, int row) {
    // The list must be open and laid out before its row has a visual rectangle that can be
    // grabbed.
    selector->showPopup();
    QAbstractItemView* list = selector->view();
    const QModelIndex index = selector->model()->index(row, selector->modelColumn());
    // Making the row current gives it the highlighted look that the mouse would give it.
    list->setCurrentIndex(index);
    // Lets the list repaint with the highlight before the grab; otherwise the shot could still
    // show the unhighlighted row.
    QCoreApplication::processEvents();
    const QRect rect = list->visualRect(index);
    // The grab is in device pixels, so its size is the row's logical size times the device pixel
    // ratio.
    const QImage shot = list->viewport()->grab(rect).toImage();
    selector->hidePopup();
    QHash<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // Counts every pixel colour in the row, so the most common colour can be taken as the
            // background.
            ++counts[shot.pixel(x, y)];
        }
    }
    QRgb background = 0;
    int most = 0;
    // Because the comparison is strict, a tie between two colours goes to whichever one the hash
    // walks first, and that order is not defined. An empty shot leaves the background at 0.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const qreal ratio = shot.devicePixelRatio();
    // The icon width and 6 more pixels are logical units, so they are scaled into device pixels.
    // For example, a 16-pixel icon at ratio 2 starts the text at (16 + 6) * 2 = 44.
    const int textFrom = selector->itemIcon(row).isNull()
                             ? 0
                             : static_cast<int>((selector->iconSize().width() + 6) * ratio);
    // Starts at 1, the contrast of a colour with itself, so a row with no text, or an empty shot,
    // yields 1.
    double best = 1;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = textFrom; x < shot.width(); ++x) {
            best = std::max(best, contrast(QColor(background), QColor(shot.pixel(x, y))));
        }
    }
    return best;
}

} // namespace

// QTEST_MAIN runs each private slot as a test. A slot ending in _data supplies the rows that its
// namesake reads with QFETCH.
class WindowsTest : public QObject {
    Q_OBJECT

private slots:
    void theAboutWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("versions");
        QTest::addColumn<QString>("closeHint");
        QTest::newRow("ENG") << "ENG"
                             << "About..."
                             << "This program supports KVZ versions 11 up to 17"
                             << "Close";
        QTest::newRow("GER") << "GER"
                             << "Über..."
                             << "Dieses Programm unterstützt die KVZ-Versionen 11 bis 17"
                             << "Schließen";
        QTest::newRow("FRA") << "FRA"
                             << "Sur..."
                             << "Ce programme prend en charge les versions KVZ 11 à 17"
                             << "Fermer";
    }
    void theAboutWindow() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, versions);
        QFETCH(QString, closeHint);
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        gui::AboutWindow* about = test::mainWindow()->aboutWindow();
        QPoint shownAt;
        // The answerer runs while the modal window is shown. It records where the window opened
        // and then closes it with its "BClose" button, so the click below returns.
        fixture.answer = [&](QDialog* window) {
            shownAt = window->pos();
            test::clickButton(window, "BClose");
        };
        // Puts the main window at a known place, so the centring check is made against that
        // position.
        test::mainWindow()->move(40, 30);
        QTest::mouseClick(test::mainWindow()->aboutButton(), Qt::LeftButton);
        QCOMPARE(fixture.modalWindows, QStringList{"TAbout"});
        QVERIFY(!about->isVisible());
        // Closing through "BClose" leaves the dialog accepted.
        QCOMPARE(about->result(), int(QDialog::Accepted));
        QCOMPARE(shownAt, centredOverMain(about));
        QCOMPARE(about->windowTitle(), caption);
        QCOMPARE(about->supportedVersionsLabel()->text(), versions);
        QCOMPARE(about->closeButton()->toolTip(), closeHint);
        QCOMPARE(about->versionNumber()->text(), QStringLiteral(TALLYVANE_VERSION));
        QVERIFY(!about->signatureLabel()->text().isEmpty());
        QCOMPARE(about->noteLabel()->text(), QString());
        QCOMPARE(about->size(), QSize(894, 528));

        // Moved, it opens over the main window's new place.
        test::mainWindow()->move(200, 120);
        QTest::mouseClick(test::mainWindow()->aboutButton(), Qt::LeftButton);
        // The answerer is still in place, so this second opening overwrites shownAt.
        QCOMPARE(shownAt, centredOverMain(about));
    }

    // The about window's close button tests for exactly 1, the main window for non-zero.
    // The other windows are made when first used, as children of the main window, with
    // the texts of the current language; opened again, the same window shows.
    void theOtherWindowsAreMadeWhenFirstUsedAndOnce() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=GER\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        gui::MainWindow* main = test::mainWindow();
        // No secondary window exists after start-up; they appear only when first asked for.
        QVERIFY(main->findChildren<gui::SecondaryWindow*>().isEmpty());
        fixture.answer = [](QDialog* window) { test::clickButton(window, "BClose"); };
        QTest::mouseClick(main->aboutButton(), Qt::LeftButton);
        QTest::mouseClick(main->aboutButton(), Qt::LeftButton);
        QCOMPARE(fixture.modalWindows, (QStringList{"TAbout", "TAbout"}));
        const auto made = main->findChildren<gui::SecondaryWindow*>();
        // Two openings of the about window produce one child, and that child is the window the
        // getter returns.
        QCOMPARE(made.size(), qsizetype{1});
        QCOMPARE(made.front(), static_cast<gui::SecondaryWindow*>(main->aboutWindow()));
        QCOMPARE(made.front()->parentWidget(), static_cast<QWidget*>(main));
        // Made without being shown, a window has its texts already.
        QCOMPARE(main->rescanPrompt()->windowTitle(),
                 QStringLiteral("Erneuter Scan erforderlich..."));
        // Asking for the prompt was enough to make it, so the count rises to 2 without the prompt
        // being shown.
        QCOMPARE(main->findChildren<gui::SecondaryWindow*>().size(), qsizetype{2});
        QVERIFY(fixture.errors.isEmpty());
    }

    void theAboutCloseHint_data() {
        QTest::addColumn<int>("useHints");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("2") << 2 << false;
    }
    // Only UseHints equal to 1 turns on the about window's close hint, while any non-zero value
    // turns on the main window's close hint, as the rows 0, 1 and 2 check.
    void theAboutCloseHint() {
        QFETCH(int, useHints);
        QFETCH(bool, shown);
        test::ProgramSetup setup;
        setup.settings = settingsWith("UseHints=" + std::to_string(useHints) + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        QTest::mouseClick(test::mainWindow()->aboutButton(), Qt::LeftButton);
        QCOMPARE(gui::showsHint(test::mainWindow()->aboutWindow()->closeButton()), shown);
        QCOMPARE(gui::showsHint(test::mainWindow()->closeButton()), useHints != 0);
    }

    void theBannerOpensTheWebsite() {
        test::ProgramFixture fixture;
        fixture.start();
        gui::AboutWindow* about = test::mainWindow()->aboutWindow();
        // The banner is clicked while the about window is shown modally; the fixture collects the
        // links the program opens.
        fixture.answer = [&](QDialog*) {
            QTest::mouseClick(about->websiteBanner(), Qt::LeftButton);
        };
        QTest::mouseClick(test::mainWindow()->aboutButton(), Qt::LeftButton);
        QCOMPARE(fixture.opened.size(), std::size_t{1});
        // Exactly one link is opened, and it is the text of the website label, which itself stays
        // hidden.
        QCOMPARE(fixture.opened[0].toString(), about->websiteLabel()->text());
        QVERIFY(about->websiteLabel()->isHidden());
    }

    void theConfirmationWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        QTest::newRow("ENG") << "ENG"
                             << "Would you like to exit the program ?";
        QTest::newRow("GER") << "GER"
                             << "Möchten Sie das Programm beenden ?";
        QTest::newRow("FRA") << "FRA"
                             << "Souhaitez-vous quitter le programme ?";
    }
    void theConfirmationWindow() {
        QFETCH(QString, language);
        QFETCH(QString, question);
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=" + language.toStdString() + "\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        gui::ExitConfirmation* confirm = test::mainWindow()->exitConfirmation();
        QPoint shownAt;
        // The texts and hints are checked inside the answerer, while the window is shown. "BNo"
        // then answers the question, so the program keeps running.
        fixture.answer = [&](QDialog* window) {
            shownAt = window->pos();
            QCOMPARE(confirm->questionLabel()->text(), question);
            QVERIFY(!gui::showsHint(confirm->yesButton()));
            QVERIFY(!gui::showsHint(confirm->noButton()));
            test::clickButton(window, "BNo");
        };
        test::mainWindow()->move(300, 10);
        QTest::mouseClick(test::mainWindow()->closeButton(), Qt::LeftButton);
        QCOMPARE(fixture.modalWindows, QStringList{"TConfirmit"});
        QCOMPARE(shownAt, centredOverMain(confirm));
        // The exit confirmation has an empty caption.
        QCOMPARE(confirm->windowTitle(), QString());
        QCOMPARE(confirm->size(), QSize(356, 144));
        // Answering "BNo" leaves a result other than Accepted, and the main window stays visible.
        QVERIFY(confirm->result() != QDialog::Accepted);
        QVERIFY(test::mainWindow()->isVisible());
    }

    void theConfirmationButtonsSetTheFlag() {
        test::ProgramFixture fixture;
        fixture.start();
        gui::ExitConfirmation* confirm = test::mainWindow()->exitConfirmation();
        // Shown without a modal loop, the buttons are checked on their own: each one hides the
        // window and sets its result.
        confirm->show();
        QTest::mouseClick(confirm->yesButton(), Qt::LeftButton);
        QCOMPARE(confirm->result(), int(QDialog::Accepted));
        QVERIFY(!confirm->isVisible());
        confirm->show();
        QTest::mouseClick(confirm->noButton(), Qt::LeftButton);
        // The "no" button must change the result left at Accepted by the "yes" click before.
        QVERIFY(confirm->result() != QDialog::Accepted);
        QVERIFY(!confirm->isVisible());
    }

    // On every window but the main window a close request from the window system means
    // what Escape means there: the window closes without accepting; the preferences
    // discard their changes.
    void aCloseRequestOnAnotherWindowActsAsEscape() {
        test::ProgramFixture fixture;
        fixture.start();
        gui::MainWindow* main = test::mainWindow();
        const QList<QDialog*> windows = {main->aboutWindow(),      main->preferencesWindow(),
                                         main->exitConfirmation(), main->rescanPrompt(),
                                         main->modelInfoWindow(),  main->textureInfoWindow(),
                                         main->exportErrorNotice()};
        for (QDialog* window : windows) {
            QList<int> results;
            // Each window is opened twice: once closed by Escape and once by a close request from
            // the window system. Both openings must return Rejected.
            for (const bool byEscape : {true, false}) {
                fixture.answer = [&](QDialog* shown) {
                    QVERIFY(shown->isVisible());
                    if (byEscape) {
                        QTest::keyClick(shown, Qt::Key_Escape);
                    } else {
                        // Goes through the platform window, as a click on the title bar's close
                        // button would, instead of QWidget::close.
                        shown->windowHandle()->close();
                    }
                    QVERIFY2(!shown->isVisible(), qPrintable(shown->objectName()));
                };
                results << gui::showModal(window);
            }
            QCOMPARE(results, (QList<int>{QDialog::Rejected, QDialog::Rejected}));
        }
        gui::PreferencesWindow* preferences = main->preferencesWindow();
        // Records the setting before the switch is flipped; closing by the window system must
        // leave it unchanged.
        const int hints = test::programState().settings.UseHints;
        fixture.answer = [&](QDialog* shown) {
            preferences->hintsSwitch()->click();
            shown->windowHandle()->close();
        };
        gui::showModal(preferences);
        QCOMPARE(test::programState().settings.UseHints, hints);
        QVERIFY(fixture.errors.isEmpty());
    }

    void theErrorGuardShowsTheMessageAndCarriesOn() {
        QStringList shown;
        // The sink takes each message instead of a real box, so the test needs no answer.
        gui::testing::setErrorBoxSink([&](const QString& m) { shown << m; });
        bool after = false;
        gui::guarded([] { throw std::runtime_error("Unable to write to /x/settings.ini"); });
        // A thrown value that is not a std::exception still yields a non-empty message.
        gui::guarded([] { throw 42; });
        gui::guarded([&] { after = true; });
        // Clears the sink, so later tests get the real box.
        gui::testing::setErrorBoxSink({});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0], QStringLiteral("Unable to write to /x/settings.ini"));
        QVERIFY(!shown[1].isEmpty());
        // Each guarded call returns normally, so the third call runs after the two failures.
        QVERIFY(after);
    }

    void theErrorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Unable to write to /a b/settings.ini"
                               << "Unable to write to /a b/settings.ini.";
        QTest::newRow("ends with a full stop") << "Done."
                                               << "Done.";
        QTest::newRow("empty") << ""
                               << ".";
    }
    // A full stop is added unless the message already ends with one, so an empty message becomes
    // ".".
    void theErrorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(gui::errorBoxText(message), text);
    }

    // The real box: stop icon, the program's name as caption, the message with a full stop.
    void theErrorBoxItself() {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // showErrorBox blocks in the box's own event loop, and a zero timer fires inside that
        // loop. The lambda reads the box and accepts it, so the call returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        gui::showErrorBox(QStringLiteral("Boom"));
        QCOMPARE(caption, QStringLiteral("Tallyvane"));
        QCOMPARE(text, QStringLiteral("Boom."));
        QCOMPARE(icon, QMessageBox::Critical);
    }

    // A pause keeps handling window messages, so windows stay painted.
    void aFixedPauseHandlesPendingMessages() {
        // Set before the pauses and put back to 1 at the end, so the later tests get normal
        // pauses.
        gui::testing::setPauseScale(0.001);
        bool handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        // The zero-delay timer can only fire if the pause handles events; otherwise handled stays
        // false.
        gui::fixedPause(2000);
        QVERIFY(handled);
        // Reset, so the second check proves that startupPause handles events on its own.
        handled = false;
        QTimer::singleShot(0, [&] { handled = true; });
        gui::startupPause();
        QVERIFY(handled);
        gui::testing::setPauseScale(1);
    }

    void aModalWindowLeftOpenByTheAnswererIsRejected() {
        QDialog dialog;
        bool sawItShown = false;
        // This answerer leaves the dialog open. showModal must still end, hide the dialog and
        // report Rejected.
        gui::testing::setModalAnswerer([&](QDialog* d) { sawItShown = d->isVisible(); });
        const int result = gui::showModal(&dialog);
        // Clears the answerer so it does not reach later tests.
        gui::testing::setModalAnswerer({});
        QVERIFY(sawItShown);
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void theGuardLetsOneInstanceRunPerName() {
        // The process id in the name keeps parallel test runs from sharing a key.
        const QString key = gui::SingleInstanceGuard::keyFor(
            QStringLiteral("tallyvane-test-%1").arg(QCoreApplication::applicationPid()),
            QStringLiteral("tester"));
        gui::SingleInstanceGuard first;
        // The first claim of a key succeeds and makes this guard the first instance.
        QVERIFY(first.claim(key, {"tallyvane"}));
        QVERIFY(!first.isSecondInstance());
        // Set up before the second claim, so the activation signal cannot be missed.
        QSignalSpy requests(&first, &gui::SingleInstanceGuard::activationRequested);
        // The second instance runs beside this event loop, as another process would: it
        // waits for the first to take the message.
        gui::SingleInstanceGuard second;
        // -1 means the thread has not finished claiming. The value is atomic because the thread
        // writes it while the main thread polls it.
        std::atomic<int> claimed = -1;
        std::thread secondStart([&] {
            claimed = second.claim(key, {"tallyvane", "--some", "argument"}) ? 1 : 0;
        });
        // QTRY_VERIFY keeps the event loop running, so the first guard can take the second guard's
        // message while the thread waits in claim.
        QTRY_VERIFY(claimed != -1);
        secondStart.join();
        // The second claim fails and marks that guard as the second instance.
        QCOMPARE(claimed.load(), 0);
        QVERIFY(second.isSecondInstance());
        QTRY_COMPARE(requests.count(), 1);
        // The signal carries the second instance's arguments, in order.
        QCOMPARE(requests.at(0).at(0).toStringList(),
                 (QStringList{"tallyvane", "--some", "argument"}));
    }

    void guardNamesDependOnTheFileNameAndTheUser() {
        using gui::SingleInstanceGuard;
        // The same file name and user always give the same key, changing either one changes it,
        // and the key has no slash.
        const QString a = SingleInstanceGuard::keyFor("tallyvane", "anna");
        QCOMPARE(SingleInstanceGuard::keyFor("tallyvane", "anna"), a);
        QVERIFY(SingleInstanceGuard::keyFor("tallyvane2", "anna") != a);
        QVERIFY(SingleInstanceGuard::keyFor("tallyvane", "bert") != a);
        QVERIFY(!a.contains(QLatin1Char('/')));
    }

    // A request from a second instance restores the main window and brings it forward.
    void aSecondStartBringsTheMainWindowBack() {
        test::ProgramFixture fixture;
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        // Minimizes first, so the request from the second guard has something to undo.
        test::mainWindow()->showMinimized();
        QTRY_VERIFY(test::mainWindow()->isMinimized());
        gui::SingleInstanceGuard second;
        // A claim on the running program's key fails and sends the request that the main window
        // reacts to.
        QVERIFY(!second.claim(fixture.instanceKey(), {"tallyvane"}));
        QTRY_VERIFY(!test::mainWindow()->isMinimized());
        QVERIFY(test::mainWindow()->isVisible());
    }

    // In both themes an open drop-down list shows its highlighted entry readably: the
    // version and category selectors, the language and theme selectors of the program
    // settings and the save dialog's file types.
    void openListsShowTheHighlightedEntryReadably_data() {
        QTest::addColumn<int>("theme");
        // Each row's number is written as SelectedWinVersion, which picks the theme.
        QTest::newRow("Windows 10") << 0;
        QTest::newRow("Windows 11") << 1;
    }
    void openListsShowTheHighlightedEntryReadably() {
        QFETCH(int, theme);
        test::ProgramSetup setup;
        setup.settings =
            settingsWith("Language=ENG\r\nSelectedWinVersion=" + std::to_string(theme) + "\r\n");
        // Two versions, so the version selector has a row 1 to highlight.
        setup.versions = {{15, "/opt/kvz15"}, {17, "/opt/kvz17"}};
        test::ProgramFixture fixture(setup);
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        auto* preferences = test::mainWindow()->preferencesWindow();
        // Shown, so the preferences selectors are laid out and can be painted.
        preferences->show();
        QFileDialog save(test::mainWindow(), QStringLiteral("Export to CSV..."));
        // Only Qt's own dialog has a "fileTypeCombo" child; a native dialog has none.
        save.setOption(QFileDialog::DontUseNativeDialog);
        // Two filters, so the file type list has a row 1.
        save.setNameFilters({QStringLiteral("CSV [*.csv]"), QStringLiteral("*.*")});
        save.show();
        auto* fileTypes = save.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(fileTypes != nullptr);
        const struct {
            QComboBox* selector;
            int row;
        } lists[] = {{test::mainWindow()->tab(gui::KindModels).versionSelector, 1},
                     {test::mainWindow()->tab(gui::KindTextures).categorySelector, 2},
                     {preferences->languageSelector(), 1},
                     {preferences->themeSelector(), 1},
                     {fileTypes, 1}};
        for (const auto& l : lists) {
            const double ratio = highlightedRowContrast(l.selector, l.row);
            // Each highlighted row must reach a contrast of at least 4 between its background and
            // some pixel of its text.
            QVERIFY2(
                ratio >= 4.0,
                qPrintable(
                    QStringLiteral("%1: contrast %2").arg(l.selector->objectName()).arg(ratio)));
        }
        preferences->hide();
    }

    // Qt's own texts (dialog buttons, the save dialog) follow the interface language, also
    // when it changes while the program runs.
    void qtsOwnTextsFollowTheLanguage() {
        test::ProgramSetup setup;
        setup.settings = settingsWith("Language=GER\r\n");
        test::ProgramFixture fixture(setup);
        fixture.start();
        QVERIFY(QTest::qWaitForWindowExposed(test::mainWindow()));
        // Reads Qt's own translation of the button text, which follows whatever translator is
        // installed.
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
        QFileDialog save(test::mainWindow());
        save.setOption(QFileDialog::DontUseNativeDialog);
        save.setAcceptMode(QFileDialog::AcceptSave);
        // A non-native save dialog shows Qt's own label, in German here.
        QCOMPARE(save.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(),
                 QStringLiteral("Suchen in:"));
        test::programState().settings.Language = "FRA";
        // Changing the setting alone is not checked. applyLanguage is what brings Qt's texts into
        // line, here French and then English.
        test::mainWindow()->applyLanguage();
        QCOMPARE(cancel(), QStringLiteral("Annuler"));
        test::programState().settings.Language = "ENG";
        test::mainWindow()->applyLanguage();
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }
};

// Creates the application object that the widgets need and runs every test slot.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
