/*
 * Shows the wait window, pauses, hands the file to the shell and reports a failure where the
 * system stays silent; openOrReport builds on handOver, and reportNotOpened shows the message.
 */
#include "gui/system/handover.h"

#include "core/platform/files.h"
#include "core/program/programinfo.h"
#include "gui/app/modal.h"
#include "gui/app/pause.h"
#include "gui/dialogs/openwaitwindow.h"
#include "gui/system/shell.h"
#include "gui/widgets/busycursor.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/textsapply.h"

#include <QDir>
#include <QMessageBox>

namespace tallyvane::gui {

bool handOver(OpenWaitWindow* wait, QWidget* owner, const std::filesystem::path& file,
              int waitMilliseconds) {
    // A local object, so its destructor runs after the pause and the hand-over on every return
    // path.
    HideWhenDone hide(wait);
    if (wait != nullptr) {
        wait->showOver(owner);
    }
    fixedPause(waitMilliseconds);
    // An empty path returns true, so openOrReport reports nothing for it, and a gone file is
    // reported only through gone.
    return file.empty() || openFileWithShell(file);
}

void openOrReport(OpenWaitWindow* wait, QWidget* owner, const std::filesystem::path& file,
                  int waitMilliseconds, const std::string& language) {
    const bool reported = systemReportsOpenFailures();
    // Example without system reports: a missing file makes gone true, handOver waits with an empty
    // path and returns true, and the file is reported. On Windows, gone and the report condition
    // both stay false.
    const bool gone = !reported && !file.empty() && !platform::fileExists(file);
    const bool taken =
        handOver(wait, owner, gone ? std::filesystem::path() : file, waitMilliseconds);
    if (!reported && (gone || !taken)) {
        reportNotOpened(owner, file, language);
    }
}

void reportNotOpened(QWidget* owner, const std::filesystem::path& file,
                     const std::string& language) {
    const QString text = textOf("OpenMessages", language, "NotOpened", texts::What::Caption);
    QMessageBox box(
        QMessageBox::Warning, qs(kProgramTitle),
        text.arg(QDir::toNativeSeparators(QString::fromStdString(platform::pathToUtf8(file)))),
        QMessageBox::Ok, owner);
    box.setObjectName("NotOpened");
    showModal(&box);
}

} // namespace tallyvane::gui
