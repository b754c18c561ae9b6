// The lists' view of a query: a table model that reads the open query's snapshot row by
// row as the list paints it. It keeps no rows of its own; when the query opens or closes
// the model is reset, and when the query's current row moves the model says so.
#pragma once

#include "browse/query.h"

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

signals:
    // The query's current row moved within the open query to row (from 0). Opening and
    // closing the query reset the model instead.
    void currentRowMoved(int row);

private:
    void onQueryEvent(QueryEvent event);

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
