// The lists' view of a query: a table model that reads the open query's snapshot row by
// row as the list paints it. It keeps no rows of its own. When the query opens or closes,
// the views learn that the rows were replaced: as rows taken off or added at the end and
// every row changed, not as a reset, since a view redoes its bookkeeping for every row
// after a reset (a million rows at each keystroke). While a RowsTogether exists, a close
// is told together with the next open. When the query's current row moves the model
// says so.
#pragma once

#include "core/query/query.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>

namespace tallyvane::gui {

class DataGrid;

class QueryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Shows the first `columns` fields of the query's layout (all of them when columns is
    // larger), in the layout's order.
    QueryModel(std::shared_ptr<Query> query, int columns, QObject* parent = nullptr);
    ~QueryModel() override;

    Query& query() { return *query_; }
    const Query& query() const { return *query_; }

    // The field a column shows (its position in the layout).
    std::size_t fieldOf(int column) const { return static_cast<std::size_t>(column); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Column titles (horizontal, display role) may be set; they default to the field names.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text of a cell, as the lists show it.
    QString text(int row, int column) const;

    // While it exists, a close of the query is told to the views together with the open
    // that follows (a new statement), or when it ends if none follows.
    class RowsTogether {
    public:
        explicit RowsTogether(QueryModel* model);
        ~RowsTogether();
        RowsTogether(const RowsTogether&) = delete;
        RowsTogether& operator=(const RowsTogether&) = delete;

    private:
        QueryModel* model_;
    };

signals:
    // The query's current row moved within the open query to row (from 0). Opening and
    // closing the query replace the rows instead.
    void currentRowMoved(int row);
    // The rows are about to be replaced by those of the reopened (or closed) query, and
    // have been.
    void rowsAboutToBeReplaced();
    void rowsReplaced();

private:
    void onQueryEvent(QueryEvent event);
    // Tells the views the rows the query has now.
    void replaceRows();

    int shownRows_ = 0;        // the rows the views know of
    int heldCloses_ = 0;       // RowsTogether objects in existence
    bool closeUntold_ = false; // the query closed and the views do not know yet

    std::shared_ptr<Query> query_;
    Query::ListenerId listener_ = 0;
    int columns_ = 0;
    QStringList titles_;
};

// Puts the model on the grid and keeps the two current rows together: selecting a row
// in the grid moves the query's current row, a move of the query's current row selects
// its row in the grid, and a reopened query shows its first rows with row 1 selected.
void showQueryInGrid(DataGrid* grid, QueryModel* model);

} // namespace tallyvane::gui
