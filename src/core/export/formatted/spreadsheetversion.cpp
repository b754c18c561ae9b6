/*
 * Finds the installed spreadsheet application's version by probing the current user's registry
 * keys from newest to oldest, and derives the row, column and text-length limits that a version's
 * sheets allow.
 */
#include "core/export/formatted/spreadsheetversion.h"

#include "core/platform/text.h"

#include <array>

namespace tallyvane {

int probeSpreadsheetVersion(const platform::Registry& registry) {
    // Newest first, so with several versions installed the highest wins; 13 is not in the list.
    static constexpr std::array kVersions = {16, 15, 14, 12, 11, 10, 9, 8};
    for (const int version : kVersions) {
        const std::string key =
            "\\Software\\Microsoft\\Office\\" + std::to_string(version) + ".0\\Excel";
        if (registry.open(platform::RootKey::CurrentUser, key, platform::kKeyRead)) {
            return version;
        }
    }
    return kUnknownSpreadsheetVersion;
}

int installedSpreadsheetVersion(const std::filesystem::path& programDir) {
    return probeSpreadsheetVersion(*platform::openSystemRegistry(programDir));
}

SpreadsheetLimits spreadsheetLimits(int version) {
    SpreadsheetLimits limits;
    limits.version = version;
    if (version < kFirstXlsxVersion) {
        limits.maxRows = 65536;
        limits.maxColumns = 256;
        limits.maxTextLength = version == 9 ? 99999 : 910;
    }
    return limits;
}

std::string cutToLimit(std::string_view text, std::size_t maxLength) {
    std::string cut;
    cutToLimit(text, maxLength, cut);
    return cut;
}

void cutToLimit(std::string_view text, std::size_t maxLength, std::string& out) {
    // With maxLength 10, a 10-character text becomes its first 7 characters and "..."; a limit
    // below 3 leaves no room for the dots, so the text is then kept whole.
    if (maxLength < 3 || platform::characterCount(text) < maxLength) {
        out.assign(text);
        return;
    }
    out.assign(platform::firstCharacters(text, maxLength - 3));
    out += "...";
}

} // namespace tallyvane
