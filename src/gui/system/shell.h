// Handing files and addresses to the system, which opens them in the application it
// associates with them.
#pragma once

#include <QUrl>

#include <filesystem>
#include <functional>

namespace tallyvane::gui {

// Whether the system took the request: false when it has no launcher for it, or could
// not start the launcher. (A failure after the launcher has started is the launcher's to
// report.)
bool openWithShell(const QUrl& url);
bool openFileWithShell(const std::filesystem::path& file);

// Whether the system shows its own message when it cannot open a file (Windows does);
// where it does not, the program says so itself.
bool systemReportsOpenFailures();

namespace testing {
// Tests only: hand-overs go to this function instead of the system; it says whether the
// system took the request.
void setShellOpener(std::function<bool(const QUrl&)> opener);
} // namespace testing

} // namespace tallyvane::gui
