// The settings record and the settings file "settings.ini" (section "User").
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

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

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    bool exists() const;

    // The splash window's read: only when the file exists, Language (default "ENG")
    // and SelectedWinVersion (default 0). Returns whether the file existed.
    bool readSplash(Settings& settings) const;

    // The main window's read, file or not: every key but SelectedWinVersion, with
    // Language defaulting to "GER".
    void readMain(Settings& settings) const;

    // Writes the thirteen keys in their order (ShowInfo is never written), creating a
    // missing folder of the file first. Throws
    // SettingsWriteError at the first key that cannot be written; the keys before it
    // stay written.
    void write(const Settings& settings) const;

private:
    std::filesystem::path path_;
};

// Where the settings file lives, decided once at start-up and used for reading and
// writing alike: beside the executable when the program can write the file there; when it
// cannot (an installed program in a system folder), <userConfigDir>/tallyvane/settings.ini.
// Without a user configuration folder it stays beside the executable.
std::filesystem::path settingsLocation(const std::filesystem::path& programDir,
                                       const std::optional<std::filesystem::path>& userConfigDir);

// Any Language other than exactly "ENG", "GER" or "FRA" becomes "ENG".
void normaliseLanguage(Settings& settings);

// Colour texts beginning with "cl" become "$00BBGGRR" of their colour.
void colourNamesToHex(Settings& settings);

} // namespace tallyvane
