/*
 * Implements BinaryFile on POSIX. The object keeps a file descriptor in handle_, reads and writes
 * at explicit offsets through pread and pwrite, and on a failing call stores the errno text in
 * error_ through fail(). openForReading and createTemporary close any descriptor already held
 * before opening a new one, while openForWriting only returns a descriptor and keeps nothing.
 */
#include "core/platform/binaryfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tallyvane::platform {

// Reads errno, so it must run straight after the failing system call, before anything else can
// change errno.
void BinaryFile::fail() {
    error_ = std::strerror(errno);
}

BinaryFile::Handle BinaryFile::openForWriting(const std::filesystem::path& path,
                                              Creation creation) {
    // O_EXCL makes the open fail when the file already exists; otherwise O_TRUNC empties an
    // existing file. The 0666 mode is further reduced by the process umask.
    const int mode = creation == Creation::onlyNew ? O_EXCL : O_TRUNC;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | mode | O_CLOEXEC, 0666);
    // A failure yields kNoHandle and leaves error_ untouched; errno still holds the reason for the
    // caller.
    return fd < 0 ? kNoHandle : fd;
}

bool BinaryFile::openForReading(const std::filesystem::path& path) {
    close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return adopt(fd < 0 ? kNoHandle : fd);
}

bool BinaryFile::syncToDisk() {
    if (::fsync(static_cast<int>(handle_)) != 0) {
        fail();
        return false;
    }
    return true;
}

bool BinaryFile::createTemporary(std::string_view prefix) {
    close();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error_ = ec.message();
        return false;
    }
    std::string name = (folder / (std::string(prefix) + "XXXXXX")).string();
    // mkstemp replaces the trailing six X characters in place, which is why it gets the string's
    // writable buffer.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        fail();
        return false;
    }
    // Unlinked at once: the data lives as long as the descriptor, and nothing stays
    // behind even when the program ends abruptly.
    ::unlink(name.c_str());
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    handle_ = fd;
    // The file was just created, so its size starts at zero.
    size_ = 0;
    return true;
}

bool BinaryFile::writeAt(std::uint64_t offset, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    auto at = static_cast<off_t>(offset);
    // Decided once, from the starting offset: only a write that begins exactly at the current size
    // may fall back to a plain write.
    const bool appending = offset == size_;
    while (left > 0) {
        ssize_t n = ::pwrite(static_cast<int>(handle_), p, left, at);
        if (n < 0 && errno == ESPIPE && appending) {
            // A pipe or a terminal has no offsets: what is appended is written in order.
            n = ::write(static_cast<int>(handle_), p, left);
        }
        if (n < 0) {
            // A write interrupted by a signal is simply retried at the same position.
            if (errno == EINTR) {
                continue;
            }
            fail();
            return false;
        }
        // pwrite may write fewer bytes than asked; the rest goes in the next round.
        p += n;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Returns the byte count of one pread, which may be short, 0 at end of file, or -1 after recording
// the error; only EINTR is retried.
std::int64_t BinaryFile::readAt(std::uint64_t offset, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n =
            ::pread(static_cast<int>(handle_), buffer, size, static_cast<off_t>(offset));
        if (n >= 0) {
            return n;
        }
        if (errno != EINTR) {
            fail();
            return -1;
        }
    }
}

bool BinaryFile::close() {
    if (handle_ == kNoHandle) {
        return true;
    }
    const int rc = ::close(static_cast<int>(handle_));
    // Cleared before rc is checked, so the object counts as closed even when close reports an
    // error.
    handle_ = kNoHandle;
    if (rc != 0) {
        fail();
        return false;
    }
    return true;
}

} // namespace tallyvane::platform
