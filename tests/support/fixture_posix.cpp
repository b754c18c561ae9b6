/*
 * POSIX process helpers: the root check by effective user id, shell commands run through popen,
 * environment access through getenv, setenv and unsetenv, and TMPDIR as the only temporary-folder
 * variable.
 */
#include "support/fixture.h"

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace tallyvane::test {

bool runningAsRoot() {
    return geteuid() == 0;
}

CommandResult runCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    result.out = readAll(pipe);
    const int status = pclose(pipe);
    // A child ended by a signal did not exit normally, so it reports -1, the same as a pipe that
    // could not be opened.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::optional<std::string> environmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

std::vector<std::string> temporaryFolderVariables() {
    return {"TMPDIR"};
}

} // namespace tallyvane::test
