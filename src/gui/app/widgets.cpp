/*
 * Factory functions that make the program's standard controls with fixed geometry and object
 * names, plus a few control classes: a radio button whose caption wraps, a validator that turns
 * input into capitals, and a table view with fixed row and column sizes. Style roles are set as
 * dynamic properties, and the style is polished again so that stylesheet rules matching them apply
 * at once. DataGrid keeps its column titles and widths itself and applies them again whenever a
 * model is set, so swapping the model never loses them.
 */
#include "app/widgets.h"

#include "app/bandedstyle.h"
#include "app/namelabel.h"
#include "app/pictures.h"
#include "platform/text.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tallyvane::gui {

QPushButton* makeRoundButton(QWidget* parent, const QString& name, const QString& glyphName,
                             QRect geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // The round property selects stylesheet rules by width alone, while the icon size goes by the
    // smaller side: a 48 by 32 button counts as large but gets a 16-pixel icon.
    button->setProperty("round", geometry.width() >= 48 ? "large" : "small");
    button->setGeometry(geometry);
    button->setIcon(glyph(glyphName));
    const int side = std::min(geometry.width(), geometry.height());
    const int iconSide = side >= 48 ? 32 : 16;
    button->setIconSize(QSize(iconSide, iconSide));
    // Tab focus only, so clicking the button does not take focus from the control in use.
    button->setFocusPolicy(Qt::TabFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* makeProgramTitle(QWidget* parent, const QString& name, const QColor& colour, QRect geometry,
                         Qt::Alignment alignment) {
    // The caption is fixed; only the colour, placement and alignment vary, which is how the splash
    // window layers a shadow under the title.
    auto* title = new QLabel(QStringLiteral("Tallyvane"), parent);
    title->setObjectName(name);
    // Style rules, not setFont: the themes' rules would override the font.
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-family: Tahoma;"
                                        " font-size: 40px; font-weight: bold;")
                             .arg(colour.name()));
    title->setGeometry(geometry);
    title->setAlignment(alignment);
    return title;
}

QLabel* makeValueLabel(QWidget* parent, const QString& name, QPoint at, int width) {
    // Names and folders: cut with "…" where longer than the label, whole as the tooltip.
    auto* label = new ElidedLabel(parent);
    label->setObjectName(name);
    label->move(at);
    setStyleRole(label, "infoValue");
    // The caller fixes the width and the size hint gives the height, so long text is shortened
    // instead of widening the label.
    label->resize(width, label->sizeHint().height());
    return label;
}

void setStyleRole(QWidget* control, const char* role) {
    // The role is a boolean dynamic property; unpolish followed by polish makes the style match
    // its property selectors again, which it does not do by itself when a property changes.
    control->setProperty(role, true);
    control->style()->unpolish(control);
    control->style()->polish(control);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QPoint at, int width) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    // A positive width fixes the width and keeps the hinted height; zero or less sizes the label
    // to its text.
    if (width > 0) {
        label->resize(width, label->sizeHint().height());
    } else {
        label->adjustSize();
    }
    return label;
}

WrapRadioButton::WrapRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {}

QRadioButton* makeRadioButton(QWidget* parent, const QString& name, const QString& text,
                              QRect geometry) {
    auto* radio = new WrapRadioButton(text, parent);
    radio->setObjectName(name);
    radio->setGeometry(geometry);
    return radio;
}

QRect WrapRadioButton::textRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption's rectangle starts after the indicator and the gap the style puts beside it, and
    // it takes the button's full height.
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    return rect().adjusted(indicator + spacing, 0, 0, 0);
}

bool WrapRadioButton::captionFits() const {
    const QRect room = textRect();
    // Measured with word wrap in the same rectangle that paintEvent draws into, so true means the
    // wrapped caption shows in full.
    const QRect needed = fontMetrics().boundingRect(
        room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text());
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void WrapRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so that the style draws only the indicator; the caption is drawn
    // afterwards with wrapping, which the style's own drawing does not do.
    option.text.clear();
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int indicatorHeight =
        style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    // The indicator is centred vertically: in a button 40 pixels tall, a 13-pixel indicator starts
    // at y 13.
    option.rect = QRect(0, (height() - indicatorHeight) / 2, indicator, indicatorHeight);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
    painter.drawItemText(textRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, palette(),
                         isEnabled(), text(), QPalette::WindowText);
}

bool WrapRadioButton::hitButton(const QPoint& pos) const {
    // A press anywhere in the widget counts as a hit, including on the lower lines of a wrapped
    // caption.
    return rect().contains(pos);
}

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const {
    // Each edit is turned into capitals in place and always accepted; the cursor is held at or
    // before the new text's end in case the text became shorter.
    const QString upper = QString::fromStdString(platform::toUpper(input.toStdString()));
    if (upper != input) {
        input = upper;
        pos = std::min(pos, static_cast<int>(input.size()));
    }
    return Acceptable;
}

DataGrid::DataGrid(QWidget* parent, const QString& name, const QList<int>& columnWidths)
    : QTableView(parent), widths_(columnWidths) {
    setObjectName(name);
    // One title slot per column width, so the number of widths fixes how many titles can be set.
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
    // The title row is one 17-pixel row plus 2 pixels.
    horizontalHeader()->setFixedHeight(17 + 2);
    // Paging through a long list repaints the tall scroll bar every time: painted in
    // bands, it never waits for Qt's painting threads.
    auto* bands = new BandedScrollBarStyle;
    // Parented to the scroll bar so that the style is freed with it; setStyle does not take
    // ownership.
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
    // Columns outside the list of widths are ignored; for example, column 5 on a four-column grid
    // changes nothing.
    if (column < 0 || column >= titles_.size()) {
        return;
    }
    titles_[column] = title;
    applyTitles();
}

QString DataGrid::columnTitle(int column) const {
    // An out-of-range column gives an empty title rather than failing.
    return column >= 0 && column < titles_.size() ? titles_[column] : QString();
}

void DataGrid::setModel(QAbstractItemModel* model) {
    // The titles live in the grid, not in the model, so each new model is given them again.
    QTableView::setModel(model);
    applyTitles();
}

void DataGrid::applyTitles() {
    // With no model there is nowhere to put the titles; they wait in titles_ until a model is set.
    if (model() == nullptr) {
        return;
    }
    // Titles go only to columns the model has; if the model has fewer columns, the extra titles
    // are unused.
    for (int c = 0; c < titles_.size() && c < model()->columnCount(); ++c) {
        model()->setHeaderData(c, Qt::Horizontal, titles_[c], Qt::DisplayRole);
    }
    // Widths are set for every listed column, whatever the model's column count.
    for (int c = 0; c < widths_.size(); ++c) {
        setColumnWidth(c, widths_[c]);
    }
}

} // namespace tallyvane::gui
