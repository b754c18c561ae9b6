/*
 * Gives the POSIX versions of the file helpers. Paths pass to the system unchanged. Existence
 * checks and stamps use std::filesystem and stat, the executable folder comes from /proc/self/exe,
 * and the configuration folder from the environment or the password database.
 */
#include "core/platform/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane::platform {

std::filesystem::path executableDirectory() {
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so only the first n bytes are used; when the link
    // cannot be read, the current folder is used instead.
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return std::filesystem::current_path();
    }
    return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path();
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    return std::filesystem::is_regular_file(path, ec);
}

bool directoryExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Read straight into the result, sized by the file (which may still change meanwhile).
    std::error_code ec;
    const auto expected = std::filesystem::file_size(path, ec);
    std::string bytes;
    std::size_t have = 0;
    // One byte beyond the expected size lets a file of that size end the loop in one pass: for a
    // 1000-byte file, room is 1001, read gets 1000 and hits the end, and the stream fails; a file
    // that grew fills the room and the loop takes at least 64 KiB more.
    std::size_t room = ec ? 65536 : static_cast<std::size_t>(expected) + 1;
    for (;;) {
        bytes.resize(have + room);
        in.read(bytes.data() + have, static_cast<std::streamsize>(room));
        have += static_cast<std::size_t>(in.gcount());
        if (!in) {
            break;
        }
        room = std::max<std::size_t>(65536, have);
    }
    // bad() tells a read error apart from the failbit that the normal end of the file sets.
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(have);
    return bytes;
}

std::string lastErrorText() {
    return std::strerror(errno);
}

std::optional<FileStamp> fileStamp(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    // The change time is counted in nanoseconds: seconds times 10^9 plus the nanosecond part.
    return FileStamp{static_cast<std::uint64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                         info.st_mtim.tv_nsec};
}

bool createFolders(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Success is judged by the result, so a folder that already existed, or was made meanwhile,
    // counts even when create_directories reported an error.
    if (directoryExists(folder)) {
        return true;
    }
    if (error != nullptr) {
        *error = ec ? ec.message() : std::strerror(ENOTDIR);
    }
    return false;
}

std::string openablePathText(const std::filesystem::path& path) {
    return pathToUtf8(path);
}

std::filesystem::path shellPath(const std::filesystem::path& path) {
    return path;
}

std::optional<std::filesystem::path> userConfigDirectory() {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
        return std::filesystem::path(config);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".config";
    }
    // When HOME is unset or empty, the home folder comes from the password database.
    if (const passwd* user = getpwuid(getuid());
        user != nullptr && user->pw_dir != nullptr && *user->pw_dir != '\0') {
        return std::filesystem::path(user->pw_dir) / ".config";
    }
    return std::nullopt;
}

} // namespace tallyvane::platform
