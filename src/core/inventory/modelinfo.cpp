/*
 * Reads a model information file. It works out the file's path from the model name, decodes its
 * bytes to UTF-8 and reads the FileInfo keys from that text. readModelInfo reads the whole file
 * and hands it to parseModelInfo, which keeps the decoded text in content. The icon value is
 * looked up with profileLookup so that a missing key reaches iconNumber as nothing.
 */
#include "core/inventory/modelinfo.h"

#include "core/inventory/catalogue.h"
#include "core/platform/files.h"
#include "core/platform/numbers.h"
#include "core/platform/profile.h"
#include "core/platform/text.h"

#include <stdexcept>

namespace tallyvane {

namespace {

constexpr std::string_view kSection = "FileInfo";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Bom = "\xFF\xFE";

} // namespace

// "Haus.3dm" in a directory ending with a separator gives that directory + "Haus.ini".
std::filesystem::path modelInfoPath(std::string_view directory, std::string_view modelname) {
    std::string name(directory);
    name += modelStem(modelname);
    name += ".ini";
    return platform::pathFromUtf8(name);
}

// The UTF-16 mark is tested first. A UTF-8 mark is removed before the validity test, so a file
// with that mark but invalid bytes is converted as Western text without the mark.
std::string informationText(std::string_view bytes) {
    if (bytes.starts_with(kUtf16Bom)) {
        return platform::utf16leToUtf8(bytes.substr(kUtf16Bom.size()));
    }
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
    }
    if (platform::isValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return platform::westernToUtf8(bytes);
}

int iconNumber(const std::optional<std::string>& value) {
    if (!value) {
        return kDefaultModelIcon;
    }
    const std::string_view text = platform::trim(*value);
    // A value such as "$1F" gives 23 rather than being read as a number.
    if (text.starts_with('$')) {
        return kDefaultModelIcon; // only "0x" marks hexadecimal here
    }
    return platform::parseIntegerOr(text, kDefaultModelIcon);
}

const std::string& ModelInfo::displayName(std::string_view language) const {
    // Static so that a reference can be returned for any other code; namePol is never returned,
    // since "POL" gives this empty string.
    static const std::string none;
    if (language == "ENG") {
        return nameEng;
    }
    if (language == "GER") {
        return nameGer;
    }
    if (language == "FRA") {
        return nameFra;
    }
    return none;
}

ModelInfo parseModelInfo(std::string_view bytes) {
    ModelInfo info;
    info.content = informationText(bytes);
    const platform::ProfileContents profile(info.content);
    info.nameGer = profile.readString(kSection, "Name_GER", "");
    info.nameEng = profile.readString(kSection, "Name_ENG", "");
    info.nameFra = profile.readString(kSection, "Name_FRA", "");
    info.namePol = profile.readString(kSection, "Name_POL", "");
    info.creator = profile.readString(kSection, "Creator_Model", "");
    info.icon = iconNumber(platform::profileLookup(info.content, kSection, "Icon"));
    return info;
}

std::optional<ModelInfo> readModelInfo(const std::filesystem::path& file) {
    // A missing file gives nothing, while an existing file that cannot be read throws.
    if (!platform::fileExists(file)) {
        return std::nullopt;
    }
    const auto bytes = platform::readWholeFile(file);
    if (!bytes) {
        throw std::runtime_error("The model information file \"" + platform::pathToUtf8(file) +
                                 "\" cannot be read: " + platform::lastErrorText());
    }
    return parseModelInfo(*bytes);
}

} // namespace tallyvane
