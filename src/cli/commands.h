// The commands of tallyvane-cli.
//
// Exit codes: 0 success, 1 usage error, 2 query error, 3 the output or an export file not
// written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

// The usage texts of the commands.
const char* versionsUsage();
const char* scanUsage();
const char* compareUsage();

// Runs a command's body and turns what it throws into one message on standard error
// ("tallyvane-cli: ...") and the exit code: a usage error (with where help is), a
// missing input, a statement or filter the query cannot use, a result not written.
// --help prints usage to standard output.
int runReporting(std::string_view command, const char* usage, const std::function<int()>& body);

// Checks before any scan that the query can run the statement; a built statement that it
// cannot parse is blamed on the filter text that went into it.
void checkStatement(const std::string& statement, const std::optional<std::string>& filter,
                    const std::optional<std::string>& pathFilter, bool built);

} // namespace tallyvane::cli
