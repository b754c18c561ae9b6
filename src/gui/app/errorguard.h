// The guard around every event handler: an error that escapes a handler is shown in the
// error box (stop icon, caption "Tallyvane", the message with a full stop) and the
// program carries on.
//
//     void MainWindow::onAboutClicked() {
//         guarded([&] { ... });
//     }
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace tallyvane::gui {

// The error box's text: the message with a full stop appended unless it already ends
// with one.
QString errorBoxText(const QString& message);

// Shows the error box for a message (modal, owned by the active window).
void showErrorBox(const QString& message);

template <class Body>
void guarded(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorBox(QStringLiteral("Unexpected error"));
    }
}

namespace testing {
// Tests only: error boxes go to this function (the message as given to showErrorBox)
// instead of the screen; an empty function restores the box.
void setErrorBoxSink(std::function<void(const QString&)> sink);
} // namespace testing

} // namespace tallyvane::gui
