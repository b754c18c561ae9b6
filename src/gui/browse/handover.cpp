/*
 * Shows the wait window if one is given, then pauses for the fixed time and hands the file to the
 * shell. The HideWhenDone guard hides the window on every exit. An empty path counts as success.
 */
#include "browse/handover.h"

#include "app/busy.h"
#include "app/pause.h"
#include "app/shell.h"
#include "browse/openwait.h"

namespace tallyvane::gui {

bool handOver(OpenWaitWindow* wait, const std::filesystem::path& file, int waitMilliseconds) {
    HideWhenDone hide(wait);
    if (wait != nullptr) {
        wait->show();
    }
    fixedPause(waitMilliseconds);
    return file.empty() || openFileWithShell(file);
}

} // namespace tallyvane::gui
