#include "platform/files.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tallyvane::platform {

std::filesystem::path executableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return std::filesystem::current_path();
    }
    return std::filesystem::path(std::string(buffer, static_cast<std::size_t>(n))).parent_path();
}

bool fileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool directoryExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::optional<std::filesystem::path> userConfigDirectory() {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
        return std::filesystem::path(config);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".config";
    }
    if (const passwd* user = getpwuid(getuid());
        user != nullptr && user->pw_dir != nullptr && *user->pw_dir != '\0') {
        return std::filesystem::path(user->pw_dir) / ".config";
    }
    return std::nullopt;
}

} // namespace tallyvane::platform
