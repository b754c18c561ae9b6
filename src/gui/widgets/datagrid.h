// The list grids of the main window's pages.
#pragma once

#include <QList>
#include <QStringList>
#include <QTableView>

namespace tallyvane::gui {

// A list grid: a title row, lines between columns and rows, whole-row selection that
// stays shown without focus, no editing, no resizing or moving of columns, 17-pixel
// rows, skipped by the Tab key. It keeps its column titles itself and hands them to
// whichever model it shows (the model must accept setHeaderData for horizontal display
// texts), so titles set before the list is filled survive a change of model.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    DataGrid(QWidget* parent, const QString& name, const QList<int>& columnWidths);

    void setColumnTitle(int column, const QString& title);
    QString columnTitle(int column) const;
    int columnCount() const { return static_cast<int>(titles_.size()); }

    void setModel(QAbstractItemModel* model) override;

private:
    void applyTitles();

    QStringList titles_;
    QList<int> widths_;
};

} // namespace tallyvane::gui
