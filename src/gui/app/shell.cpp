/*
 * Every shell hand-over goes through one function: the opener a test installed, when there is one,
 * otherwise QDesktopServices. Files become local-file URLs built from their UTF-8 path.
 */
#include "app/shell.h"

#include "platform/files.h"

#include <QDesktopServices>

namespace tallyvane::gui {

namespace {
std::function<void(const QUrl&)>& opener() {
    // Empty until setShellOpener gives one; passing an empty function brings back the system
    // hand-over.
    static std::function<void(const QUrl&)> o;
    return o;
}
} // namespace

void openWithShell(const QUrl& url) {
    if (opener()) {
        opener()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void openFileWithShell(const std::filesystem::path& file) {
    openWithShell(QUrl::fromLocalFile(QString::fromStdString(platform::pathToUtf8(file))));
}

namespace testing {
void setShellOpener(std::function<void(const QUrl&)> o) {
    opener() = std::move(o);
}
} // namespace testing

} // namespace tallyvane::gui
