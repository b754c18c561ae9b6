#include "gui/app/program.h"

#include "core/platform/files.h"
#include "core/program/programinfo.h"
#include "gui/app/pause.h"
#include "gui/app/splashwindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/pictures/imaging.h"
#include "gui/pictures/picturedisplay.h"
#include "gui/pictures/pictures.h"
#include "gui/styles/programstyle.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace tallyvane::gui {

Program::Program(StartOptions options) : options_(std::move(options)) {
    if (!options_.clock.isValid()) {
        options_.clock.start();
    }
}

Program::~Program() {
    // The main window destroys the other windows first.
    mainWindow_.reset();
    splash_.reset();
    style_.reset();
    pictures_.reset(); // waits for the preview file
}

void Program::start() {
    state_ = ProgramState();
    state_.folder = options_.folder.empty() ? platform::executableDirectory() : options_.folder;
    const SettingsFile settings =
        locateSettingsFile(state_.folder, platform::userConfigDirectory(),
                           options_.canWriteFile ? options_.canWriteFile : platform::canWriteFile);
    state_.openRegistry = options_.openRegistry;
    state_.settingsPath = settings.path();
    state_.settingsReadPath = settings.readPath();
    state_.instanceKey = options_.instanceKey;

    const QString title =
        QString::fromUtf8(kProgramTitle.data(), static_cast<qsizetype>(kProgramTitle.size()));
    // No display name: the windowing system would append it to every window's caption.
    QApplication::setApplicationName(title);
    QApplication::setApplicationVersion(QString::fromUtf8(kProgramVersion.data()));
    // Desktops match the windows to tallyvane.desktop (name and icon) by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallyvane"));
    QApplication::setWindowIcon(glyph(QStringLiteral("app")));

    mark("application");
    style_ = std::make_unique<ProgramStyle>();
    mark("data module");
    splash_ = std::make_unique<SplashWindow>(state_, style_->theme);
    splash_->showCentred();
    mark("splash window");
    pauseMs_ = startupPause();
    mark("pause");

    startImaging();
    pictures_ = std::make_unique<PictureDisplay>(previewFolders(state_.folder), state_.settings);
    mainWindow_ = std::make_unique<MainWindow>(state_, pictures_.get());
    // The first showing of the main window ends the splash window.
    connect(mainWindow_.get(), &MainWindow::splashDone, this, [this] { splash_.reset(); });
    mark("main window");
    // The other windows are made when first used; the preferences window switches the
    // theme through the style's theme manager.
    mainWindow_->setThemeManager(style_->theme);
}

void Program::mark(const char* step) {
    if (options_.timingLog) {
        steps_.emplace_back(step, static_cast<double>(options_.clock.nsecsElapsed()) / 1e6);
    }
}

bool Program::showMainWindow() {
    MainWindow* main = mainWindow_.get();
    if (main == nullptr || main->isSecondInstance()) {
        return false;
    }
    if (options_.timingLog || options_.quitAfterFirstPaint) {
        connect(main, &MainWindow::firstPainted, this, &Program::reportFirstPaint,
                Qt::QueuedConnection);
    }
    connect(main, &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    main->show();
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
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
}

} // namespace tallyvane::gui
