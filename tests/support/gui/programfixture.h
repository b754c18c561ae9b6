// Starting the window program for a test: a program folder of its own (settings file,
// registry file, manuals), a user configuration folder of its own ($XDG_CONFIG_HOME;
// %APPDATA% on Windows), pauses cut short, and error boxes, modal windows and shell
// hand-overs caught instead of shown.
#pragma once

#include "gui/app/program.h"
#include "gui/app/programstate.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/fixture.h"

#include <QDialog>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tallyvane::test {

struct ProgramSetup {
    std::optional<std::string> settings; // contents of settings.ini; none: no file
    std::vector<std::pair<int, std::string>> versions;
    std::optional<std::string> catalogueData; // the catalogue tool's "Data"; none: no key
    // The spreadsheet application's version key (16 for "...\Office\16.0\Excel");
    // none: no application installed.
    std::optional<int> spreadsheetVersion;
    bool englishManual = false;
    bool germanManual = false;
    // Whether the program may write its own settings file (a write-protected file or
    // folder when not); decided for the program, so it holds for root too.
    bool settingsWritable = true;
};

class ProgramFixture {
public:
    explicit ProgramFixture(const ProgramSetup& setup = {});
    ~ProgramFixture();

    // Start-up steps 1 to 8, then the main window shown (unless a second instance).
    void start(bool show = true);
    // Ends the program (its windows are destroyed); the folder stays until the fixture
    // goes.
    void stop();

    const std::filesystem::path& folder() const { return dir_.path(); }
    std::filesystem::path settingsPath() const { return dir_ / "settings.ini"; }
    // Where the settings file goes when the program's folder cannot be written.
    std::filesystem::path userSettingsPath() const {
        return userConfig_ / "tallyvane" / "settings.ini";
    }
    gui::Program& program() { return *program_; }
    const QString& instanceKey() const { return key_; }

    // What the program reported or handed over meanwhile.
    QStringList errors;
    std::vector<QUrl> opened;
    // Whether the system takes what is handed over (false: no program opens it).
    bool shellTakesFiles = true;
    QStringList modalWindows; // object names, in the order shown

    // How modal windows are answered: called with the shown window (default: closed as
    // if the user pressed Escape).
    std::function<void(QDialog*)> answer;

private:
    TempDir dir_;
    TempDir userConfig_;
    bool settingsWritable_ = true;
    QByteArray savedUserConfig_;
    QString key_;
    std::unique_ptr<gui::Program> program_;
};

// The program of the fixture that exists (there is one at a time) and what tests reach
// through it: its main window (which holds the other windows) and its program-wide state.
gui::Program& runningProgram();
gui::MainWindow* mainWindow();
gui::ProgramState& programState();

// The object name of the button clicked on the window; for answers.
void clickButton(QDialog* window, const char* name);

// Pictures of windows as an X server shows them: lets pending messages and paints
// happen, then saves the window's area of the screen; prints "wrote FILE" or "FAILED
// FILE" and returns whether it was saved.
bool grabWindowToFile(QWidget* window, const QString& file);
// Shows the window, waits until it is on the screen, saves its picture and hides it again.
bool shootWindow(QWidget* window, const QString& file);

// For the screenshot programs: the output folder named by the first argument, made when
// missing; empty, after printing the usage line, when there is none.
QString screenshotFolder(int argc, char** argv, const char* program);
// Prints the error boxes the program showed; true when there were none.
bool reportNoErrors(const ProgramFixture& fixture);

// Paths as the program shows them: with the system's own folder separator.
QString nativePath(const std::filesystem::path& path);
QStringList nativePaths(const QStringList& paths);

} // namespace tallyvane::test
