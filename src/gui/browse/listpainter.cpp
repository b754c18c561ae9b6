/*
 * Row colours and cell drawing for the lists. Each colour is parsed once from its "$00BBGGRR" text
 * and then kept in a function-local static. rowLook picks the colour and weight of a row,
 * CellPainter hands each cell to a stored callable, and drawCell paints one cell with that look.
 */
#include "browse/listpainter.h"

#include "app/colorpicker.h"
#include "platform/colors.h"

#include <QPainter>

namespace tallyvane::gui {

namespace {

// A colour held as "$00BBGGRR".
QColor colourOf(const char* text) {
    return screenColor(*platform::parseColor(text));
}

} // namespace

QColor oddRowColour() {
    // Parsed on the first call only, and reused by every later call.
    static const QColor colour = colourOf("$00FFF1E6");
    return colour;
}

QColor selectedRowColour() {
    static const QColor colour = colourOf("$00DAC9B8");
    return colour;
}

// Selection wins over everything and is drawn bold. The odd-row tint applies only when
// useRowScreenColors is exactly 1. For example, recNo 3 gets the tint and recNo 4 gets white.
RowLook rowLook(std::size_t recNo, bool selected, int useRowScreenColors) {
    if (selected) {
        return {selectedRowColour(), true};
    }
    if (useRowScreenColors == 1 && recNo % 2 == 1) {
        return {oddRowColour(), false};
    }
    return {QColor(Qt::white), false};
}

CellPainter::CellPainter(Paint paint, QObject* parent)
    : QStyledItemDelegate(parent), paint_(std::move(paint)) {}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    paint_(painter, option, index);
}

void drawCell(QPainter* painter, const QRect& rect, const QString& text, const RowLook& look,
              const QFont& font) {
    // Saving and restoring the painter keeps the font, pen and clip of one cell from leaking into
    // the next.
    painter->save();
    painter->fillRect(rect, look.background);
    QFont drawn = font;
    drawn.setBold(look.bold);
    painter->setFont(drawn);
    painter->setPen(Qt::black);
    // Clipping keeps long text inside its own cell.
    painter->setClipRect(rect);
    // A 2-pixel inset from the left and top edges.
    const QRect textArea = rect.adjusted(2, 2, 0, 0);
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter->restore();
}

} // namespace tallyvane::gui
