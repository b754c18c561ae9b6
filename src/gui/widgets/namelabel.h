// Labels for names that may be longer than their area and have few or no blanks. Names
// are broken into lines only after a blank or a separator ("_", "-", ".", ",", "\" and
// "/"), never inside a word; where the area ends before the name, the name is cut with
// "…" and shown whole as the label's tooltip. text() is the whole name.
#pragma once

#include <QLabel>
#include <QStringList>

namespace tallyvane::gui {

// The lines in which `text` shows in `font` within `area`: broken as above, at most as
// many as fit the area's height (at least one). The last line ends with "…" when the
// text is cut, which happens also where a word alone is wider than the area.
QStringList wrappedLines(const QString& text, const QFont& font, QSize area);

// The lines in which the whole of `text` shows in `font` within `width`: broken as above,
// and inside a word only where the word alone is wider than `width`.
QStringList balloonLines(const QString& text, const QFont& font, int width);

// A name in an area of several lines (the preview's name): as wrappedLines, with a
// little room left below the last line so that it keeps clear of what follows.
class NameLabel : public QLabel {
    Q_OBJECT

public:
    explicit NameLabel(QWidget* parent);

    // Whether the whole name shows.
    bool showsWholeText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

// A name on one line (the information windows' names and locations): cut with "…" at
// the label's end where it is longer, and then shown whole as the tooltip.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent);

    // The text as the label shows it.
    QString shownText() const;
    bool showsWholeText() const { return shownText() == text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace tallyvane::gui
