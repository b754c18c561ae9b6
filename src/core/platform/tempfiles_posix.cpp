/*
 * Keeps the names of temporary files in a fixed static array, so that an interruption handler can
 * remove them without allocating or locking. noteTemporaryFile claims a free slot by
 * compare-exchange and then copies the name in. forgetTemporaryFile empties the name before
 * freeing the slot. removeTemporaryFiles unlinks each slot that is in use and has a non-empty
 * name.
 */
#include "core/platform/tempfiles.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace tallyvane::platform {

namespace {

struct Slot {
    std::atomic<bool> used{false};
    char path[PATH_MAX];
};

Slot slots[kTemporaryFileSlots];

} // namespace

int noteTemporaryFile(const std::filesystem::path& path) {
    const std::string& native = path.native();
    // The terminating NUL needs a byte too, so a name of exactly PATH_MAX bytes is refused.
    if (native.size() >= PATH_MAX) {
        return -1;
    }
    for (int i = 0; i < kTemporaryFileSlots; ++i) {
        bool expected = false;
        // The slot is taken first and filled before it counts: a handler that runs in
        // between sees an empty name.
        if (slots[i].used.compare_exchange_strong(expected, true)) {
            slots[i].path[0] = '\0';
            std::atomic_signal_fence(std::memory_order_seq_cst);
            std::memcpy(slots[i].path, native.c_str(), native.size() + 1);
            std::atomic_signal_fence(std::memory_order_seq_cst);
            return i;
        }
    }
    return -1;
}

void forgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < kTemporaryFileSlots) {
        slots[slot].path[0] = '\0';
        // The name is emptied before the slot is freed, so a handler that runs between the two
        // steps never unlinks a file that was already forgotten.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        slots[slot].used.store(false);
    }
}

void removeTemporaryFiles() noexcept {
    for (Slot& slot : slots) {
        if (slot.used.load() && slot.path[0] != '\0') {
            ::unlink(slot.path);
        }
    }
}

} // namespace tallyvane::platform
