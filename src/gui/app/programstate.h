// Program-wide state: the one module of global variables of the window program. It
// holds the settings record, the flags, the catalogue root, the found counts, the row
// counter and the windows, which are all created once at start-up.
#pragma once

#include "app/settings.h"

#include <QString>

#include <array>
#include <filesystem>
#include <string>

namespace tallyvane::gui {

class ProgramStyle;
class SplashWindow;
class MainWindow;
class ScanWaitWindow;
class PreferencesWindow;
class RescanPrompt;
class ModelInfoWindow;
class TextureInfoWindow;
class ExportErrorNotice;
class OpenWaitWindow;
class AboutWindow;
class ExitConfirmation;
class PictureDisplay;

namespace program {

// The five inventory kinds, by page index of the main window's tabs.
inline constexpr int kKinds = 5;

// The settings record: read at start-up, written by the close button.
extern Settings settings;

// The program's folder: manuals, (off Windows) the registry file and, when the program
// can write it there, the settings file.
extern std::filesystem::path folder;

// The settings file, chosen at start-up: in the program's folder, or in the user's
// configuration folder when the program's folder or file cannot be written; and the file
// its values are read from (the same, or the program folder's file that the program
// cannot write while the user's one does not exist yet).
extern std::filesystem::path settingsPath;
extern std::filesystem::path settingsReadPath;

// The name the single-instance guard registers; empty means "from the executable's file
// name and the user", which is what the program uses. Tests give their own.
extern QString instanceKey;

extern std::string catalogueRoot;
extern bool cataloguePresent;

// Per kind: no rescan prompt on the first version choice of a tab.
extern std::array<bool, kKinds> firstSelection;

// Per kind: the number of records the last scan found.
extern std::array<int, kKinds> foundCount;

// Per kind: the rescan prompt's answer, true for "Ok and rescan".
extern std::array<bool, kKinds> rescanAnswer;

// The step (0 ... 5) of the rotating status-bar notices.
extern int noticeStep;

// The answer of the exit confirmation window.
extern bool exitConfirmed;

// The sheet row of the record being exported to the formatted workbook.
extern int rowCounter;

// The windows. Splash is the splash reference: set while the splash window exists.
extern ProgramStyle* DataModule1;
extern SplashWindow* Splash;
extern MainWindow* Form1;
extern ScanWaitWindow* Form2;
extern PreferencesWindow* Form3;
extern RescanPrompt* Form4;
extern ModelInfoWindow* Form5M;
extern TextureInfoWindow* Form5T;
extern ExportErrorNotice* Form6;
extern OpenWaitWindow* Form7;
extern AboutWindow* About;
extern ExitConfirmation* Confirmit;

// Shows picture files in the previews and the texture information window, with the
// cache of pictures shown and the preview file.
extern PictureDisplay* Pictures;

// Initial values (the first step of start-up): default settings with an empty
// Language, no catalogue, all flags false, no windows. The folder and the settings file's
// place are kept.
void reset();

// The settings file at settingsPath, read from settingsReadPath.
SettingsFile settingsFile();

} // namespace program
} // namespace tallyvane::gui
