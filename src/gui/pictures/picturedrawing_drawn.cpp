#include "gui/pictures/picturedrawing.h"

namespace tallyvane::gui {

QImage drawPicture(const QString& name, QSize pixels) {
    // The resource keeps the SVG's name but holds a PNG drawn at four or more times the
    // picture's own size; scaling down averages the pixels as the SVG renderer's
    // antialiasing does.
    const QImage drawn(QStringLiteral(":/pictures/%1.svg").arg(name), "PNG");
    if (drawn.isNull()) {
        QImage empty(pixels, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        return empty;
    }
    return drawn.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace tallyvane::gui
