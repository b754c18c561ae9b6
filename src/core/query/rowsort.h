// The program's sort of query rows.
#pragma once

#include "core/inventory/sharedparts.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tallyvane {

// Sorts rows ascending by their keys (keys[i] belongs to rows[i]) with the program's
// quicksort: middle element as pivot, rows equal to the pivot stop both scans and are
// exchanged. Its handling of equal keys is part of the result, as the sort is not
// stable: two equal rows swap places, three come out reversed. Keys must be below
// 2^31 - 1.
//
// With more than one thread, the parts a partition leaves are sorted side by side once
// they are large; they never overlap, so the result is the same with any number.
void quicksortRows(std::vector<std::uint32_t>& keys, std::vector<std::uint32_t>& rows,
                   unsigned threads = 1);

// The same with each row's key looked up as keyOfRow[row] (every row must have one).
void quicksortRowsByKey(std::vector<std::uint32_t>& rows, std::span<const std::uint32_t> keyOfRow,
                        unsigned threads = 1);

} // namespace tallyvane
