// Fixed facts about the program: its name, version, signature, website and manuals.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tallyvane {

inline constexpr std::string_view kProgramTitle = "Tallyvane";
// The version comes from the build (project() in CMakeLists.txt).
inline constexpr std::string_view kProgramVersion = TALLYVANE_VERSION;
inline constexpr std::string_view kProgramSignature = "The Tallyvane authors 2019-2025";
inline constexpr std::string_view kWebsiteAddress = "https://tallyvane.example";

// The manuals lie beside the executable.
inline constexpr std::string_view kManualEnglish = "Tallyvane_ENG.pdf";
inline constexpr std::string_view kManualGerman = "Tallyvane_GER.pdf";

// The manual for an interface language: the German one for "GER", the English one for
// every other code.
std::filesystem::path manualPath(const std::filesystem::path& programDir,
                                 std::string_view language);

// Whether the manual button is offered: decided once at start-up by the manual of the
// language in force then.
bool manualAvailable(const std::filesystem::path& programDir, std::string_view language);

// The third status-bar panel: signature, " v", version.
std::string signatureLine();

} // namespace tallyvane
