#include "core/platform/memory.h"

#include <cstdlib>
#include <new>

namespace tallyvane::platform {

// The Windows heap keeps freed blocks for reuse by itself.
void keepLargeBlocksForReuse(std::size_t) {}

void* resizeBlock(void* block, std::size_t, std::size_t newBytes) {
    if (newBytes == 0) {
        std::free(block);
        return nullptr;
    }
    void* resized = std::realloc(block, newBytes);
    if (resized == nullptr) {
        throw std::bad_alloc();
    }
    return resized;
}

} // namespace tallyvane::platform
