// Helpers shared by the benchmarks: synthetic inventory rows, heap use, child processes.
#pragma once

#include "core/inventory/table.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tallyvane::bench {

// A model table of the given size laid out as a scan stores it: rows in folders of a
// few dozen files that share their Path and Directory texts; German names with umlauts;
// every fourth row with a catalogue link. The same size always gives the same rows.
std::shared_ptr<const InventoryTable> syntheticModelTable(std::size_t rows);

// Bytes currently allocated on the heap (glibc's malloc statistics).
std::size_t heapBytes();

// Runs a program with its standard output thrown away; returns its exit status.
int runQuietly(const std::vector<std::string>& argv);

// The folder given by TALLYVANE_BENCH_TREE (an installation made by
// bench/make_installation.py); empty when not set.
std::string benchTree();

} // namespace tallyvane::bench
