// The installed spreadsheet application's version, as the registry tells it, and the
// sheet limits that follow from it.
#pragma once

#include "core/platform/registry.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tallyvane {

// The version when no known key is found (as on a machine without the application,
// where the built-in engine stands in).
inline constexpr int kUnknownSpreadsheetVersion = 99;
// The first version that saves the ".xlsx" format.
inline constexpr int kFirstXlsxVersion = 12;

struct SpreadsheetLimits {
    int version = kUnknownSpreadsheetVersion;
    long maxRows = 1048576;
    int maxColumns = 16384;
    std::size_t maxTextLength = 99999; // characters
};

// Looks for the current user's keys "\Software\Microsoft\Office\<n>.0\Excel", from 16
// down to 8, and returns the n of the first that exists; 99 when none does. The keys
// are only opened for reading, never created.
int probeSpreadsheetVersion(const platform::Registry& registry);
// The same in the system's registry (programDir: where a registry file may lie beside the
// program, off Windows).
int installedSpreadsheetVersion(const std::filesystem::path& programDir);

// Version 12 and above (99 included): 1048576 rows, 16384 columns, 99999 characters;
// below: 65536 rows, 256 columns and 910 characters (version 9: 99999).
SpreadsheetLimits spreadsheetLimits(int version);

// A text of maxLength characters or more becomes its first maxLength - 3 characters and
// "..."; shorter texts stay as they are. Characters are counted, never split.
std::string cutToLimit(std::string_view text, std::size_t maxLength);
// The same into out, reusing its storage (the builder's row loop fills the same cells
// block after block).
void cutToLimit(std::string_view text, std::size_t maxLength, std::string& out);

} // namespace tallyvane
