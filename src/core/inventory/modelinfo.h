// The model information file: an INI file beside a model with the model's stem as name
// and the extension ".ini". The program only reads it, from section "FileInfo": the
// display names in four languages, the author and the icon number.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane {

// The icon shown when the file names none (or names it in an unreadable way).
inline constexpr int kDefaultModelIcon = 23;

// Directory (which ends with a separator) + model stem + ".ini".
std::filesystem::path modelInfoPath(std::string_view directory, std::string_view modelname);

// The text of an information file as the program shows it: a file that is well-formed
// UTF-8 as it is (without a byte-order mark), a file with a UTF-16LE byte-order mark
// decoded, and any other file read as text of the Western (Windows-1252) code page, in
// which the simulator's tools write them.
std::string informationText(std::string_view bytes);

// The "Icon" value: a decimal integer, or hexadecimal after "0x"; anything else, and a
// missing key, gives kDefaultModelIcon.
int iconNumber(const std::optional<std::string>& value);

struct ModelInfo {
    std::string nameGer; // "Name_GER"
    std::string nameEng; // "Name_ENG"
    std::string nameFra; // "Name_FRA"
    std::string namePol; // "Name_POL"
    std::string creator; // "Creator_Model"
    int icon = kDefaultModelIcon;
    std::string content; // the whole file, as informationText gives it

    // The display name for a language code: "Name_ENG" for "ENG", "Name_GER" for "GER",
    // "Name_FRA" for "FRA" (codes compared exactly); empty for any other code.
    const std::string& displayName(std::string_view language) const;
};

// Reads the keys of section "FileInfo" (section and key names without regard to case,
// values cut to 2047 characters) from the bytes of an information file.
ModelInfo parseModelInfo(std::string_view bytes);

// Reads an information file. Nothing when no such file exists; an error naming the file
// (std::runtime_error) when it exists but cannot be read.
std::optional<ModelInfo> readModelInfo(const std::filesystem::path& file);

} // namespace tallyvane
