// The settings record and the settings file "settings.ini" (section "User").
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/platform/files.h"

namespace tallyvane {

inline constexpr const char* kSettingsFileName = "settings.ini";
inline constexpr const char* kSettingsSection = "User";
// The folder of the settings file inside the user's configuration folder.
inline constexpr const char* kUserSettingsFolder = "tallyvane";

// Default colour texts of the formatted workbook.
inline constexpr const char* kDefaultRowColor1 = "$00FFF1E6";
inline constexpr const char* kDefaultRowColor2 = "$00FFFFFF";
inline constexpr const char* kDefaultTxtColor1 = "$00000000";
inline constexpr const char* kDefaultTxtColor2 = "$00000000";

// The program-wide copy of the section "User". Integers are signed 32-bit and used as
// read; each user tests them as it needs (exactly 1, or non-zero).
struct Settings {
    std::string Language; // empty until read
    std::int32_t UseCatalogue = 0;
    std::int32_t ExportSimple = 0;
    std::int32_t UseHints = 1;
    std::int32_t ShowInfo = 1;
    std::int32_t CloseConfirmOn = 1;
    std::int32_t UseRowColors = 0;
    std::int32_t UseRowScreenColors = 1;
    std::int32_t UseLinkColor = 0;
    std::string RowColor1 = kDefaultRowColor1;
    std::string RowColor2 = kDefaultRowColor2;
    std::string TxtColor1 = kDefaultTxtColor1;
    std::string TxtColor2 = kDefaultTxtColor2;
    std::int32_t SelectedWinVersion = 0;

    bool operator==(const Settings&) const = default;
};

// A key that could not be written; what() is "Unable to write to <full path>".
class SettingsWriteError : public std::runtime_error {
public:
    explicit SettingsWriteError(const std::filesystem::path& file);
};

// The settings file: the file the program writes, and the file it reads its values from,
// which is the same file unless the one written does not exist yet (see
// locateSettingsFile).
class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(std::filesystem::path path) : path_(path), readPath_(std::move(path)) {}
    SettingsFile(std::filesystem::path path, std::filesystem::path readPath)
        : path_(std::move(path)), readPath_(std::move(readPath)) {}

    // The file written at exit.
    const std::filesystem::path& path() const { return path_; }
    // The file the values are read from.
    const std::filesystem::path& readPath() const { return readPath_; }
    // Whether the file read from exists.
    bool exists() const;

    // The splash window's read: only when the file exists, Language (default "ENG")
    // and SelectedWinVersion (default 0). Returns whether the file existed.
    bool readSplash(Settings& settings) const;

    // The main window's read, file or not: every key but SelectedWinVersion, with
    // Language defaulting to "GER".
    void readMain(Settings& settings) const;

    // Writes the thirteen keys in their order (ShowInfo is never written), creating a
    // missing folder of the file first. The file is replaced whole, once: every other
    // line stays, and a file written for the first time starts from the file read
    // (when that is another one), so its lines carry over too. Throws SettingsWriteError
    // when the file cannot be written; it is then as it was before.
    void write(const Settings& settings) const;

private:
    std::filesystem::path path_;
    std::filesystem::path readPath_;
};

// Where the settings file lives, decided once at start-up. When the program can write the
// file beside the executable (the folder takes a new file and an existing file may be
// written), that file is read and written. When it cannot (an installed program in a
// system folder, a write-protected file or folder), <userConfigDir>/tallyvane/settings.ini
// takes every write; it is read when it exists, otherwise the file beside the executable
// is read when that exists. Without a user configuration folder the file beside the
// executable serves for both. canWrite tells whether the program may write a file.
SettingsFile locateSettingsFile(
    const std::filesystem::path& programDir,
    const std::optional<std::filesystem::path>& userConfigDir,
    const std::function<bool(const std::filesystem::path&)>& canWrite = platform::canWriteFile);

// Any Language other than exactly "ENG", "GER" or "FRA" becomes "ENG".
void normaliseLanguage(Settings& settings);

// Colour texts beginning with "cl" become "$00BBGGRR" of their colour.
void colourNamesToHex(Settings& settings);

} // namespace tallyvane
