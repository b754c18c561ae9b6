/*
 * Implements the query-backed model and the binding that ties it to a grid. The constructor takes
 * the column titles from the query's field names, starts from the rows the query has and registers
 * a listener that the destructor removes. An open, or a close while no RowsTogether is held, runs
 * replaceRows, which reports only the change in row count plus one dataChanged over every row.
 * showQueryInGrid turns these signals into selection changes and sends the grid's current-row
 * changes back to the query.
 */
#include "gui/mainwindow/querymodel.h"

#include "gui/widgets/controls.h"
#include "gui/widgets/datagrid.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace tallyvane::gui {

QueryModel::QueryModel(std::shared_ptr<Query> query, int columns, QObject* parent)
    : QAbstractTableModel(parent), query_(std::move(query)) {
    const auto names = query_->fieldNames();
    // A negative count gives no columns, and a count above the layout's size is cut to it: with 5
    // fields, 8 becomes 5.
    columns_ = std::clamp(columns, 0, static_cast<int>(names.size()));
    for (int c = 0; c < columns_; ++c) {
        const std::string_view name = names[static_cast<std::size_t>(c)];
        titles_ << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    // A closed query shows no rows; later replaceRows calls report changes relative to this count.
    shownRows_ = query_->isOpen() ? static_cast<int>(query_->recordCount()) : 0;
    listener_ = query_->addListener([this](QueryEvent event) { onQueryEvent(event); });
}

QueryModel::~QueryModel() {
    query_->removeListener(listener_);
}

void QueryModel::onQueryEvent(QueryEvent event) {
    switch (event) {
    case QueryEvent::Opened:
        replaceRows();
        break;
    case QueryEvent::Closed:
        // While held, the close is only noted; the Opened that follows runs replaceRows once, so
        // the views never see the list emptied in between.
        if (heldCloses_ > 0) {
            closeUntold_ = true;
        } else {
            replaceRows();
        }
        break;
    case QueryEvent::CurrentRowChanged:
        // recNo counts from 1 and the views from 0, so record 1 is row 0.
        emit currentRowMoved(static_cast<int>(query_->recNo()) - 1);
        break;
    }
}

QueryModel::RowsTogether::RowsTogether(QueryModel* model) : model_(model) {
    if (model_ != nullptr) {
        ++model_->heldCloses_;
    }
}

QueryModel::RowsTogether::~RowsTogether() {
    // Only the last guard to end reports a close; if an open followed it, that open's replaceRows
    // already cleared closeUntold_ and nothing happens here.
    if (model_ != nullptr && --model_->heldCloses_ == 0 && model_->closeUntold_) {
        model_->replaceRows();
    }
}

void QueryModel::replaceRows() {
    closeUntold_ = false;
    const int rows = query_->isOpen() ? static_cast<int>(query_->recordCount()) : 0;
    emit rowsAboutToBeReplaced();
    // Only the difference is removed or inserted, at the end: with 120 rows shown and 80 now, rows
    // 80 to 119 are removed, and the kept rows are redrawn through the dataChanged below.
    if (rows < shownRows_) {
        beginRemoveRows({}, rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    } else if (rows > shownRows_) {
        const int kept = shownRows_;
        beginInsertRows({}, kept, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    }
    if (rows > 0 && columns_ > 0) {
        emit dataChanged(index(0, 0), index(rows - 1, columns_ - 1));
    }
    emit rowsReplaced();
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownRows_;
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QString QueryModel::text(int row, int column) const {
    // Any cell outside the present rows or columns, or any cell of a closed query, reads as empty
    // text.
    if (row < 0 || column < 0 || column >= columns_ || !query_->isOpen() ||
        static_cast<std::size_t>(row) >= query_->recordCount()) {
        return {};
    }
    const std::string_view value =
        query_->snapshot().row(static_cast<std::size_t>(row)).value(fieldOf(column));
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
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
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) ||
        section < 0 || section >= columns_) {
        return false;
    }
    titles_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void showQueryInGrid(DataGrid* grid, QueryModel* model) {
    grid->setModel(model);
    QItemSelectionModel* selection = grid->selectionModel();
    // A row outside the model, such as -1 from recNo 0, clears the selection. A row that is
    // already current and selected is left as it is, so no selection change is sent back to the
    // query.
    const auto selectRow = [grid, model, selection](int row, bool fromTop) {
        if (row < 0 || row >= model->rowCount()) {
            selection->clear();
            return;
        }
        const QModelIndex index = model->index(row, 0);
        if (selection->currentIndex().row() != row || !selection->isRowSelected(row)) {
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                  QItemSelectionModel::Rows);
        }
        // After a replacement the list first jumps to its top, so a reopened query shows its first
        // rows; a plain move only scrolls as far as needed.
        if (fromTop) {
            grid->scrollToTop();
        }
        grid->scrollTo(index);
    };
    // The old current row means nothing in the new rows: it goes first, so that taking
    // rows off does not move the query's current row.
    QObject::connect(model, &QueryModel::rowsAboutToBeReplaced, grid, [selection] {
        selection->clear();
        selection->clearCurrentIndex();
    });
    QObject::connect(model, &QueryModel::rowsReplaced, grid, [model, selectRow] {
        selectRow(static_cast<int>(model->query().recNo()) - 1, true);
    });
    QObject::connect(model, &QueryModel::currentRowMoved, grid,
                     [selectRow](int row) { selectRow(row, false); });
    QObject::connect(selection, &QItemSelectionModel::currentRowChanged, model,
                     [model](const QModelIndex& current) {
                         if (current.isValid()) {
                             model->query().moveTo(static_cast<std::size_t>(current.row()) + 1);
                         }
                     });
}

} // namespace tallyvane::gui
