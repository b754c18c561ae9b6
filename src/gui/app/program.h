// The program's start-up and its windows' lifetime.
//
//   1. program-wide state takes its initial values;   6. the start-up pause;
//   2. the application title;                          7. the main window (guard, initialise);
//   3. the data module ("Windows 10");                 8. the main window shown, the loop runs.
//   4. the splash window (reads language and theme;
//      theme 0 without a settings file);              The other windows are made when first
//   5. the splash window shown;                        used.
#pragma once

#include "gui/app/programstate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tallyvane::gui {

class MainWindow;
class PictureDisplay;
class ProgramStyle;
class SplashWindow;

struct StartOptions {
    // The program's folder (settings file, manuals, registry file); empty: the
    // executable's folder.
    std::filesystem::path folder;
    // The single-instance guard's name; empty: from the executable's file name and user.
    QString instanceKey;
    // Started when the process began; the timing log measures from it.
    QElapsedTimer clock;
    // Prints how long start-up took to the first painted main window.
    bool timingLog = false;
    // Ends the program once the main window has been painted (for measuring).
    bool quitAfterFirstPaint = false;
    // Whether the program may write a file, for the choice of the settings file; empty:
    // the system's answer. Tests give their own, since permissions do not stop root.
    std::function<bool(const std::filesystem::path&)> canWriteFile;
    // The registry the program reads (installation discovery, the spreadsheet version);
    // empty: the system's registry for the program's folder. Tests on Windows give their
    // own, since the system's registry there is the machine's.
    RegistryOpener openRegistry;
};

// The running program: it owns the program-wide state, the styling, the splash window,
// the picture display and the main window (which owns the other windows).
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(StartOptions options = {});
    // Destroys the windows that are left.
    ~Program() override;

    // Steps 1 to 7.
    void start();
    // Step 8 without the loop: shows the main window, unless another instance was
    // running (then nothing is shown). Returns whether the main window was shown.
    bool showMainWindow();
    // The whole start-up and the message loop; returns the program's exit code.
    int exec();

    ProgramState& state() { return state_; }
    // Each null before start(); the splash window also once the main window has been
    // shown.
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    SplashWindow* splashWindow() const { return splash_.get(); }
    ProgramStyle* style() const { return style_.get(); }
    PictureDisplay* pictures() const { return pictures_.get(); }

private:
    void reportFirstPaint();
    void mark(const char* step);

    StartOptions options_;
    double pauseMs_ = 0;
    std::vector<std::pair<const char*, double>> steps_;

    ProgramState state_;
    std::unique_ptr<ProgramStyle> style_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<PictureDisplay> pictures_;
    std::unique_ptr<MainWindow> mainWindow_;
};

} // namespace tallyvane::gui
