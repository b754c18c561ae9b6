// How the rows of the full lists are painted: alternating light blue and white by the
// row's position in the query result, the current row grey-blue with bold text.
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <cstddef>
#include <functional>

namespace tallyvane::gui {

struct RowLook {
    QColor background;
    bool bold = false;
};

// The colours of a row: recNo is its position in the query result (from 1), selected
// whether it is the current row, useRowScreenColors the setting of that name (only 1
// switches the light blue on).
RowLook rowLook(std::size_t recNo, bool selected, int useRowScreenColors);

// The light blue of the odd rows ($00FFF1E6), the current row's grey-blue ($00DAC9B8).
QColor oddRowColour();
QColor selectedRowColour();

// Paints the data cells of a list by handing each one to a painting function (the main
// window's paintListCell) with the cell's place, font and state (selected or
// not). Nothing can be edited through it.
class CellPainter : public QStyledItemDelegate {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)>;

    // The parent is the list whose cells it paints.
    CellPainter(Paint paint, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // A cell whose text is cut shows the whole text as its tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        return nullptr;
    }

private:
    Paint paint_;
};

// The text a cell of the given width shows in the font: the whole text, or as much as
// fits followed by "…".
QString cellText(const QString& text, const QFont& font, int width);

// Draws a cell: the background, then the text in black (bold for the selected row), 2
// pixels in from the left and top edges, cut with "…" where the cell is too narrow.
void drawCell(QPainter* painter, const QRect& rect, const QString& text, const RowLook& look,
              const QFont& font);

} // namespace tallyvane::gui
