#include "core/platform/replacefile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tallyvane::platform {

namespace {

std::string systemError() {
    return std::strerror(errno);
}

// The path a chain of links at the end of target leads to (target itself when it is no
// link); relative links count from the link's folder.
std::filesystem::path followLinks(std::filesystem::path target) {
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
            break;
        }
        const std::filesystem::path to = std::filesystem::read_symlink(target, ec);
        if (ec) {
            break;
        }
        target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return target;
}

} // namespace

bool ReplacementFile::prepare(const std::filesystem::path& target) {
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        error_ = systemError();
        return false;
    }
    if (exists && S_ISDIR(st.st_mode)) {
        error_ = std::strerror(EISDIR);
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a pipe (/dev/stdout among them): nothing to put in its place.
        place_ = target;
        if (!file_.create(place_)) {
            error_ = file_.errorText();
            return false;
        }
        direct_ = true;
        return true;
    }
    place_ = followLinks(target);
    if (exists) {
        // The program replaces only files it may write: a read-only file stays.
        const int probe = ::open(place_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (probe < 0) {
            error_ = systemError();
            return false;
        }
        ::close(probe);
    }
    std::filesystem::path folder = place_.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path name = folder / temporaryName();
        if (createNoted(name)) {
            temporary_ = std::move(name);
            break;
        }
        if (errno != EEXIST) {
            error_ = file_.errorText();
            return false;
        }
    }
    if (temporary_.empty()) {
        error_ = std::strerror(EEXIST);
        return false;
    }
    // The new file keeps the permissions of the one it replaces; a new one gets what the
    // user's file-creation mask allows (it was created so).
    if (exists && ::chmod(temporary_.c_str(), st.st_mode & 07777) != 0) {
        error_ = systemError();
        discard();
        return false;
    }
    return true;
}

bool ReplacementFile::flushHandedOver() {
    const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = systemError();
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced) {
        error_ = systemError();
    }
    ::close(fd);
    return synced;
}

bool ReplacementFile::moveIntoPlace() {
    if (::rename(temporary_.c_str(), place_.c_str()) != 0) {
        error_ = systemError();
        return false;
    }
    // The rename itself goes to the disk with the folder (best effort: some file
    // systems cannot sync a folder).
    std::filesystem::path folder = place_.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void ReplacementFile::removeTemporary() {
    ::unlink(temporary_.c_str());
}

} // namespace tallyvane::platform
