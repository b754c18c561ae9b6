// Handing a picture to the system's default viewer: the open wait window shown for a
// fixed time first, and hidden again when the hand-over has returned or failed.
#pragma once

#include <filesystem>

namespace tallyvane::gui {

void handOver(const std::filesystem::path& file, int waitMilliseconds);

} // namespace tallyvane::gui
