/*
 * Builds the registry that POSIX builds read, from files only. readRegistryFile checks a file's
 * type and size before and after opening it and reads it into memory, and registryFileBytes turns
 * any refusal into a message through say. openSystemRegistry tries its sources in a fixed order
 * and stops at the first one that is there: the file TALLYVANE_REGISTRY names, then registry.reg
 * beside the program, then the Wine prefix's system.reg and user.reg. systemRegistryLocation
 * reports which source that order picks without reading it.
 */
#include "core/platform/files.h"
#include "core/platform/regfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane::platform {

std::optional<std::string> readRegistryFile(const std::filesystem::path& path,
                                            std::string& refusal) {
    // Callers tell a missing file (no bytes, empty refusal) from a refused one (no bytes, a
    // reason) by this text alone, so it must start empty.
    refusal.clear();
    // Sets a reason only for a non-regular or oversized file and returns whether one is set; with
    // the 64 MiB limit the size reason reads "it is larger than 64 MiB".
    const auto refuse = [&refusal](const struct stat& info) {
        if (!S_ISREG(info.st_mode)) {
            refusal = "it is not a regular file";
        } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxRegistryFileBytes) {
            refusal = "it is larger than " + std::to_string(kMaxRegistryFileBytes / (1024 * 1024)) +
                      " MiB";
        }
        return !refusal.empty();
    };
    // The type is looked at before opening, so that no device is opened, and again on
    // the open file; the open is non-blocking, so a FIFO swapped in cannot hang it.
    struct stat info {};
    // stat follows links, so a link to a regular file passes; ENOENT leaves refusal empty, while
    // any other failure (EACCES, say) gives the system's text.
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            refusal = std::strerror(errno);
        }
        return std::nullopt;
    }
    if (refuse(info)) {
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A file removed between stat and open also counts as missing.
        if (errno != ENOENT) {
            refusal = std::strerror(errno);
        }
        return std::nullopt;
    }
    // Closes the descriptor on every return below, the successful one included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0 || refuse(info)) {
        return std::nullopt;
    }
    std::string bytes;
    // Safe to reserve here: refuse has already capped st_size at the limit.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            refusal = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) {
            return bytes;
        }
        // A file that grows while it is read is still read only up to the limit.
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxRegistryFileBytes) {
            // Pushes the size past the limit so that refuse writes the too-large reason, as for a
            // file that was too large from the start.
            info.st_size = static_cast<off_t>(kMaxRegistryFileBytes + 1);
            refuse(info);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

namespace {

void say(const RegistryNotice& notice, const std::string& message) {
    if (notice) {
        notice(message);
    } else {
        std::cerr << "Tallyvane: " << message << ".\n";
    }
}

// A registry file's bytes; a file that is there but refused is reported to the notice
// (or on standard error) and read as if it were missing.
std::optional<std::string> registryFileBytes(const std::filesystem::path& path,
                                             const RegistryNotice& notice) {
    std::string refusal;
    auto bytes = readRegistryFile(path, refusal);
    // A reason is set only when the file exists but is not read; a missing file stays silent.
    if (!refusal.empty()) {
        say(notice, "registry file " + pathToUtf8(path) + " is not read: " + refusal);
    }
    return bytes;
}

// The Wine prefix read when no registry file is: WINEPREFIX, else ~/.wine; empty
// without either.
std::filesystem::path winePrefix() {
    // An empty variable counts as unset, here and for HOME.
    if (const char* wine = std::getenv("WINEPREFIX"); wine && *wine) {
        return pathFromUtf8(wine);
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return pathFromUtf8(home) / ".wine";
    }
    return {};
}

} // namespace

RegistryLocation systemRegistryLocation(const std::filesystem::path& programDir) {
    RegistryLocation location;
    // A named file wins even when it is missing; then no other source is looked at.
    if (const char* named = std::getenv("TALLYVANE_REGISTRY"); named && *named) {
        location.kind = RegistryLocation::Kind::File;
        location.path = pathFromUtf8(named);
        location.named = true;
        return location;
    }
    const auto beside = programDir / "registry.reg";
    std::error_code ec;
    // Any filesystem error leaves ec set and falls through to the Wine prefix.
    if (std::filesystem::is_regular_file(beside, ec) &&
        std::filesystem::file_size(beside, ec) <= kMaxRegistryFileBytes && !ec) {
        location.kind = RegistryLocation::Kind::File;
        location.path = beside;
        return location;
    }
    location.kind = RegistryLocation::Kind::WinePrefix;
    location.path = winePrefix();
    return location;
}

std::unique_ptr<Registry> openSystemRegistry(const std::filesystem::path& programDir,
                                             const RegistryNotice& notice) {
    auto data = std::make_unique<RegistryData>();

    if (const char* named = std::getenv("TALLYVANE_REGISTRY"); named && *named) {
        const std::filesystem::path path = pathFromUtf8(named);
        // A missing or refused named file leaves the registry empty rather than falling back to
        // registry.reg.
        if (auto bytes = registryFileBytes(path, notice)) {
            if (!data->addRegFile(*bytes)) {
                say(notice, "registry file " + pathToUtf8(path) +
                                " is not read: " + std::string(kNotARegistryFile));
            }
        }
        return data;
    }

    // Once registry.reg is read, the Wine prefix is not consulted, whatever addRegFile returns.
    if (auto bytes = registryFileBytes(programDir / "registry.reg", notice)) {
        data->addRegFile(*bytes);
        return data;
    }

    const std::filesystem::path prefix = winePrefix();
    if (prefix.empty()) {
        return data;
    }
    // The prefix is captured by value: RegistryData keeps the mapper and calls it later, when
    // values are read.
    const auto toHost = [prefix](const std::string& p) { return wineToHostPath(prefix, p); };
    // The two files go under different roots, and either may be missing without affecting the
    // other.
    if (auto bytes = registryFileBytes(prefix / "system.reg", notice)) {
        data->addWineFile(*bytes, RootKey::LocalMachine, toHost);
    }
    if (auto bytes = registryFileBytes(prefix / "user.reg", notice)) {
        data->addWineFile(*bytes, RootKey::CurrentUser, toHost);
    }
    return data;
}

} // namespace tallyvane::platform
