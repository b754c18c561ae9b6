// The parts of ReplacementFile that do not depend on the operating system.
#include "core/platform/replacefile.h"

#include "core/platform/tempfiles.h"

#include <random>

namespace tallyvane::platform {

std::string ReplacementFile::temporaryName() {
    // 36 symbols (sizeof counts the terminator, hence the minus one); 4 prefix characters, 6
    // symbols and ".tmp" make the 14 of kReplacementNameLength.
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, seeded once, so threads naming files at once share no state.
    thread_local std::mt19937 rng{std::random_device{}()};
    std::string name(kReplacementPrefix);
    for (int i = 0; i < 6; ++i) {
        name += kDigits[rng() % (sizeof kDigits - 1)];
    }
    return name + ".tmp";
}

ReplacementFile::~ReplacementFile() {
    discard();
}

bool ReplacementFile::open(const std::filesystem::path& target) {
    // Any earlier temporary file is removed and the flags reset, so one object can be opened
    // again.
    discard();
    error_.clear();
    direct_ = false;
    handedOver_ = false;
    return prepare(target);
}

bool ReplacementFile::createNoted(const std::filesystem::path& name) {
    // Noted before it exists, so that an interruption right after its creation removes it.
    noted_ = noteTemporaryFile(name);
    if (file_.createNew(name)) {
        return true;
    }
    forgetTemporaryFile(noted_); // leaves errno alone: the caller reads it
    noted_ = -1;
    return false;
}

std::filesystem::path ReplacementFile::handOver() {
    file_.close();
    handedOver_ = true;
    // A direct write has no temporary file, so the writer gets the target itself.
    return direct_ ? place_ : temporary_;
}

bool ReplacementFile::commit() {
    // Written directly into a device or pipe: there is nothing to rename, so closing finishes it.
    if (direct_) {
        const bool closed = file_.close();
        if (!closed) {
            error_ = file_.errorText();
        }
        direct_ = false;
        return closed;
    }
    if (temporary_.empty()) {
        error_ = "nothing to write";
        return false;
    }
    if (!flushTemporary() || !moveIntoPlace()) {
        discard();
        return false;
    }
    // Cleared before the destructor's discard() runs, which would otherwise unlink the name that
    // was just renamed away.
    temporary_.clear();
    forgetTemporaryFile(noted_);
    noted_ = -1;
    return true;
}

bool ReplacementFile::flushTemporary() {
    // The handle was closed at handOver, so the file is reopened by name to sync it.
    if (handedOver_) {
        return flushHandedOver();
    }
    // Syncing comes before the rename so the target never names incomplete bytes.
    if (!file_.syncToDisk() || !file_.close()) {
        error_ = file_.errorText();
        return false;
    }
    return true;
}

void ReplacementFile::discard() {
    file_.close();
    if (!temporary_.empty()) {
        removeTemporary();
        temporary_.clear();
    }
    forgetTemporaryFile(noted_);
    noted_ = -1;
    direct_ = false;
}

bool replaceFileContents(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error) {
    ReplacementFile file;
    const bool ok = file.open(target) && file.file().write(bytes) && file.commit();
    if (!ok && error != nullptr) {
        *error = file.errorText().empty() ? file.file().errorText() : file.errorText();
    }
    return ok;
}

bool canReplaceFile(const std::filesystem::path& target) {
    std::error_code ec;
    const auto status = std::filesystem::status(target, ec);
    // A status error counts as not existing, and the probe below decides.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return false;
    }
    ReplacementFile probe;
    // Its destructor discards the temporary file it created.
    return probe.open(target); // the temporary file goes with the probe
}

} // namespace tallyvane::platform
