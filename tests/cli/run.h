// Running the built tallyvane-cli from the tests.
#pragma once

#include "support/fixture.h" // shellQuote

#include <filesystem>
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

// The user id an ordinary user's run takes when the tests run as root (nobody).
inline constexpr unsigned kOrdinaryUser = 65534;

// runCli as an ordinary user: as root (as CI runs) through setpriv with the id
// kOrdinaryUser, no groups and no capabilities, so that permissions hold; otherwise as
// the user the tests run as. Files the run should own are handed over with
// giveToOrdinaryUser.
CliResult runCliAsOrdinaryUser(const std::string& env, const std::string& args);

// Hands a folder tree to the user of runCliAsOrdinaryUser (nothing unless the tests run
// as root) and lets that user reach it: the folders above it, up to and including
// upTo, get search permission for others.
void giveToOrdinaryUser(const std::filesystem::path& tree, const std::filesystem::path& upTo);

} // namespace tallyvane::test
