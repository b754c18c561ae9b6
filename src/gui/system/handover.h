// Handing a file to the system's default program (a document to its viewer, a picture to
// the picture viewer, a script to the editor): the open wait window shown for a fixed
// time first, above the window that asked, and hidden again when the hand-over has
// returned or failed.
#pragma once

#include <filesystem>
#include <string>

class QWidget;

namespace tallyvane::gui {

class OpenWaitWindow;

// wait: the open wait window (none: nothing is shown during the wait); owner: the window
// that asked, which the wait window stands above. An empty path hands nothing over after
// the wait. Returns false when the system did not take the file.
bool handOver(OpenWaitWindow* wait, QWidget* owner, const std::filesystem::path& file,
              int waitMilliseconds);

// handOver, and where the system says nothing when it cannot open a file, the program
// says it: a file that is gone is not handed over, and a file that is gone or that the
// system did not take is reported above owner in the interface language. An empty path
// (a filter that left no row) hands nothing over and reports nothing.
void openOrReport(OpenWaitWindow* wait, QWidget* owner, const std::filesystem::path& file,
                  int waitMilliseconds, const std::string& language);

// "The file "..." could not be opened." in the language, modal above owner.
void reportNotOpened(QWidget* owner, const std::filesystem::path& file,
                     const std::string& language);

} // namespace tallyvane::gui
