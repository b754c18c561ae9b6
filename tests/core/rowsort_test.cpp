// The row sort against a plain recursive transcription of the program's quicksort.
#include "core/query/rowsort.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallyvane;

namespace {

// The quicksort step by step as the program defines it, on 1-based positions L ... R.
void reference(std::vector<std::uint32_t>& key, std::vector<std::uint32_t>& row, long l, long r) {
    long i;
    do {
        i = l;
        long j = r;
        const std::uint32_t pivot = key[static_cast<std::size_t>((l + r) / 2 - 1)];
        do {
            while (key[static_cast<std::size_t>(i - 1)] < pivot) {
                ++i;
            }
            while (key[static_cast<std::size_t>(j - 1)] > pivot) {
                --j;
            }
            if (i <= j) {
                std::swap(key[static_cast<std::size_t>(i - 1)],
                          key[static_cast<std::size_t>(j - 1)]);
                std::swap(row[static_cast<std::size_t>(i - 1)],
                          row[static_cast<std::size_t>(j - 1)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j) {
            reference(key, row, l, j);
        }
        l = i;
    } while (i < r);
}

} // namespace

TEST(RowSort, GivesExactlyTheProgramsQuicksortOrder) {
    std::mt19937 rng(7);
    for (int round = 0; round < 400; ++round) {
        // Now and then long enough for a partition to run over several blocks of keys.
        const std::size_t n = rng() % (round % 10 == 9 ? 5000 : 300);
        const std::uint32_t distinct = 1 + rng() % (round % 3 == 0 ? 4 : 1000);
        std::vector<std::uint32_t> keys(n);
        std::vector<std::uint32_t> rows(n);
        for (std::size_t i = 0; i < n; ++i) {
            keys[i] = rng() % distinct;
            rows[i] = static_cast<std::uint32_t>(i);
        }
        if (round % 5 == 1) {
            std::sort(keys.begin(), keys.end()); // already sorted input
        }
        auto expectedKeys = keys;
        auto expectedRows = rows;
        if (n > 0) {
            reference(expectedKeys, expectedRows, 1, static_cast<long>(n));
        }
        quicksortRows(keys, rows);
        ASSERT_EQ(rows, expectedRows) << "round " << round << ", " << n << " rows";
        ASSERT_EQ(keys, expectedKeys);
    }
}

TEST(RowSort, EqualKeysSwapOrReverse) {
    const struct {
        std::vector<std::uint32_t> keys;
        std::vector<std::uint32_t> order;
    } cases[] = {
        {{5, 5}, {1, 0}}, {{5, 5, 5}, {2, 1, 0}},
        {{2, 1}, {1, 0}}, {{1, 2, 3}, {0, 1, 2}},
        {{}, {}},         {{7}, {0}},
    };
    for (const auto& c : cases) {
        auto keys = c.keys;
        std::vector<std::uint32_t> rows(keys.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i] = static_cast<std::uint32_t>(i);
        }
        quicksortRows(keys, rows);
        EXPECT_EQ(rows, c.order);
    }
}

// Large enough that the parts are sorted side by side: the same order with any number of
// threads as the program's quicksort, on few and many distinct keys, equal keys
// throughout, sorted and reversed input.
TEST(RowSort, ThreadsGiveTheSameOrder) {
    constexpr std::size_t n = 200000;
    std::mt19937 rng(25);
    const struct {
        const char* what;
        std::uint32_t distinct; // 0: the keys follow the row number
        bool reversed;
    } cases[] = {
        {"four keys", 4, false}, {"a thousand keys", 1000, false},
        {"one key", 1, false},   {"sorted", 0, false},
        {"reversed", 0, true},   {"all different", 2000000000, false},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> keys(n);
        std::vector<std::uint32_t> rows(n);
        for (std::size_t i = 0; i < n; ++i) {
            const auto number = static_cast<std::uint32_t>(c.reversed ? n - i : i);
            keys[i] = c.distinct == 0 ? number : static_cast<std::uint32_t>(rng() % c.distinct);
            rows[i] = static_cast<std::uint32_t>(i);
        }
        auto expectedKeys = keys;
        auto expectedRows = rows;
        reference(expectedKeys, expectedRows, 1, static_cast<long>(n));
        for (const unsigned threads : {1u, 2u, 3u, 4u}) {
            auto sortedKeys = keys;
            auto sortedRows = rows;
            quicksortRows(sortedKeys, sortedRows, threads);
            EXPECT_EQ(sortedRows, expectedRows) << c.what << ", " << threads << " threads";
            EXPECT_EQ(sortedKeys, expectedKeys) << c.what << ", " << threads << " threads";
        }
    }
}
