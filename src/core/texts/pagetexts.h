// Texts that depend on the active tab as well as on the language: the requests of the
// rescan prompt, the scan and open wait windows, the sorting notice and the rotating
// status-bar notices.
#pragma once

#include "core/inventory/kinds.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvane::texts {

// The rescan prompt's request for the kind's tab; empty for an unknown language or kind.
std::string_view rescanRequest(std::string_view language, InventoryKind kind);

// The scan wait window's text for the kind's tab with the version text (as "KVZ 17")
// joined in: "Scanning for KVZ 17 models..."; empty for an unknown language or kind.
std::string scanningText(std::string_view language, InventoryKind kind, std::string_view version);

// What the scan wait window says while a list is sorted; empty for an unknown language.
std::string_view sortingText(std::string_view language);

// The open wait window's text for the kind's tab; empty for an unknown language or kind.
std::string_view openingText(std::string_view language, InventoryKind kind);

// The steps of the status-bar notices: six ticks make one round.
inline constexpr int kNoticeSteps = 6;

// The first status-bar panel's text at a step (0 ... 5) of the notices: two blanks,
// nothing, the invitation to the website, nothing, the free tools, nothing. Nothing
// (std::nullopt) where the panel is to be left as it is: every step in French or an
// unknown language.
std::optional<std::string> statusNotice(std::string_view language, int step);

// The first status-bar panel's text after a scan that could not read count folders
// (count > 0), such as "3 folders could not be read (no permission); the list lacks
// what is in them".
std::string unreadableFoldersNotice(std::string_view language, std::size_t count);

// The first status-bar panel's text at start-up when the registry file the program was
// told to read (TALLYVANE_REGISTRY) is not read; detail is the reason, with the file.
std::string registryNotReadNotice(std::string_view language, std::string_view detail);

} // namespace tallyvane::texts
