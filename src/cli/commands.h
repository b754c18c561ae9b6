// The commands of tallyvane-cli.
//
// Exit codes: 0 success, 1 usage error, 2 query error, 3 export file not written.
#pragma once

#include <string>
#include <vector>

namespace tallyvane::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitQuery = 2;
inline constexpr int kExitExport = 3;

// tallyvane-cli versions: the installed simulator versions and the catalogue tool.
int runVersions(const std::vector<std::string>& args);

// tallyvane-cli scan KIND [options]: one inventory, filtered and sorted, as text.
int runScan(const std::vector<std::string>& args);

// The usage text of the scan command.
const char* scanUsage();

} // namespace tallyvane::cli
