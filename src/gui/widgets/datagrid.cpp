/*
 * The grid keeps its titles and widths itself and reapplies both through applyTitles whenever a
 * model is set or a title changes. A new model may bring its own header data and section sizes.
 */
#include "gui/widgets/datagrid.h"

#include "gui/styles/bandedscrollbarstyle.h"

#include <QHeaderView>
#include <QPalette>
#include <QScrollBar>
#include <QStandardItemModel>

namespace tallyvane::gui {

DataGrid::DataGrid(QWidget* parent, const QString& name, const QList<int>& columnWidths)
    : QTableView(parent), widths_(columnWidths) {
    setObjectName(name);
    // There is one title slot per column width. Titles start empty, and setColumnTitle ignores
    // columns outside this count.
    titles_.resize(columnWidths.size());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(17);
    verticalHeader()->setMinimumSectionSize(17);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setFixedHeight(17 + 2);
    // Paging through a long list repaints the tall scroll bar every time: painted in
    // bands, it never waits for Qt's painting threads.
    auto* bands = new BandedScrollBarStyle;
    // The scroll bar owns the style object, so the style is deleted with the scroll bar; setStyle
    // does not take ownership.
    bands->setParent(verticalScrollBar());
    verticalScrollBar()->setStyle(bands);
    // The current row stays highlighted without focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    // Until the list is filled, an empty model shows the title row.
    QTableView::setModel(new QStandardItemModel(0, static_cast<int>(columnWidths.size()), this));
    applyTitles();
}

void DataGrid::setColumnTitle(int column, const QString& title) {
    if (column < 0 || column >= titles_.size()) {
        return;
    }
    titles_[column] = title;
    applyTitles();
}

QString DataGrid::columnTitle(int column) const {
    return column >= 0 && column < titles_.size() ? titles_[column] : QString();
}

void DataGrid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    applyTitles();
}

void DataGrid::applyTitles() {
    if (model() == nullptr) {
        return;
    }
    // Titles go only to columns the model has. A model with fewer columns gets the first titles;
    // one with more keeps its own header texts for the rest.
    for (int c = 0; c < titles_.size() && c < model()->columnCount(); ++c) {
        model()->setHeaderData(c, Qt::Horizontal, titles_[c], Qt::DisplayRole);
    }
    // Widths are set for every given column, whether or not the model has that many.
    for (int c = 0; c < widths_.size(); ++c) {
        setColumnWidth(c, widths_[c]);
    }
}

} // namespace tallyvane::gui
