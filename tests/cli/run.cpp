#include "run.h"

#include "support/fixture.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace tallyvane::test {

std::string shellQuote(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out.push_back(c);
        }
    }
    return out + "'";
}

CliResult runCli(const std::string& env, const std::string& args) {
    TempDir dir;
    const auto errFile = dir / "stderr";
    const std::string command =
        env + " " + shellQuote(TALLYVANE_CLI) + " " + args + " 2>" + shellQuote(errFile.string());
    CliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        result.out.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readFile(errFile);
    return result;
}

} // namespace tallyvane::test
