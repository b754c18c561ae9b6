#include "gui/dialogs/waitwindow.h"

#include "gui/pictures/pictures.h"
#include "gui/widgets/controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QWindow>

namespace tallyvane::gui {

WaitWindow::WaitWindow(QWidget* parent, const QString& name, QSize clientSize, QPoint picture,
                       QPoint textAt, int textWidth)
    : SecondaryWindow(parent, name, clientSize, QStringLiteral("Please wait...")) {
    setModal(false);
    setWithoutBorderIcons();
    hourglassPicture_ = new QLabel(this);
    hourglassPicture_->setObjectName("Image");
    hourglassPicture_->setGeometry(QRect(picture, QSize(48, 48)));
    hourglassPicture_->setPixmap(gui::picture(QStringLiteral("hourglass"), QSize(48, 48)));
    messageLabel_ = makeLabel(this, "LText", QStringLiteral("Text"), textAt, textWidth);
    messageLabel_->setAlignment(Qt::AlignCenter);
}

void WaitWindow::showOver(QWidget* owner) {
    owner_ = owner;
    show();
}

// The window system keeps a window above the one it belongs to: the owner's, so the wait
// window is not hidden under a modal window that started the work.
void WaitWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    QWidget* over = owner_ != nullptr ? owner_->window() : parentWidget();
    owner_ = nullptr;
    if (over != nullptr && over != this && windowHandle() != nullptr &&
        over->windowHandle() != nullptr) {
        windowHandle()->setTransientParent(over->windowHandle());
    }
    raise();
}

// The window manager's close request is refused: the window goes when the work is done.
void WaitWindow::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    SecondaryWindow::closeEvent(event);
}

} // namespace tallyvane::gui
