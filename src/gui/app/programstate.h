// Program-wide state: the values the windows share for the whole run. One object, made
// by the program object at start-up and handed by reference to the windows that read or
// change it; no window reaches another through it.
#pragma once

#include "core/inventory/kinds.h"
#include "core/platform/registry.h"
#include "core/program/discovery.h"
#include "core/program/settings.h"

#include <QString>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tallyvane::gui {

// Opens the registry that installation discovery reads, for the program's folder.
using RegistryOpener =
    std::function<std::unique_ptr<platform::Registry>(const std::filesystem::path& folder)>;

struct ProgramState {
    // The settings record: read at start-up, written by the close button.
    Settings settings;

    // The program's folder: manuals, (off Windows) the registry file and, when the program
    // can write it there, the settings file.
    std::filesystem::path folder;

    // The settings file, chosen at start-up: in the program's folder, or in the user's
    // configuration folder when the program's folder or file cannot be written; and the
    // file its values are read from (the same, or the program folder's file that the
    // program cannot write while the user's one does not exist yet).
    std::filesystem::path settingsPath;
    std::filesystem::path settingsReadPath;

    // The name the single-instance guard registers; empty means "from the executable's
    // file name and the user", which is what the program uses. Tests give their own.
    QString instanceKey;

    // The registry the program reads (installations, the spreadsheet application);
    // empty: the system's registry. See registry().
    RegistryOpener openRegistry;

    std::string catalogueRoot;
    bool cataloguePresent = false;

    // Per simulator version (11 ... 17): its installation directory, as discovery found
    // it; empty for a version not installed. See installationDirectory().
    std::array<std::string, kLastSimulatorVersion - kFirstSimulatorVersion + 1>
        installationDirectories{};

    // Per kind: the base directory the tab's scans walk, the installation directory of
    // the version last chosen on the tab; empty before the first choice.
    PerKind<std::string> baseDirectories{};

    // Per kind: no rescan prompt on the first version choice of a tab.
    PerKind<bool> firstSelection{};

    // Per kind: the number of records the last scan found.
    PerKind<int> foundCount{};

    // The installation directory of a simulator version; empty for one not installed or
    // outside 11 ... 17.
    const std::string& installationDirectory(int version) const;
    void setInstallationDirectory(int version, const std::string& directory);

    // The settings file at settingsPath, read from settingsReadPath.
    SettingsFile settingsFile() const;

    // The registry the program reads, opened for the program's folder.
    std::unique_ptr<platform::Registry> registry() const;
};

} // namespace tallyvane::gui
