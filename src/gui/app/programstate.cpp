#include "app/programstate.h"

namespace tallyvane::gui::program {

Settings settings;
std::filesystem::path folder;
std::filesystem::path settingsPath;
std::filesystem::path settingsReadPath;
QString instanceKey;
std::string catalogueRoot;
bool cataloguePresent = false;
std::array<bool, kKinds> firstSelection{};
std::array<int, kKinds> foundCount{};
std::array<bool, kKinds> rescanAnswer{};
int noticeStep = 0;
bool exitConfirmed = false;
int rowCounter = 0;

ProgramStyle* DataModule1 = nullptr;
SplashWindow* Splash = nullptr;
MainWindow* Form1 = nullptr;
ScanWaitWindow* Form2 = nullptr;
PreferencesWindow* Form3 = nullptr;
RescanPrompt* Form4 = nullptr;
ModelInfoWindow* Form5M = nullptr;
TextureInfoWindow* Form5T = nullptr;
ExportErrorNotice* Form6 = nullptr;
OpenWaitWindow* Form7 = nullptr;
AboutWindow* About = nullptr;
ExitConfirmation* Confirmit = nullptr;
PictureDisplay* Pictures = nullptr;

void reset() {
    settings = Settings{};
    settings.Language.clear();
    catalogueRoot.clear();
    cataloguePresent = false;
    firstSelection.fill(false);
    foundCount.fill(0);
    rescanAnswer.fill(false);
    noticeStep = 0;
    exitConfirmed = false;
    rowCounter = 0;
    DataModule1 = nullptr;
    Splash = nullptr;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5M = nullptr;
    Form5T = nullptr;
    Form6 = nullptr;
    Form7 = nullptr;
    About = nullptr;
    Confirmit = nullptr;
    Pictures = nullptr;
}

SettingsFile settingsFile() {
    return SettingsFile(settingsPath, settingsReadPath);
}

} // namespace tallyvane::gui::program
