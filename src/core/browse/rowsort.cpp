#include "browse/rowsort.h"

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TALLYVANE_SCAN_SSE2 1
#endif

namespace tallyvane {

namespace {

// Keys are read a block at a time past the ends of a range: the key array carries this
// many padding keys before and after the rows, the smallest before and the largest after,
// so a scan always stops inside the array.
constexpr std::ptrdiff_t kPad = 4;
constexpr std::uint32_t kLargest = std::numeric_limits<std::int32_t>::max();

// The first position from i on whose key is not below pivot.
std::ptrdiff_t scanUp(const std::uint32_t* key, std::ptrdiff_t i, std::uint32_t pivot) {
#ifdef TALLYVANE_SCAN_SSE2
    const __m128i p = _mm_set1_epi32(static_cast<int>(pivot));
    for (;; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + i));
        const int below = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(v, p)));
        if (below != 0xF) {
            return i + __builtin_ctz(static_cast<unsigned>(~below & 0xF));
        }
    }
#else
    while (key[i] < pivot) {
        ++i;
    }
    return i;
#endif
}

// The last position from j down whose key is not above pivot.
std::ptrdiff_t scanDown(const std::uint32_t* key, std::ptrdiff_t j, std::uint32_t pivot) {
#ifdef TALLYVANE_SCAN_SSE2
    const __m128i p = _mm_set1_epi32(static_cast<int>(pivot));
    for (;; j -= 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + j - 3));
        const int above = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, p)));
        if (above != 0xF) {
            // Lane 3 is position j; the highest lane not above the pivot is the answer.
            return j - 3 + (31 - __builtin_clz(static_cast<unsigned>(~above & 0xF)));
        }
    }
#else
    while (key[j] > pivot) {
        --j;
    }
    return j;
#endif
}

} // namespace

void quicksortRows(std::vector<std::uint32_t>& keys, std::vector<std::uint32_t>& rows) {
    const std::size_t n = keys.size();
    if (n < 2) {
        return;
    }
    if (n >= kLargest) {
        throw std::length_error("Too many rows to sort");
    }
    // Padded copy of the keys: positions kPad ... kPad + n - 1 are the rows.
    std::vector<std::uint32_t> padded(n + 2 * kPad, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (keys[i] >= kLargest) {
            throw std::length_error("Sort key out of range");
        }
        padded[kPad + i] = keys[i];
    }
    for (std::ptrdiff_t i = 0; i < kPad; ++i) {
        padded[kPad + n + i] = kLargest;
    }
    std::uint32_t* key = padded.data() + kPad;
    std::uint32_t* row = rows.data();

    // The left part of each partition waits on a stack instead of a recursive call; the
    // parts are disjoint, so the order they are sorted in changes nothing.
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> pending;
    pending.emplace_back(0, static_cast<std::ptrdiff_t>(n) - 1);
    while (!pending.empty()) {
        auto [left, right] = pending.back();
        pending.pop_back();
        std::ptrdiff_t i;
        do {
            i = left;
            std::ptrdiff_t j = right;
            const std::uint32_t pivot = key[(left + right) / 2];
            do {
                i = scanUp(key, i, pivot);
                j = scanDown(key, j, pivot);
                if (i <= j) {
                    std::swap(key[i], key[j]);
                    std::swap(row[i], row[j]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (left < j) {
                pending.emplace_back(left, j);
            }
            left = i;
        } while (i < right);
    }
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = key[i];
    }
}

} // namespace tallyvane
