// Controls the windows are built from: round picture buttons, captioned labels and the
// list grids.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableView>
#include <QValidator>

#include <string_view>

class QLabel;

namespace tallyvane::gui {

// UTF-8 text of the core as a QString.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The program's name in large grey letters (Tahoma, 40 pixels), as on the splash and
// about windows.
QLabel* makeProgramTitle(QWidget* parent, const QString& name, const QColor& colour, QRect geometry,
                         Qt::Alignment alignment);

// A bold green label that shows a value (the information windows' values), cut with "…"
// where longer than the label and then shown whole as its tooltip.
QLabel* makeValueLabel(QWidget* parent, const QString& name, QPoint at, int width);

// A round picture button (55 x 55 unless given) showing one of the program's glyphs.
QPushButton* makeRoundButton(QWidget* parent, const QString& name, const QString& glyphName,
                             QRect geometry);

// Marks a control for a rule of the themes' style sheets (QLabel[counted="true"] ...)
// and restyles it.
void setStyleRole(QWidget* control, const char* role);

// A label with a name, a text and a place; its width follows the text unless given.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at,
                  int width = 0);

// A radio button (with a caption that wraps where needed) with a name, a text and a place.
QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              QRect geometry);

// A radio button whose caption wraps onto a second line when it is too long for one;
// the whole button area takes clicks.
class WrapRadioButton : public QRadioButton {
    Q_OBJECT

public:
    WrapRadioButton(const QString& text, QWidget* parent);

    // Whether the caption fits the button (wrapped where needed).
    bool captionFits() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect textRect() const;
};

// Keeps an edit in capitals: every character typed or pasted is turned into its capital
// with the program's own case mapping, the one the lists' filters compare with ("ß"
// stays "ß"). Nothing is refused.
class UpperCaseValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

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
