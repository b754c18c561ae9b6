#include "cli/progress.h"

#include "core/platform/console.h"

#include <algorithm>

namespace tallyvane::cli {

namespace {

// Four updates a second at most: enough to see it move, too few to cost anything.
constexpr auto kInterval = std::chrono::milliseconds(250);

} // namespace

bool ProgressLine::wanted(bool quiet) {
    return !quiet && platform::standardErrorIsTerminal();
}

std::function<void(const ScanProgress&)> ProgressLine::hook(std::string label) {
    if (!enabled_) {
        return {};
    }
    label_ = std::move(label);
    shownOnce_ = false;
    return [this](const ScanProgress& progress) { show(progress); };
}

void ProgressLine::show(const ScanProgress& progress) {
    const auto now = std::chrono::steady_clock::now();
    if (shownOnce_ && now - lastShown_ < kInterval) {
        return;
    }
    shownOnce_ = true;
    lastShown_ = now;
    std::string line = "\r";
    if (!label_.empty()) {
        line += label_ + ": ";
    }
    line +=
        std::to_string(progress.folders) + " folders, " + std::to_string(progress.files) + " files";
    const std::size_t width = line.size() - 1;
    // Blanks over what is left of a longer line before (no terminal escapes, so that a
    // Windows console shows it alike).
    if (width < shownWidth_) {
        line.append(shownWidth_ - width, ' ');
    }
    shownWidth_ = std::max(shownWidth_, width);
    // Standard error is unbuffered: one write, and its failure does not matter.
    platform::writeStandardStream(out_, line);
}

void ProgressLine::clear() {
    if (shownWidth_ == 0) {
        return;
    }
    std::string line = "\r";
    line.append(shownWidth_, ' ');
    line += '\r';
    platform::writeStandardStream(out_, line);
    shownWidth_ = 0;
}

} // namespace tallyvane::cli
