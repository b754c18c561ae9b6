/*
 * Runs the program's start-up in a fixed order and takes the windows down again, holding them in
 * program-wide pointers. start resets the shared state, picks the folder and the settings file,
 * and sets the application's identity. It then makes the data module, shows the splash window,
 * pauses, and builds the picture display, the main window and that window's children; mark records
 * the elapsed time of each step when timing is on. showMainWindow ties the main window's close to
 * quitting, exec runs start, the show and the event loop, and reportFirstPaint prints how long
 * each step took and can end the run.
 */
#include "app/startup.h"

#include "app/datamodule.h"
#include "app/mainwindow.h"
#include "app/pause.h"
#include "app/pictures.h"
#include "app/program.h"
#include "app/programstate.h"
#include "app/splash.h"
#include "app/windows/about.h"
#include "app/windows/confirmit.h"
#include "app/windows/preferences.h"
#include "browse/imaging.h"
#include "browse/modelinfo.h"
#include "browse/openwait.h"
#include "browse/picturedisplay.h"
#include "browse/textureinfo.h"
#include "export/errornotice.h"
#include "inventory/rescanprompt.h"
#include "inventory/scanwait.h"
#include "platform/files.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace tallyvane::gui {

Program::Program(StartOptions options) : options_(std::move(options)) {
    // A clock that the caller started at process start keeps that origin; otherwise timing begins
    // here.
    if (!options_.clock.isValid()) {
        options_.clock.start();
    }
}

Program::~Program() {
    // Secondary windows first: they are children of the main window.
    delete program::Confirmit;
    delete program::About;
    delete program::Form7;
    delete program::Form6;
    delete program::Form5T;
    delete program::Form5M;
    delete program::Form4;
    delete program::Form3;
    delete program::Form2;
    delete program::Form1;
    delete program::Splash;
    // The data module and the picture display are deleted after every window that may use them.
    delete program::DataModule1;
    delete program::Pictures; // waits for the preview file
    // Returns the program-wide state to its initial values, as start also does first.
    program::reset();
}

void Program::start() {
    program::reset();
    // An empty folder option means the executable's folder.
    program::folder = options_.folder.empty() ? platform::executableDirectory() : options_.folder;
    // The write check decides between the program folder and the user's configuration folder; a
    // check given in the options takes the place of the system's one.
    const SettingsFile settings =
        locateSettingsFile(program::folder, platform::userConfigDirectory(),
                           options_.canWriteFile ? options_.canWriteFile : platform::canWriteFile);
    program::settingsPath = settings.path();
    program::settingsReadPath = settings.readPath();
    program::instanceKey = options_.instanceKey;

    const QString title =
        QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
    // No display name: the windowing system would append it to every window's caption.
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion.data()));
    // Desktops match the windows to tallyvane.desktop (name and icon) by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyvane"));
    QApplication::setWindowIcon(glyph(QStringLiteral("app")));

    mark("application");
    // Made before the splash window, whose set-up puts the theme in force through it.
    program::DataModule1 = new ProgramStyle;
    mark("data module");
    program::Splash = new SplashWindow;
    program::Splash->showCentred();
    mark("splash window");
    // The pause's length is kept, so the timing report can subtract it from the total.
    pauseMs_ = startupPause();
    mark("pause");

    startImaging();
    program::Pictures = new PictureDisplay(previewFolders(program::folder));
    program::Form1 = new MainWindow;
    mark("main window");
    QWidget* main = program::Form1;
    // Each secondary window gets the main window as its parent, so it belongs to it; the
    // destructor deletes the secondary windows before the main window.
    program::Form2 = new ScanWaitWindow(main);
    program::Form3 = new PreferencesWindow(main);
    program::Form4 = new RescanPrompt(main);
    program::Form5M = new ModelInfoWindow(main);
    program::Form5T = new TextureInfoWindow(main);
    program::Form6 = new ExportErrorNotice(main);
    program::Form7 = new OpenWaitWindow(main);
    program::About = new AboutWindow(main);
    program::Confirmit = new ExitConfirmation(main);
    mark("other windows");
}

void Program::mark(const char* step) {
    if (options_.timingLog) {
        // Milliseconds since the clock's origin; for example, 1,234,567 ns is recorded as
        // 1.234567.
        steps_.emplace_back(step, static_cast<double>(options_.clock.nsecsElapsed()) / 1e6);
    }
}

bool Program::showMainWindow() {
    // Before start there is no main window; when this is a second instance, its arguments went to
    // the running one. In both cases nothing is shown.
    if (program::Form1 == nullptr || program::Form1->isSecondInstance()) {
        return false;
    }
    if (options_.timingLog || options_.quitAfterFirstPaint) {
        // Queued, so the report runs after the paint event has finished, not inside it.
        connect(program::Form1, &MainWindow::firstPainted, this, &Program::reportFirstPaint,
                Qt::QueuedConnection);
    }
    // Queued, so quitting happens once the main window's close handling has returned.
    connect(program::Form1, &MainWindow::closed, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    program::Form1->show();
    return true;
}

int Program::exec() {
    start();
    if (!showMainWindow()) {
        // Another instance runs: it has been brought to the front; this one ends.
        return 0;
    }
    return QApplication::exec();
}

void Program::reportFirstPaint() {
    if (options_.timingLog) {
        const double total = static_cast<double>(options_.clock.nsecsElapsed()) / 1e6;
        double before = 0;
        // Each line shows one step's own length, its mark minus the previous mark: marks at 5, 12
        // and 40 ms print 5, 7 and 28 ms.
        for (const auto& [step, at] : steps_) {
            std::fprintf(stderr, "startup step: %-14s %7.1f ms\n", step, at - before);
            before = at;
        }
        std::fprintf(stderr, "startup step: %-14s %7.1f ms\n", "first paint", total - before);
        std::fprintf(stderr,
                     "startup: main window painted after %.1f ms; start-up pause %.1f ms; "
                     "without the pause %.1f ms\n",
                     total, pauseMs_, total - pauseMs_);
        std::fflush(stderr);
    }
    if (options_.quitAfterFirstPaint) {
        // The exit is deferred through a zero-delay timer, so it runs from the event loop after
        // this slot has returned.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
}

} // namespace tallyvane::gui
