#include "gui/pictures/pictures.h"

#include "gui/pictures/picturedrawing.h"

#include <QGuiApplication>
#include <QHash>

// The pictures are compiled into the window library; a static library must register
// its resources itself.
static void initPictureResources() {
    Q_INIT_RESOURCE(tallyvane);
}

namespace tallyvane::gui {

void registerPictures() {
    static const bool registered = (initPictureResources(), true);
    (void)registered;
}

QPixmap picture(const QString& name, QSize size) {
    registerPictures();
    // Drawn for the screen's pixels, so a scaled display shows a sharp picture of the
    // same size.
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = QPixmap::fromImage(drawPicture(name, (QSizeF(size) * ratio).toSize()));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon glyph(const QString& name) {
    // Drawn once per name, at the sizes the windows use: selector items (16), small
    // round buttons (21) and large ones (32).
    static QHash<QString, QIcon> drawn;
    auto found = drawn.constFind(name);
    if (found != drawn.cend()) {
        return *found;
    }
    QIcon icon;
    for (int side : {16, 21, 32}) {
        icon.addPixmap(picture(name, QSize(side, side)));
    }
    drawn.insert(name, icon);
    return icon;
}

} // namespace tallyvane::gui
