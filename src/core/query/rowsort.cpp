#include "core/query/rowsort.h"

#include "core/inventory/sharedparts.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <numeric>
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

// The first position from i on whose key is not below pivot. A block of four keys is
// read at a time while it lies below limit (the partition's end, so the scan never reads
// keys another thread may be moving); then one at a time.
std::ptrdiff_t scanUp(const std::uint32_t* key, std::ptrdiff_t i, std::ptrdiff_t limit,
                      std::uint32_t pivot) {
#ifdef TALLYVANE_SCAN_SSE2
    const __m128i p = _mm_set1_epi32(static_cast<int>(pivot));
    for (; i + 3 <= limit; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + i));
        const int below = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(v, p)));
        if (below != 0xF) {
            return i + std::countr_zero(static_cast<unsigned>(~below & 0xF));
        }
    }
#endif
    while (key[i] < pivot) {
        ++i;
    }
    return i;
}

// The last position from j down whose key is not above pivot (blocks while they lie above
// limit, the partition's start).
std::ptrdiff_t scanDown(const std::uint32_t* key, std::ptrdiff_t j, std::ptrdiff_t limit,
                        std::uint32_t pivot) {
#ifdef TALLYVANE_SCAN_SSE2
    const __m128i p = _mm_set1_epi32(static_cast<int>(pivot));
    for (; j - 3 >= limit; j -= 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + j - 3));
        const int above = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(v, p)));
        if (above != 0xF) {
            // Lane 3 is position j; the highest lane not above the pivot is the answer.
            return j - 3 + (31 - std::countl_zero(static_cast<unsigned>(~above & 0xF)));
        }
    }
#endif
    while (key[j] > pivot) {
        --j;
    }
    return j;
}

using Range = std::pair<std::ptrdiff_t, std::ptrdiff_t>;

#ifdef TALLYVANE_SCAN_SSE2
// For the 16 * quarters keys from key[0] on: bit k set where key[k] is below pivot (below)
// or above it (above).
template <bool below, int quarters>
std::uint64_t compareBlock(const std::uint32_t* key, std::uint32_t pivot) {
    const __m128i p = _mm_set1_epi32(static_cast<int>(pivot));
    std::uint64_t mask = 0;
    for (int quarter = 0; quarter < quarters; ++quarter) {
        __m128i lanes[4];
        for (int k = 0; k < 4; ++k) {
            const __m128i v =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + 16 * quarter + 4 * k));
            lanes[k] = below ? _mm_cmplt_epi32(v, p) : _mm_cmpgt_epi32(v, p);
        }
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(lanes[0], lanes[1]),
                                              _mm_packs_epi32(lanes[2], lanes[3]));
        mask |=
            static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes)) & 0xFFFFu)
            << (16 * quarter);
    }
    return mask;
}
#endif

// The first exchanges of a partition of key[left ... right] around pivot, in blocks of 64
// positions (16 where fewer are left): the scan from the left stops at every key not below
// the pivot and the scan from the right at every key not above it, so the n-th exchange
// takes the n-th stop of each side, as long as the two have not met. Each block's stops
// are found at once, which spares the processor a mispredicted branch at every stop.
// Returns where the two scans go on from, one key at a time, for the rest: the exchanges
// made and the positions are those of the plain partition at that point.
std::pair<std::ptrdiff_t, std::ptrdiff_t> exchangeInBlocks(std::uint32_t* key, std::uint32_t* row,
                                                           std::ptrdiff_t left,
                                                           std::ptrdiff_t right,
                                                           std::uint32_t pivot) {
#ifdef TALLYVANE_SCAN_SSE2
    std::ptrdiff_t low = left;    // the next position the left scan has not looked at
    std::ptrdiff_t high = right;  // the same for the right scan
    std::uint64_t leftStops = 0;  // stops not yet exchanged, bit k: position leftBlock + k
    std::uint64_t rightStops = 0; // bit 63 - k: position rightBlock - k
    std::ptrdiff_t leftBlock = left;
    std::ptrdiff_t rightBlock = right;
    for (;;) {
        if (leftStops == 0) {
            leftBlock = low;
            if (high - low + 1 >= 64) {
                leftStops = ~compareBlock<true, 4>(key + low, pivot);
                low += 64;
            } else if (high - low + 1 >= 16) {
                leftStops = ~compareBlock<true, 1>(key + low, pivot) & 0xFFFFu;
                low += 16;
            } else {
                break;
            }
        }
        if (rightStops == 0) {
            rightBlock = high;
            if (high - low + 1 >= 64) {
                rightStops = ~compareBlock<false, 4>(key + high - 63, pivot);
                high -= 64;
            } else if (high - low + 1 >= 16) {
                rightStops = (~compareBlock<false, 1>(key + high - 15, pivot) & 0xFFFFu) << 48;
                high -= 16;
            } else {
                break;
            }
        }
        while (leftStops != 0 && rightStops != 0) {
            const std::ptrdiff_t i = leftBlock + std::countr_zero(leftStops);
            const int fromTop = std::countl_zero(rightStops);
            const std::ptrdiff_t j = rightBlock - fromTop;
            std::swap(key[i], key[j]);
            std::swap(row[i], row[j]);
            leftStops &= leftStops - 1;
            rightStops &= ~(std::uint64_t{1} << (63 - fromTop));
        }
    }
    return {leftStops != 0 ? leftBlock + std::countr_zero(leftStops) : low,
            rightStops != 0 ? rightBlock - std::countl_zero(rightStops) : high};
#else
    (void)key;
    (void)row;
    (void)pivot;
    return {left, right};
#endif
}

// Parts at least this large go to the shared list, where another thread may take them.
constexpr std::ptrdiff_t kShareRows = 16384;
// Below this many rows a sort runs on the calling thread alone.
constexpr std::size_t kThreadedRows = 65536;

// Parts up to this many rows whose keys are all equal are arranged at once (below).
constexpr std::ptrdiff_t kEqualRun = 256;

// Where the sort leaves the rows of a part whose keys are all equal. Every comparison
// there stops both scans, so the exchanges, and the rows' final places, depend on the
// part's length alone: order(n)[k] is the position (in the part) of the row that ends at
// position k. Worked out once per length by the same steps the sort takes; a part of
// equal keys then costs one pass instead of a sort of its own.
class EqualKeyOrders {
public:
    const std::vector<std::uint32_t>& order(std::ptrdiff_t length) {
        const auto n = static_cast<std::size_t>(length);
        if (orders_.size() <= n) {
            orders_.resize(n + 1);
        }
        std::vector<std::uint32_t>& order = orders_[n];
        if (order.empty()) {
            order.resize(n);
            std::iota(order.begin(), order.end(), std::uint32_t{0});
            std::vector<Range> pending{Range(0, length - 1)};
            while (!pending.empty()) {
                auto [left, right] = pending.back();
                pending.pop_back();
                while (left < right) {
                    std::ptrdiff_t i = left;
                    std::ptrdiff_t j = right;
                    do {
                        std::swap(order[static_cast<std::size_t>(i)],
                                  order[static_cast<std::size_t>(j)]);
                        ++i;
                        --j;
                    } while (i <= j);
                    if (left < j) {
                        pending.emplace_back(left, j);
                    }
                    left = i;
                }
            }
        }
        return order;
    }

    // Arranges the rows row[left ... right], whose keys are all equal, as the sort would.
    void arrange(std::uint32_t* row, std::ptrdiff_t left, std::ptrdiff_t right) {
        const std::vector<std::uint32_t>& places = order(right - left + 1);
        moved_.assign(row + left, row + right + 1);
        for (std::size_t k = 0; k < places.size(); ++k) {
            row[left + static_cast<std::ptrdiff_t>(k)] = moved_[places[k]];
        }
    }

private:
    std::vector<std::vector<std::uint32_t>> orders_;
    std::vector<std::uint32_t> moved_;
};

// Whether key[left ... right] are all equal (looks no further than the first that
// differs).
bool keysAllEqual(const std::uint32_t* key, std::ptrdiff_t left, std::ptrdiff_t right) {
    for (std::ptrdiff_t k = left + 1; k <= right; ++k) {
        if (key[k] != key[left]) {
            return false;
        }
    }
    return true;
}

// What one thread keeps while it sorts.
struct SortWork {
    std::vector<Range> pending;
    EqualKeyOrders equal;
};

// Sorts the range and every part it is split into, except the large left parts, which
// share() is offered (it returns false to keep one here).
template <typename Share>
void sortRange(std::uint32_t* key, std::uint32_t* row, Range range, SortWork& work, Share&& share) {
    std::vector<Range>& pending = work.pending;
    pending.push_back(range);
    while (!pending.empty()) {
        auto [left, right] = pending.back();
        pending.pop_back();
        while (left < right) {
            if (right - left < kEqualRun && keysAllEqual(key, left, right)) {
                work.equal.arrange(row, left, right);
                break;
            }
            const std::uint32_t pivot = key[(left + right) / 2];
            auto [i, j] = exchangeInBlocks(key, row, left, right, pivot);
            do {
                i = scanUp(key, i, right, pivot);
                j = scanDown(key, j, left, pivot);
                if (i <= j) {
                    std::swap(key[i], key[j]);
                    std::swap(row[i], row[j]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (left < j && !(j - left >= kShareRows && share(Range(left, j)))) {
                pending.emplace_back(left, j);
            }
            left = i;
        }
    }
}

} // namespace

namespace {

// Sorts rows by the keys that keyAt(i) gives for rows[i], which must be below kLargest.
// Returns the keys in their sorted order, with padding around them.
template <typename KeyAt>
std::vector<std::uint32_t> sortByKeys(std::vector<std::uint32_t>& rows, KeyAt&& keyAt,
                                      unsigned threads) {
    const std::size_t n = rows.size();
    if (n >= kLargest) {
        throw std::length_error("Too many rows to sort");
    }
    // The keys with padding: positions kPad ... kPad + n - 1 are the rows.
    std::vector<std::uint32_t> padded(n + 2 * kPad);
    std::fill_n(padded.begin(), kPad, 0);
    std::fill_n(padded.end() - kPad, kPad, kLargest);
    std::uint32_t* key = padded.data() + kPad;
    for (std::size_t i = 0; i < n; ++i) {
        key[i] = keyAt(i);
        if (key[i] >= kLargest) {
            throw std::length_error("Sort key out of range");
        }
    }
    if (n < 2) {
        return padded;
    }
    std::uint32_t* row = rows.data();
    const Range whole(0, static_cast<std::ptrdiff_t>(n) - 1);
    if (threads <= 1 || n < kThreadedRows) {
        SortWork work;
        sortRange(key, row, whole, work, [](Range) { return false; });
    } else {
        workOnSharedParts<SortWork>(whole, threads,
                                    [&](Range part, SortWork& work, const auto& share) {
                                        sortRange(key, row, part, work, share);
                                    });
    }
    return padded;
}

} // namespace

void quicksortRows(std::vector<std::uint32_t>& keys, std::vector<std::uint32_t>& rows,
                   unsigned threads) {
    if (keys.size() != rows.size()) {
        throw std::invalid_argument("One sort key per row is needed");
    }
    const std::vector<std::uint32_t> sorted = sortByKeys(
        rows, [&keys](std::size_t i) { return keys[i]; }, threads);
    std::copy_n(sorted.begin() + kPad, keys.size(), keys.begin());
}

void quicksortRowsByKey(std::vector<std::uint32_t>& rows, std::span<const std::uint32_t> keyOfRow,
                        unsigned threads) {
    sortByKeys(
        rows,
        [&](std::size_t i) {
            const std::uint32_t row = rows[i];
            if (row >= keyOfRow.size()) {
                throw std::out_of_range("A row without a sort key");
            }
            return keyOfRow[row];
        },
        threads);
}

} // namespace tallyvane
