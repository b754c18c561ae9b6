/*
 * Gives each secondary window its fixed size, caption and modality, and places it on each showing.
 * showEvent centres the window over the main window, runs the subclass's onShown and keeps the
 * caption exact. For windows without border icons it also drops the title-bar buttons and raises
 * the window.
 */
#include "gui/dialogs/secondarywindow.h"

#include "gui/system/windowplacement.h"
#include "gui/system/windowsystem.h"

namespace tallyvane::gui {

SecondaryWindow::SecondaryWindow(QWidget* parent, const QString& name, QSize clientSize,
                                 const QString& caption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(clientSize);
    // Modal by default; a subclass that should not block input must call setModal(false) itself.
    setModal(true);
}

void SecondaryWindow::centreOverMainWindow() {
    // The windows are children of the main window.
    const QWidget* main = parentWidget();
    if (main == nullptr) {
        return;
    }
    const QRect outer = main->frameGeometry();
    fitOnScreen(this, {outer.left() + outer.width() / 2, outer.top() + outer.height() / 2},
                main->screen());
}

void SecondaryWindow::setVisible(bool visible) {
    if (visible) {
        makeScrollable(this, size());
    }
    QDialog::setVisible(visible);
}

void SecondaryWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    refitWhenFrameKnown(this);
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    // Centring runs before QDialog::showEvent and onShown after it, so a subclass sets its texts
    // on a window that is already placed.
    centreOverMainWindow();
    QDialog::showEvent(event);
    onShown();
    // The native window exists here and is mapped after this returns.
    keepCaptionExact(this);
    if (withoutBorderIcons_) {
        dropTitleBarButtons(this);
        raise();
    }
}

} // namespace tallyvane::gui
