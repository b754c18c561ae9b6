// Running the built tallyvane-cli from the tests.
#pragma once

#include "support/fixture.h" // shellQuote

#include <string>

namespace tallyvane::test {

struct CliResult {
    int exitCode = -1;
    std::string out; // standard output
    std::string err; // standard error
};

// Runs tallyvane-cli with the arguments (a shell text, quoted by the caller) and the
// environment prefix (such as "TALLYVANE_REGISTRY='...'").
CliResult runCli(const std::string& env, const std::string& args);

} // namespace tallyvane::test
