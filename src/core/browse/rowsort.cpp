#include "browse/rowsort.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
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
            return i + __builtin_ctz(static_cast<unsigned>(~below & 0xF));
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
            return j - 3 + (31 - __builtin_clz(static_cast<unsigned>(~above & 0xF)));
        }
    }
#endif
    while (key[j] > pivot) {
        --j;
    }
    return j;
}

using Range = std::pair<std::ptrdiff_t, std::ptrdiff_t>;

// Parts at least this large go to the shared list, where another thread may take them.
constexpr std::ptrdiff_t kShareRows = 16384;
// Below this many rows a sort runs on the calling thread alone.
constexpr std::size_t kThreadedRows = 65536;

// Sorts the range and every part it is split into, except the large left parts, which
// share() is offered (it returns false to keep one here).
template <typename Share>
void sortRange(std::uint32_t* key, std::uint32_t* row, Range range, std::vector<Range>& pending,
               Share&& share) {
    pending.push_back(range);
    while (!pending.empty()) {
        auto [left, right] = pending.back();
        pending.pop_back();
        std::ptrdiff_t i;
        do {
            i = left;
            std::ptrdiff_t j = right;
            const std::uint32_t pivot = key[(left + right) / 2];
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
        } while (i < right);
    }
}

// The threads of one sort: the large parts wait in a shared list for whichever thread is
// free.
class SharedSort {
public:
    SharedSort(std::uint32_t* key, std::uint32_t* row) : key_(key), row_(row) {}

    void run(Range whole, unsigned threads) {
        {
            const std::lock_guard lock(mutex_);
            shared_.push_back(whole);
        }
        std::vector<std::thread> helpers;
        for (unsigned t = 1; t < threads; ++t) {
            helpers.emplace_back([this] { work(); });
        }
        work();
        for (std::thread& helper : helpers) {
            helper.join();
        }
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

private:
    void work() {
        std::vector<Range> pending;
        const auto share = [this](Range part) {
            {
                const std::lock_guard lock(mutex_);
                shared_.push_back(part);
            }
            changed_.notify_one();
            return true;
        };
        for (;;) {
            Range range;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return !shared_.empty() || busy_ == 0; });
                if (shared_.empty()) {
                    return; // nobody is sorting, so nothing more can come
                }
                range = shared_.back();
                shared_.pop_back();
                ++busy_;
            }
            try {
                sortRange(key_, row_, range, pending, share);
            } catch (...) {
                const std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                --busy_;
            }
            changed_.notify_all();
        }
    }

    std::uint32_t* key_;
    std::uint32_t* row_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Range> shared_;
    int busy_ = 0;
    std::exception_ptr failure_;
};

} // namespace

unsigned queryThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

void quicksortRows(std::vector<std::uint32_t>& keys, std::vector<std::uint32_t>& rows,
                   unsigned threads) {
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
    const Range whole(0, static_cast<std::ptrdiff_t>(n) - 1);
    if (threads <= 1 || n < kThreadedRows) {
        std::vector<Range> pending;
        sortRange(key, row, whole, pending, [](Range) { return false; });
    } else {
        SharedSort(key, row).run(whole, threads);
    }
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = key[i];
    }
}

} // namespace tallyvane
