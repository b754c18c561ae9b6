/*
 * Draws a name in the lines that wrappedLines computes for the label's contents area, and answers
 * tooltip events with the name's balloon text. showsWholeText uses the same lines to tell whether
 * any of the name was cut.
 */
#include "app/namelabel.h"

#include "app/hints.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

namespace tallyvane::gui {

QStringList wrappedLines(const QString& text, const QFont& font, QSize area) {
    if (text.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.lineSpacing();
    // How many lines fit: a 50-pixel-high area with 16-pixel line spacing gives 3. The guards keep
    // at least one line and avoid a division by zero.
    const int room = std::max(1, area.height() / std::max(lineHeight, 1));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        if (lines.size() + 1 == room) {
            // The last line that fits takes the rest, cut with "…" when it is longer.
            const QString rest = text.mid(line.textStart());
            lines << metrics.elidedText(rest, Qt::ElideRight, area.width());
            break;
        }
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
    setShowsNames(this);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

bool NameLabel::showsWholeText() const {
    const QStringList lines = wrappedLines(text(), font(), contentsRect().size());
    // The lines are consecutive slices of the text, so they join back to it exactly unless the
    // last one was elided.
    return lines.join(QString()) == text();
}

void NameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    const int lineHeight = QFontMetrics(font()).lineSpacing();
    int top = area.top();
    for (const QString& line : wrappedLines(text(), font(), area.size())) {
        // Blanks left at a break are trimmed only when drawing, so showsWholeText still compares
        // the untrimmed slices.
        painter.drawText(QRect(area.left(), top, area.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.trimmed());
        top += lineHeight;
    }
}

bool NameLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // An empty name hides any balloon still showing; the event is consumed either way, so
        // QLabel adds no tooltip of its own.
        if (text().isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               nameBalloonText(text()), this);
        }
        return true;
    }
    return QLabel::event(event);
}

} // namespace tallyvane::gui
