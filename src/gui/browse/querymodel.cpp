/*
 * A table model over a query. It reads cells straight from the open query's snapshot, gets a reset
 * when the query opens or closes, and signals row moves. showQueryInGrid ties a grid's selection
 * to the query's current row in both directions. The query counts rows from 1 and the views count
 * from 0, so each crossing adds or subtracts 1.
 */
#include "browse/querymodel.h"

#include "app/widgets.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace tallyvane::gui {

QueryModel::QueryModel(std::shared_ptr<Query> query, int columns, QObject* parent)
    : QAbstractTableModel(parent), query_(std::move(query)) {
    const auto names = query_->fieldNames();
    // Clamped to the number of fields. For example, asking for 5 columns from 3 fields gives 3,
    // and -1 gives 0.
    columns_ = std::clamp(columns, 0, static_cast<int>(names.size()));
    for (int c = 0; c < columns_; ++c) {
        const std::string_view name = names[static_cast<std::size_t>(c)];
        titles_ << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    // The listener is removed in the destructor, so the query never calls back into a destroyed
    // model.
    listener_ = query_->addListener([this](QueryEvent event) { onQueryEvent(event); });
}

QueryModel::~QueryModel() {
    query_->removeListener(listener_);
}

void QueryModel::onQueryEvent(QueryEvent event) {
    switch (event) {
    case QueryEvent::Opened:
    case QueryEvent::Closed:
        // A reset says it all: the views take the current row from the reset query.
        beginResetModel();
        // An empty reset pair is enough: rows are never cached, so the views simply ask again.
        endResetModel();
        break;
    case QueryEvent::CurrentRowChanged:
        // recNo counts from 1. For example, recNo 1 gives row 0, and recNo 0 gives -1, which the
        // grid treats as no selection.
        emit currentRowMoved(static_cast<int>(query_->recNo()) - 1);
        break;
    }
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    // A closed query has no rows.
    if (parent.isValid() || !query_->isOpen()) {
        return 0;
    }
    return static_cast<int>(query_->recordCount());
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QString QueryModel::text(int row, int column) const {
    // Any cell outside the open query and the shown columns reads as an empty string.
    if (row < 0 || column < 0 || column >= columns_ || !query_->isOpen() ||
        static_cast<std::size_t>(row) >= query_->recordCount()) {
        return {};
    }
    const std::string_view value =
        query_->snapshot().row(static_cast<std::size_t>(row)).value(fieldOf(column));
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    // Only the display role carries data; every other role is empty.
    if (!index.isValid() || role != Qt::DisplayRole) {
        return {};
    }
    return text(index.row(), index.column());
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns_) {
        return {};
    }
    return titles_[section];
}

bool QueryModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                               int role) {
    // Accepts the display and the edit role for horizontal titles inside the shown columns. It
    // then signals that just that one section changed.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        section < 0 || section >= columns_) {
        return false;
    }
    titles_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    // Rows are selectable but not editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void showQueryInGrid(DataGrid* grid, QueryModel* model) {
    grid->setModel(model);
    QItemSelectionModel* selection = grid->selectionModel();
    // Selects a whole row in the grid. A row outside the model, such as -1 from an empty query,
    // clears the selection instead.
    const auto selectRow = [grid, model, selection](int row, bool fromTop) {
        if (row < 0 || row >= model->rowCount()) {
            selection->clear();
            return;
        }
        const QModelIndex index = model->index(row, 0);
        // A row that is already current and selected is left alone, so no extra selection change
        // is emitted.
        if (selection->currentIndex().row() != row || !selection->isRowSelected(row)) {
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
        }
        // After a reset the grid scrolls to the top first, so the selected row is brought into
        // view from the first rows.
        if (fromTop) {
            grid->scrollToTop();
        }
        grid->scrollTo(index);
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, [model, selectRow] {
        // After a reset, the query's current row decides which grid row is selected.
        selectRow(static_cast<int>(model->query().recNo()) - 1, true);
    });
    QObject::connect(model, &QueryModel::currentRowMoved, grid,
                     [selectRow](int row) { selectRow(row, false); });
    QObject::connect(selection, &QItemSelectionModel::currentRowChanged, model,
                     [model](const QModelIndex& current) {
                         // An invalid index, as after a cleared selection, leaves the query where
                         // it is.
                         if (current.isValid()) {
                             // Grid rows count from 0, so row 0 moves the query to recNo 1.
                             model->query().moveTo(static_cast<std::size_t>(current.row()) + 1);
                         }
                     });
}

} // namespace tallyvane::gui
