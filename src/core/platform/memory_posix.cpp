#include "platform/memory.h"

#include <malloc.h>

#include <algorithm>

namespace tallyvane::platform {

void keepLargeBlocksForReuse(std::size_t bytes) {
    // glibc serves blocks from the heap up to its largest mmap threshold (32 MiB on
    // 64-bit systems) and keeps them there while the free top of the heap stays below
    // the trim threshold.
    constexpr std::size_t kLargestThreshold = std::size_t{32} * 1024 * 1024;
    const std::size_t threshold = std::min(bytes, kLargestThreshold);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(threshold));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * threshold));
}

} // namespace tallyvane::platform
