/*
 * Decides each list row's colours, draws its cells, and supplies the delegate that hands painting
 * to a caller's function. drawCell and the tooltip check in CellPainter::helpEvent both measure
 * text with cellText inside cellTextArea, in bold for the selected row. As a result, the full text
 * appears as a tooltip exactly when the drawn text is cut.
 */
#include "gui/mainwindow/listpainter.h"

#include "core/platform/colors.h"
#include "gui/styles/hintstyle.h"
#include "gui/widgets/colorpicker.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QToolTip>

namespace tallyvane::gui {

namespace {

// A colour held as "$00BBGGRR".
QColor colourOf(const char* text) {
    return screenColor(*platform::parseColor(text));
}

// Where the text stands in a cell: 2 pixels in from the left and top edges, and as far
// from the right edge.
QRect cellTextArea(const QRect& cell) {
    // The right edge is also pulled in by 2 and the bottom not at all, so a 100-wide cell leaves
    // 96 pixels for text.
    return cell.adjusted(2, 2, -2, 0);
}

} // namespace

QColor oddRowColour() {
    // The colour is parsed once, on the first call; later calls return the stored colour.
    static const QColor colour = colourOf("$00FFF1E6");
    return colour;
}

QColor selectedRowColour() {
    static const QColor colour = colourOf("$00DAC9B8");
    return colour;
}

RowLook rowLook(std::size_t recNo, bool selected, int useRowScreenColors) {
    if (selected) {
        return {selectedRowColour(), true};
    }
    // Selection wins over parity. With the setting 1, recNo 3 gets the light blue and recNo 4
    // white; any other setting gives white to both.
    if (useRowScreenColors == 1 && recNo % 2 == 1) {
        return {oddRowColour(), false};
    }
    return {QColor(Qt::white), false};
}

CellPainter::CellPainter(Paint paint, QObject* parent)
    : QStyledItemDelegate(parent), paint_(std::move(paint)) {
    if (auto* view = qobject_cast<QAbstractItemView*>(parent)) {
        setShowsNames(view->viewport());
    }
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    paint_(painter, option, index);
}

bool CellPainter::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                            const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    QFont font = option.font;
    // The text is measured in bold when the row is selected, as drawCell draws it, so the width
    // test matches what is on screen.
    font.setBold(view->selectionModel() != nullptr && view->selectionModel()->isSelected(index));
    if (cellText(text, font, cellTextArea(option.rect).width()) == text) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPos(), nameBalloonText(text), view->viewport(),
                           option.rect);
    }
    // Returning true marks the tooltip event as handled in both branches.
    return true;
}

QString cellText(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= width) {
        return text;
    }
    // Elides only when the full text is wider than the width.
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void drawCell(QPainter* painter, const QRect& rect, const QString& text, const RowLook& look,
              const QFont& font) {
    painter->save();
    painter->fillRect(rect, look.background);
    QFont drawn = font;
    drawn.setBold(look.bold);
    painter->setFont(drawn);
    painter->setPen(Qt::black);
    // Clipping to the cell keeps the text from painting over its neighbours. save and restore undo
    // the font, pen and clip for the caller.
    painter->setClipRect(rect);
    const QRect textArea = cellTextArea(rect);
    painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      cellText(text, drawn, textArea.width()));
    painter->restore();
}

} // namespace tallyvane::gui
