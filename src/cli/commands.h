// The commands of tallyvane-cli.
//
// Exit codes: 0 success, 1 usage error, 2 query error, 3 the output or an export file not
// written.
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

// tallyvane-cli compare KIND A B [options]: the rows of one inventory that another lacks,
// or that both hold.
int runCompare(const std::vector<std::string>& args);

// The usage texts of the scan and compare commands.
const char* scanUsage();
const char* compareUsage();

} // namespace tallyvane::cli
