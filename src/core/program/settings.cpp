/*
 * Reads and writes the program's settings record through a settings file that may be read from one
 * path and written to another. locateSettingsFile settles the two paths once. The splash read and
 * the main read then fill a Settings from the file read, each with its own defaults. write
 * replaces the written file in one go, seeding it from the read file when the two paths differ.
 * normaliseLanguage and colourNamesToHex tidy a record after reading.
 */
#include "core/program/settings.h"

#include "core/platform/colors.h"
#include "core/platform/files.h"
#include "core/platform/profile.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tallyvane {

using platform::ProfileFile;

SettingsWriteError::SettingsWriteError(const std::filesystem::path& file)
    : std::runtime_error("Unable to write to " + platform::pathToUtf8(file)) {}

bool SettingsFile::exists() const {
    return platform::fileExists(readPath_);
}

// When the file is missing, settings is left untouched, so Language stays as it was (empty for a
// fresh record).
bool SettingsFile::readSplash(Settings& settings) const {
    if (!exists()) {
        return false;
    }
    const auto file = platform::ProfileContents::load(readPath_);
    settings.Language = file.readString(kSettingsSection, "Language", "ENG");
    settings.SelectedWinVersion = file.readInteger(kSettingsSection, "SelectedWinVersion", 0);
    return true;
}

// With no file, every key takes the fallback given here; apart from Language, these equal the
// Settings member defaults. SelectedWinVersion is not read, so it keeps its earlier value.
void SettingsFile::readMain(Settings& s) const {
    const auto file = platform::ProfileContents::load(readPath_);
    const auto text = [&](const char* key, const char* fallback) {
        return file.readString(kSettingsSection, key, fallback);
    };
    const auto number = [&](const char* key, int fallback) {
        return file.readInteger(kSettingsSection, key, fallback);
    };
    s.Language = text("Language", "GER");
    s.UseCatalogue = number("UseCatalogue", 0);
    s.ExportSimple = number("ExportSimple", 0);
    s.UseHints = number("UseHints", 1);
    s.ShowInfo = number("ShowInfo", 1);
    s.CloseConfirmOn = number("CloseConfirmOn", 1);
    s.UseRowColors = number("UseRowColors", 0);
    s.UseRowScreenColors = number("UseRowScreenColors", 1);
    s.UseLinkColor = number("UseLinkColor", 0);
    // Colour texts are stored as read; names such as "cl..." are turned into hex only by
    // colourNamesToHex.
    s.RowColor1 = text("RowColor1", kDefaultRowColor1);
    s.RowColor2 = text("RowColor2", kDefaultRowColor2);
    s.TxtColor1 = text("TxtColor1", kDefaultTxtColor1);
    s.TxtColor2 = text("TxtColor2", kDefaultTxtColor2);
}

void SettingsFile::write(const Settings& s) const {
    // The user's configuration folder may not exist yet; a failure shows in the write.
    platform::createFolders(path_.parent_path());
    const ProfileFile file(path_);
    const std::pair<const char*, std::string> keys[] = {
        {"Language", s.Language},
        {"UseCatalogue", std::to_string(s.UseCatalogue)},
        {"ExportSimple", std::to_string(s.ExportSimple)},
        {"UseHints", std::to_string(s.UseHints)},
        {"CloseConfirmOn", std::to_string(s.CloseConfirmOn)},
        {"UseRowColors", std::to_string(s.UseRowColors)},
        {"UseRowScreenColors", std::to_string(s.UseRowScreenColors)},
        {"UseLinkColor", std::to_string(s.UseLinkColor)},
        {"RowColor1", s.RowColor1},
        {"RowColor2", s.RowColor2},
        {"TxtColor1", s.TxtColor1},
        {"TxtColor2", s.TxtColor2},
        {"SelectedWinVersion", std::to_string(s.SelectedWinVersion)},
    };
    // writeStrings gets views into keys, so keys must outlive the call; both live until the end of
    // this function.
    std::vector<std::pair<std::string_view, std::string_view>> entries;
    for (const auto& [key, value] : keys) {
        entries.emplace_back(key, value);
    }
    // nullptr when both paths name the same file; otherwise the read file is handed on as the
    // starting content.
    const std::filesystem::path* startFrom = readPath_ != path_ ? &readPath_ : nullptr;
    if (!file.writeStrings(kSettingsSection, entries, startFrom)) {
        // The exception names path_, the file written, even when the values came from readPath_.
        throw SettingsWriteError(path_);
    }
}

SettingsFile locateSettingsFile(const std::filesystem::path& programDir,
                                const std::optional<std::filesystem::path>& userConfigDir,
                                const std::function<bool(const std::filesystem::path&)>& canWrite) {
    auto beside = programDir / kSettingsFileName;
    // Short-circuit order: canWrite is only asked when a non-empty user folder is known, and a
    // writable file beside the executable wins over the user's folder.
    if (!userConfigDir || userConfigDir->empty() || canWrite(beside)) {
        return SettingsFile(beside);
    }
    auto user = *userConfigDir / kUserSettingsFolder / kSettingsFileName;
    // A file the program cannot write still holds the user's values: it is read until the
    // first write makes the file in the user's folder.
    if (!platform::fileExists(user) && platform::fileExists(beside)) {
        return SettingsFile(std::move(user), std::move(beside));
    }
    // Either the user's file exists and is both read and written, or neither file exists and
    // readMain falls back to its defaults.
    return SettingsFile(std::move(user));
}

void normaliseLanguage(Settings& settings) {
    // The test is case-sensitive: "eng" or "Ger" also become "ENG".
    if (settings.Language != "ENG" && settings.Language != "GER" && settings.Language != "FRA") {
        settings.Language = "ENG";
    }
}

// All four colour fields pass through the same conversion, including values already in "$00BBGGRR"
// form.
void colourNamesToHex(Settings& settings) {
    for (std::string* colour :
         {&settings.RowColor1, &settings.RowColor2, &settings.TxtColor1, &settings.TxtColor2}) {
        *colour = platform::colorNameToHex(*colour);
    }
}

} // namespace tallyvane
