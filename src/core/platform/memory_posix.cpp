#include "core/platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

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

namespace {

// Blocks of at least this size are mapped; smaller ones come from malloc.
constexpr std::size_t kMappedBytes = std::size_t{256} * 1024;

bool mapped(std::size_t bytes) {
#ifdef __linux__
    return bytes >= kMappedBytes;
#else
    (void)bytes;
    return false;
#endif
}

std::size_t pageRounded(std::size_t bytes) {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

void* mapBlock(std::size_t bytes) {
    void* block = mmap(nullptr, pageRounded(bytes), PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    return block;
}

void freeBlock(void* block, std::size_t bytes) {
    if (block == nullptr) {
        return;
    }
    if (mapped(bytes)) {
        munmap(block, pageRounded(bytes));
    } else {
        std::free(block);
    }
}

} // namespace

void* resizeBlock(void* block, std::size_t oldBytes, std::size_t newBytes) {
    if (block == nullptr) {
        oldBytes = 0;
    }
    if (newBytes == 0) {
        freeBlock(block, oldBytes);
        return nullptr;
    }
#ifdef __linux__
    if (mapped(oldBytes) && mapped(newBytes)) {
        void* moved = mremap(block, pageRounded(oldBytes), pageRounded(newBytes), MREMAP_MAYMOVE);
        if (moved == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return moved;
    }
#endif
    if (!mapped(oldBytes) && !mapped(newBytes)) {
        void* resized = std::realloc(block, newBytes);
        if (resized == nullptr) {
            throw std::bad_alloc();
        }
        return resized;
    }
    // From the heap to a mapping or back: copy what is kept.
    void* fresh = mapped(newBytes) ? mapBlock(newBytes) : std::malloc(newBytes);
    if (fresh == nullptr) {
        throw std::bad_alloc();
    }
    if (block != nullptr) {
        std::memcpy(fresh, block, std::min(oldBytes, newBytes));
    }
    freeBlock(block, oldBytes);
    return fresh;
}

} // namespace tallyvane::platform
