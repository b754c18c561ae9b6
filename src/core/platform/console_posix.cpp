/*
 * Provides the console functions on POSIX. Arguments are already bytes and are copied as they are,
 * console setup and binary mode do nothing, writes go straight to fwrite, and the terminal checks
 * use isatty.
 */
#include "core/platform/console.h"

#include <unistd.h>

namespace tallyvane::platform {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    // argv[0] is the program itself and is skipped; an argc of 0 or 1 gives no arguments.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void useUtf8Console() {}

bool writeStandardStream(std::FILE* stream, std::string_view bytes) {
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stream);
    // A short count fails, and so does the stream's error flag, even if it was set by an earlier
    // write.
    return written == bytes.size() && !std::ferror(stream);
}

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

bool standardOutputIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

void useBinaryStandardOutput() {}

} // namespace tallyvane::platform
