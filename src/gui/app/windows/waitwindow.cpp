/*
 * Builds the shared wait window, which is not modal and is captioned "Please wait...". It puts a
 * 48 x 48 hourglass picture at the given point and a centred text label at textAt with the given
 * width. Each wait window places these itself.
 */
#include "app/windows/waitwindow.h"

#include "app/pictures.h"
#include "app/widgets.h"

#include <QLabel>

namespace tallyvane::gui {

WaitWindow::WaitWindow(QWidget* parent, const QString& name, QSize clientSize, QPoint picture,
                       QPoint textAt, int textWidth)
    : SecondaryWindow(parent, name, clientSize, QStringLiteral("Please wait...")) {
    // Not modal, so the caller's handler keeps running while the window is up.
    setModal(false);
    Image = new QLabel(this);
    Image->setObjectName("Image");
    Image->setGeometry(QRect(picture, QSize(48, 48)));
    Image->setPixmap(gui::picture(QStringLiteral("hourglass"), QSize(48, 48)));
    LText = makeLabel(this, "LText", QStringLiteral("Text"), textAt, textWidth);
    LText->setAlignment(Qt::AlignCenter);
}

} // namespace tallyvane::gui
