/*
 * Builds the manual's path for an interface language, checks whether that manual exists in the
 * program folder, and joins the fixed signature and version into the status-bar text.
 */
#include "core/program/programinfo.h"

#include "core/platform/files.h"

namespace tallyvane {

std::filesystem::path manualPath(const std::filesystem::path& programDir,
                                 std::string_view language) {
    return programDir / (language == "GER" ? kManualGerman : kManualEnglish);
}

bool manualAvailable(const std::filesystem::path& programDir, std::string_view language) {
    return platform::fileExists(manualPath(programDir, language));
}

std::string signatureLine() {
    std::string line(kProgramSignature);
    line += " v";
    line += kProgramVersion;
    return line;
}

} // namespace tallyvane
