// Handing a file to the system's default program (a picture to the viewer): the open wait
// window shown for a fixed time first, and hidden again when the hand-over has returned or
// failed. An empty path hands nothing over after the wait. Returns false when the system
// did not take the file.
#pragma once

#include <filesystem>

namespace tallyvane::gui {

class OpenWaitWindow;

// wait: the open wait window (none: nothing is shown during the wait).
bool handOver(OpenWaitWindow* wait, const std::filesystem::path& file, int waitMilliseconds);

} // namespace tallyvane::gui
