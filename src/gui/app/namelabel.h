// A label for a name that may be longer than its area and have no blanks: it breaks the
// name at word boundaries where it can and anywhere else where it must, ends the last
// line that fits with "…" when the name goes on, and shows the whole name as its
// tooltip. text() is the whole name.
#pragma once

#include <QLabel>
#include <QStringList>

namespace tallyvane::gui {

// The lines in which `text` shows in `font` within `area`: broken as above, at most as
// many as fit the area's height (at least one); the last ends with "…" when text is cut.
QStringList wrappedLines(const QString& text, const QFont& font, QSize area);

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

} // namespace tallyvane::gui
