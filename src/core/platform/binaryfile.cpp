// The parts of BinaryFile that do not depend on the operating system.
#include "core/platform/binaryfile.h"

#include <utility>

namespace tallyvane::platform {

BinaryFile::~BinaryFile() {
    close();
}

// The moved-from object gets kNoHandle, so only this object holds the handle afterwards.
BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : handle_(other.handle_), size_(other.size_), error_(std::move(other.error_)) {
    other.handle_ = kNoHandle;
}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
    if (this != &other) {
        // Closing first keeps the handle held before from being left open.
        close();
        handle_ = other.handle_;
        size_ = other.size_;
        error_ = std::move(other.error_);
        other.handle_ = kNoHandle;
    }
    return *this;
}

bool BinaryFile::create(const std::filesystem::path& path) {
    close();
    return adopt(openForWriting(path, Creation::replaceExisting));
}

bool BinaryFile::createNew(const std::filesystem::path& path) {
    close();
    return adopt(openForWriting(path, Creation::onlyNew));
}

bool BinaryFile::adopt(Handle handle) {
    if (handle == kNoHandle) {
        fail();
        return false;
    }
    handle_ = handle;
    // write() appends at size_, so a newly adopted file is written from its start.
    size_ = 0;
    return true;
}

bool BinaryFile::write(std::string_view bytes) {
    // size_ grows only after a successful write, so after a failure the next append uses the same
    // offset.
    if (!writeAt(size_, bytes)) {
        return false;
    }
    size_ += bytes.size();
    return true;
}

} // namespace tallyvane::platform
