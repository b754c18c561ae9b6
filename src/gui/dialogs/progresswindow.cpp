/*
 * Builds the export progress window and passes what it shows to an optional test observer. The
 * constructor lays out a label, a bar and a hidden cancel button. setPosition, showProgress and
 * closeProgress each call report, which sends the caption, text, position, maximum and visibility
 * to the observer when one is set. closeProgress does its work at most once, and the destructor
 * also calls it.
 */
#include "gui/dialogs/progresswindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace tallyvane::gui {

namespace {
// A function-local static, so every progress window shares one observer, which is empty until
// setProgressObserver sets it.
std::function<void(const testing::ProgressState&)>& observer() {
    static std::function<void(const testing::ProgressState&)> o;
    return o;
}
} // namespace

ProgressWindow::ProgressWindow(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ProgressDialog");
    setModal(false);
    setFixedSize(360, 96);
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName("LText");
    messageLabel_->setGeometry(12, 12, 336, 20);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("Bar");
    progressBar_->setGeometry(12, 40, 336, 18);
    // The bar runs from 0 to 100 until setMaximum changes the top; the bottom stays 0.
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName("BCancel");
    cancelButton_->setGeometry(274, 64, 74, 24);
    cancelButton_->hide();
}

ProgressWindow::~ProgressWindow() {
    closeProgress();
}

void ProgressWindow::setMaximum(int maximum) {
    // A negative maximum becomes 0; for example, -3 gives a bar from 0 to 0.
    progressBar_->setMaximum(std::max(maximum, 0));
}

void ProgressWindow::setPosition(int position) {
    // With maximum 100, position 150 shows as 100 and -5 as 0. An unchanged value returns early,
    // so the observer hears nothing new.
    const int shown = std::clamp(position, progressBar_->minimum(), progressBar_->maximum());
    if (shown == progressBar_->value()) {
        return;
    }
    progressBar_->setValue(shown);
    report();
}

void ProgressWindow::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void ProgressWindow::setText(const QString& text) {
    messageLabel_->setText(text);
}

void ProgressWindow::showProgress() {
    if (const QWidget* main = parentWidget()) {
        const QRect outer = main->frameGeometry();
        // Centring example: a main frame at left 100 and width 800 with an own width of 360 gives
        // left = 100 + 400 - 180 = 320.
        move(outer.left() + outer.width() / 2 - width() / 2,
             outer.top() + outer.height() / 2 - height() / 2);
    }
    show();
    // The writers keep the program busy until they end: draw the window now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    report();
}

void ProgressWindow::closeProgress() {
    if (closed_) {
        return;
    }
    closed_ = true;
    // Visibility is read before hide, so a window that was never shown closes without a report.
    const bool wasShown = isVisible();
    hide();
    if (wasShown) {
        report();
    }
}

void ProgressWindow::report() {
    if (observer()) {
        observer()({windowTitle(), messageLabel_->text(), progressBar_->value(),
                    progressBar_->maximum(), isVisible()});
    }
}

namespace testing {
void setProgressObserver(std::function<void(const ProgressState&)> o) {
    observer() = std::move(o);
}
} // namespace testing

} // namespace tallyvane::gui
