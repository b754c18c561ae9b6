#include "core/platform/tempfiles.h"

#include "core/platform/files.h"
#include "core/platform/wintext.h"

#include <windows.h>

#include <atomic>
#include <cstring>

namespace tallyvane::platform {

namespace {

// Long enough for the longest path the system takes (with the "\\?\" prefix).
constexpr std::size_t kPathChars = 32768;

struct Slot {
    std::atomic<bool> used{false};
    wchar_t path[kPathChars];
};

Slot slots[kTemporaryFileSlots];

} // namespace

int noteTemporaryFile(const std::filesystem::path& path) {
    // In the form the file was made with, so that a long path is removed too.
    const std::wstring native = apiPath(pathToUtf8(path));
    if (native.size() >= kPathChars) {
        return -1;
    }
    for (int i = 0; i < kTemporaryFileSlots; ++i) {
        bool expected = false;
        // The slot is taken first and filled before it counts: a handler that runs in
        // between sees an empty name.
        if (slots[i].used.compare_exchange_strong(expected, true)) {
            slots[i].path[0] = L'\0';
            std::atomic_thread_fence(std::memory_order_seq_cst);
            std::memcpy(slots[i].path, native.c_str(), (native.size() + 1) * sizeof(wchar_t));
            std::atomic_thread_fence(std::memory_order_seq_cst);
            return i;
        }
    }
    return -1;
}

void forgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < kTemporaryFileSlots) {
        slots[slot].path[0] = L'\0';
        std::atomic_thread_fence(std::memory_order_seq_cst);
        slots[slot].used.store(false);
    }
}

void removeTemporaryFiles() noexcept {
    // The console control handler runs on a thread of its own while the program's thread
    // may still hold the file open: it is opened with FILE_SHARE_DELETE, so the name goes
    // now and the data when the process ends.
    for (Slot& slot : slots) {
        if (slot.used.load() && slot.path[0] != L'\0') {
            DeleteFileW(slot.path);
        }
    }
}

} // namespace tallyvane::platform
