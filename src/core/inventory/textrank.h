// Ranking texts in byte-wise unsigned order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tallyvane {

// For each text, its rank among the distinct texts in byte-wise unsigned order (a text
// that is a prefix of another comes first): equal texts get equal ranks, and ranks run
// from 0 without gaps. Sorts with a multikey quicksort (one character position at a
// time), which copes with the long shared prefixes of file names and paths; with more
// than one thread, the parts it splits into are sorted side by side once they are large.
std::vector<std::uint32_t> rankTexts(const std::vector<std::string_view>& texts,
                                     unsigned threads = 1);

} // namespace tallyvane
