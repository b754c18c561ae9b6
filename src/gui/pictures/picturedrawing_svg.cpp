/*
 * Renders the named SVG resource stretched over a transparent image of the given size; a missing
 * or invalid resource leaves it blank.
 */
#include "gui/pictures/picturedrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tallyvane::gui {

QImage drawPicture(const QString& name, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

} // namespace tallyvane::gui
