// The progress line of long scans: one line on standard error, overwritten in place.
#pragma once

#include "core/inventory/scanner.h"

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace tallyvane::cli {

// Shows "label: N folders, M files" on standard error while a scan runs, at most a few
// times a second, and clears the line when the scan is done. Shows nothing unless it is
// enabled (standard error is a terminal and --quiet was not given).
class ProgressLine {
public:
    // out is standard error but for the scan benchmark, which measures the line's cost.
    explicit ProgressLine(bool enabled, std::FILE* out = stderr) : enabled_(enabled), out_(out) {}
    ~ProgressLine() { clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Whether progress goes to standard error at all: it is a terminal and quiet is off.
    static bool wanted(bool quiet);

    // The hook for ScanOptions::onProgress, with a label such as "A" or "" before the
    // counts; empty when the line is not enabled, so the scan is not called back at all.
    std::function<void(const ScanProgress&)> hook(std::string label);

    // Removes the line (nothing when none is shown).
    void clear();

private:
    void show(const ScanProgress& progress);

    bool enabled_;
    std::FILE* out_;
    std::string label_;
    std::size_t shownWidth_ = 0;
    bool shownOnce_ = false;
    std::chrono::steady_clock::time_point lastShown_;
};

} // namespace tallyvane::cli
