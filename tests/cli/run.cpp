#include "run.h"

#include "support/fixture.h"

namespace tallyvane::test {

CliResult runCli(const std::string& env, const std::string& args) {
    TempDir dir;
    const auto errFile = dir / "stderr";
    const std::string command =
        env + " " + shellQuote(TALLYVANE_CLI) + " " + args + " 2>" + shellQuote(errFile.string());
    const CommandResult run = runCommand(command);
    CliResult result;
    result.exitCode = run.exitCode;
    result.out = run.out;
    result.err = readFile(errFile);
    return result;
}

} // namespace tallyvane::test
