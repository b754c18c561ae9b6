/*
 * Shows an error message in a modal critical box captioned with the program's title, or hands it
 * to a function that tests install instead. sink() keeps that function as a function-local static,
 * created on first use, and setErrorBoxSink replaces it.
 */
#include "gui/app/errorguard.h"

#include "core/program/programinfo.h"

#include <QApplication>
#include <QMessageBox>

namespace tallyvane::gui {

namespace {
std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> s;
    return s;
}
} // namespace

QString errorBoxText(const QString& message) {
    // "Disk full" becomes "Disk full.", while "Done." is left as it is.
    if (message.endsWith(QLatin1Char('.'))) {
        return message;
    }
    return message + QLatin1Char('.');
}

void showErrorBox(const QString& message) {
    // Every exception is caught here, because guarded is noexcept: an exception escaping from the
    // box or the sink would end the program through std::terminate.
    try {
        if (sink()) {
            sink()(message);
            return;
        }
        QMessageBox box(QMessageBox::Critical,
                        QString::fromUtf8(kProgramTitle.data(), kProgramTitle.size()),
                        errorBoxText(message), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    } catch (...) {
        // Nothing more can be reported; the program carries on.
    }
}

namespace testing {
void setErrorBoxSink(std::function<void(const QString&)> s) {
    sink() = std::move(s);
}
} // namespace testing

} // namespace tallyvane::gui
