/*
 * Paints the program's 16 by 16 pictures with QPainter: the numbered model icons and the language
 * flags. Each picture starts as a transparent pixmap from blank. A model icon is one of
 * drawShape's shapes filled with a colour from kColours, both picked from its index, and a flag is
 * chosen by an exact three-letter code. An index out of range or an unknown code gives a null
 * pixmap.
 */
#include "gui/pictures/icons.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

namespace tallyvane::gui {

namespace {

// Eleven shapes in fifteen colours: icon i has shape i mod 11 and colour i div 11.
constexpr int kShapes = 11;
constexpr std::array<QRgb, 15> kColours = {
    0xFFB03A2E, 0xFF2E86C1, 0xFF239B56, 0xFFD4AC0D, 0xFF7D3C98, 0xFFCA6F1E, 0xFF17A589, 0xFF5D6D7E,
    0xFF943126, 0xFF1F618D, 0xFF196F3D, 0xFF9A7D0A, 0xFF6C3483, 0xFF873600, 0xFF212F3D,
};

void drawShape(QPainter& p, int shape, const QColor& colour) {
    // The outline is the fill passed through darker(160), one pixel wide; the .5 coordinates put
    // it on pixel centres so it stays sharp under antialiasing.
    const QColor outline = colour.darker(160);
    p.setPen(QPen(outline, 1));
    p.setBrush(colour);
    switch (shape) {
    case 0: // ball
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        break;
    case 1: // crate
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
        break;
    case 2: // cone
        p.drawPolygon(QPolygonF({{8, 2}, {14, 14}, {2, 14}}));
        break;
    case 3: // gem
        p.drawPolygon(QPolygonF({{8, 1.5}, {14.5, 8}, {8, 14.5}, {1.5, 8}}));
        break;
    case 4: // house
        p.drawPolygon(QPolygonF({{8, 1.5},
                                 {14.5, 7.5},
                                 {12.5, 7.5},
                                 {12.5, 14.5},
                                 {3.5, 14.5},
                                 {3.5, 7.5},
                                 {1.5, 7.5}}));
        break;
    case 5: // tree
        // The trunk is filled with the outline colour, then the brush returns to the fill colour
        // for the crown.
        p.setBrush(outline);
        p.drawRect(QRectF(7, 11, 2, 4));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({{8, 1}, {13.5, 11.5}, {2.5, 11.5}}));
        break;
    case 6: // wheel
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        break;
    case 7: // signal
        p.drawRoundedRect(QRectF(4.5, 1.5, 7, 13), 2, 2);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 3, 4, 4));
        p.drawEllipse(QRectF(6, 9, 4, 4));
        break;
    case 8: // pennant
        p.drawLine(QPointF(3.5, 1.5), QPointF(3.5, 14.5));
        p.drawPolygon(QPolygonF({{3.5, 1.5}, {14.5, 5}, {3.5, 8.5}}));
        break;
    case 9: { // star
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between radius 6.8 and 2.9, 36 degrees apart, starting straight
            // up at -90 degrees; the centre sits at 8.3, a little below the middle.
            const double radius = i % 2 == 0 ? 6.8 : 2.9;
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            star << QPointF(8 + radius * std::cos(angle), 8.3 + radius * std::sin(angle));
        }
        p.drawPolygon(star);
        break;
    }
    // Shape 10 and any other number.
    default: // wagon
        p.drawRect(QRectF(1.5, 4.5, 13, 7));
        p.setBrush(outline);
        p.drawEllipse(QRectF(2.5, 10.5, 4, 4));
        p.drawEllipse(QRectF(9.5, 10.5, 4, 4));
        break;
    }
}

QPixmap blank() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap modelIcon(int index) {
    if (index < 0 || index >= kModelIconCount) {
        return {};
    }
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Icon 24, for example, gets shape 24 mod 11 = 2, the cone, and colour kColours[2].
    drawShape(painter, index % kShapes,
              QColor::fromRgb(kColours[static_cast<std::size_t>(index / kShapes)]));
    return pixmap;
}

QPixmap flagPicture(const char* language) {
    QPixmap pixmap = blank();
    QPainter p(&pixmap);
    const QRect field(0, 3, 16, 10);
    if (std::strcmp(language, "GER") == 0) {
        // Each band is four rows high and starts at row 3, 6 or 9, so each covers the previous
        // band's last row, leaving visible bands of 3, 3 and 4 rows.
        p.fillRect(0, 3, 16, 4, QColor(0x00, 0x00, 0x00));
        p.fillRect(0, 6, 16, 4, QColor(0xDD, 0x00, 0x00));
        p.fillRect(0, 9, 16, 4, QColor(0xFF, 0xCE, 0x00));
    } else if (std::strcmp(language, "FRA") == 0) {
        // The white band covers column 5 of the blue one, leaving 5, 6 and 5 columns.
        p.fillRect(0, 3, 6, 10, QColor(0x00, 0x23, 0x95));
        p.fillRect(5, 3, 6, 10, Qt::white);
        p.fillRect(11, 3, 5, 10, QColor(0xED, 0x29, 0x39));
    } else if (std::strcmp(language, "POL") == 0) {
        p.fillRect(0, 3, 16, 5, Qt::white);
        p.fillRect(0, 8, 16, 5, QColor(0xDC, 0x14, 0x3C));
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        // The frame is shrunk by one pixel so that its right and bottom edges stay inside the
        // field.
        p.drawRect(field.adjusted(0, 0, -1, -1));
    } else if (std::strcmp(language, "ENG") == 0) {
        const QColor blue(0x01, 0x21, 0x69);
        const QColor red(0xC8, 0x10, 0x2E);
        p.fillRect(field, blue);
        p.setRenderHint(QPainter::Antialiasing);
        // Clipping keeps the 3-pixel-wide diagonals from spilling above row 3 or below row 12.
        p.setClipRect(field);
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(0, 3, 16, 13);
        p.drawLine(0, 13, 16, 3);
        p.setPen(QPen(red, 1));
        p.drawLine(0, 3, 16, 13);
        p.drawLine(0, 13, 16, 3);
        // Antialiasing is off so the crosses fall on whole pixels: a white cross 4 wide, then a
        // red one 2 wide centred in it, both over the diagonals.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(6, 3, 4, 10, Qt::white);
        p.fillRect(0, 6, 16, 4, Qt::white);
        p.fillRect(7, 3, 2, 10, red);
        p.fillRect(0, 7, 16, 2, red);
    } else {
        return {};
    }
    return pixmap;
}

} // namespace tallyvane::gui
