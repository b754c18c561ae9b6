#include "gui/widgets/namelabel.h"

#include "gui/styles/hintstyle.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace tallyvane::gui {

namespace {

// Room kept free below a name's last line.
constexpr int kClearance = 4;

bool breaksAfter(QChar c) {
    return c.isSpace() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
           c == QLatin1Char(',') || c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// The text in pieces, each ending after a character a line may break after (the last
// piece at the text's end).
QStringList piecesOf(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (breaksAfter(text[i]) && (i + 1 == text.size() || !text[i + 1].isSpace())) {
            pieces << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < text.size()) {
        pieces << text.mid(start);
    }
    return pieces;
}

// Blanks at a line's end take no room.
bool fits(const QFontMetrics& metrics, const QString& line, int width) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace()) {
        --end;
    }
    return metrics.horizontalAdvance(line.left(end)) <= width;
}

// The lines, at most maxLines of them (0: any number). A word wider than a line ends the
// lines with "…" where `cut`, else is broken where the line ends.
QStringList breakLines(const QString& text, const QFont& font, int width, int maxLines, bool cut) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    qsizetype placed = 0; // characters on the finished lines
    const auto cutRest = [&] {
        lines << metrics.elidedText(text.mid(placed), Qt::ElideRight, width);
        return lines;
    };
    for (const QString& piece : piecesOf(text)) {
        if (fits(metrics, line + piece, width)) {
            line += piece;
            continue;
        }
        if (!line.isEmpty()) {
            if (maxLines > 0 && lines.size() + 1 >= maxLines) {
                return cutRest();
            }
            lines << line;
            placed += line.size();
            line.clear();
            if (fits(metrics, piece, width)) {
                line = piece;
                continue;
            }
        }
        // The piece alone is wider than a line.
        if (cut) {
            return cutRest();
        }
        QString rest = piece;
        while (!fits(metrics, rest, width)) {
            qsizetype count = 1;
            while (count < rest.size() && fits(metrics, rest.left(count + 1), width)) {
                ++count;
            }
            lines << rest.left(count);
            placed += count;
            rest.remove(0, count);
        }
        line = rest;
    }
    if (!line.isEmpty()) {
        lines << line;
    }
    return lines;
}

// Shows the whole name as the tooltip where the label cuts it.
bool showNameTip(QLabel* label, QEvent* event, bool whole) {
    if (whole || label->text().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           nameBalloonText(label->text()), label);
    }
    return true;
}

} // namespace

QStringList wrappedLines(const QString& text, const QFont& font, QSize area) {
    if (text.isEmpty()) {
        return {};
    }
    const int lineHeight = std::max(QFontMetrics(font).lineSpacing(), 1);
    const int room = std::max(1, area.height() / lineHeight);
    return breakLines(text, font, area.width(), room, true);
}

QStringList balloonLines(const QString& text, const QFont& font, int width) {
    return breakLines(text, font, std::max(width, 1), 0, false);
}

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
    setShowsNames(this);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, kClearance);
}

bool NameLabel::showsWholeText() const {
    const QStringList lines = wrappedLines(text(), font(), contentsRect().size());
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
        painter.drawText(QRect(area.left(), top, area.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.trimmed());
        top += lineHeight;
    }
}

bool NameLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The preview's name shows as its tooltip even where it shows whole.
        return showNameTip(this, event, false);
    }
    return QLabel::event(event);
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setShowsNames(this);
}

QString ElidedLabel::shownText() const {
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    if (metrics.horizontalAdvance(text()) <= width) {
        return text();
    }
    return metrics.elidedText(text(), Qt::ElideRight, width);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownText());
}

bool ElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        return showNameTip(this, event, showsWholeText());
    }
    return QLabel::event(event);
}

} // namespace tallyvane::gui
