/*
 * Paints scroll bars through the proxied style in horizontal strips of at most kBandRows rows.
 * Each strip is drawn into its own transparent image, and that image is then drawn onto the real
 * painter. Other controls, null arguments, bars no taller than one band and painters without a
 * device go straight to the base style.
 */
#include "gui/styles/bandedscrollbarstyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionComplex>

#include <algorithm>

namespace tallyvane::gui {

BandedScrollBarStyle::BandedScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
    if (control != CC_ScrollBar || option == nullptr || painter == nullptr ||
        option->rect.height() <= kBandRows || painter->device() == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band is painted whole into a picture of the band's size (the picture's edges
    // cut the drawing, not a clip the style could notice) and then copied in place.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QRect whole = option->rect;
    for (int top = whole.top(); top <= whole.bottom(); top += kBandRows) {
        // A 150-row bar gives bands of 64, 64 and 22 rows; the last band is cut at the bar's
        // bottom.
        const QRect band(whole.left(), top, whole.width(),
                         std::min(kBandRows, whole.bottom() + 1 - top));
        // Sized in device pixels and marked with the ratio, so the strip stays sharp on scaled
        // screens.
        QImage picture((QSizeF(band.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter bandPainter(&picture);
            bandPainter.setFont(painter->font());
            bandPainter.setPen(painter->pen());
            bandPainter.setBrush(painter->brush());
            bandPainter.setRenderHints(painter->renderHints());
            // The option's rect is unchanged, so the shift puts the band's top at the image's top,
            // and drawing outside the band falls off the image.
            bandPainter.translate(-band.topLeft());
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        }
        // The band painter has ended at the closing brace, so the image is complete when it is
        // copied.
        painter->drawImage(band.topLeft(), picture);
    }
}

} // namespace tallyvane::gui
