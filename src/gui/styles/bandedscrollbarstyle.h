// Scroll bars painted a band of pixel rows at a time.
//
// Qt's raster painting hands a fill or a line that covers many pixel rows to a pool of
// helper threads and waits until they are done. A tall scroll bar starts two such jobs
// each time it is painted, so on a busy machine a list could stall for a tenth of a
// second while the pool's threads waited for a processor. Painted as bands of fewer
// rows, every fill and line is drawn on the painting thread, pixel for pixel the same.
#pragma once

#include <QProxyStyle>

namespace tallyvane::gui {

class BandedScrollBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The rows of one band: below the size from which Qt's raster painting shares the
    // work out.
    static constexpr int kBandRows = 64;

    // Draws over the application's style (resolved when first used), or over base (which
    // it then owns).
    explicit BandedScrollBarStyle(QStyle* base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace tallyvane::gui
