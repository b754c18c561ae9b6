#include "gui/system/shell.h"

#include "core/platform/files.h"

#include <QDesktopServices>

namespace tallyvane::gui {

namespace {
std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> o;
    return o;
}
} // namespace

bool openWithShell(const QUrl& url) {
    if (opener()) {
        return opener()(url);
    }
    return QDesktopServices::openUrl(url);
}

bool openFileWithShell(const std::filesystem::path& file) {
    // The program the system opens the file with may not take a long path.
    const std::filesystem::path openable = platform::shellPath(file);
    return openWithShell(
        QUrl::fromLocalFile(QString::fromStdString(platform::pathToUtf8(openable))));
}

namespace testing {
void setShellOpener(std::function<bool(const QUrl&)> o) {
    opener() = std::move(o);
}
} // namespace testing

// Windows shows its own window when a file cannot be opened; elsewhere a failed
// hand-over only reaches standard error, so the program says so itself.
bool systemReportsOpenFailures() {
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

} // namespace tallyvane::gui
