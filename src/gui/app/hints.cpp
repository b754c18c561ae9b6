#include "app/hints.h"

#include "app/namelabel.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace tallyvane::gui {

namespace {
constexpr const char* kSwitch = "ShowHint";
constexpr const char* kNames = "ShowsNames";
} // namespace

void setShowsNames(QWidget* control) {
    control->setProperty(kNames, true);
}

QString nameBalloonText(const QString& name) {
    // Broken into lines here: the balloon's own word wrap would keep a name without blanks
    // on one line and cut it at the balloon's width.
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    const int width = HintStyle::kMaxWidth - 20; // the balloon's border and padding
    return wrappedLines(name, font, QSize(width, 1 << 20)).join(QLatin1Char('\n'));
}

void setShowHint(QWidget* control, bool on) {
    control->setProperty(kSwitch, on);
}

bool showsHint(const QWidget* control) {
    return control->property(kSwitch).toBool();
}

HintStyle::HintStyle(QObject* parent) : QObject(parent) {
    setObjectName("sAlphaHints");
}

QString HintStyle::styleSheet() {
    return QStringLiteral("QToolTip { background-color: #FFFFC8; color: black;"
                          " border: 1px solid #B8A040; border-radius: 6px; padding: 3px 5px;"
                          " font-family: Tahoma; font-size: 8pt; max-width: %1px; }")
        .arg(kMaxWidth);
}

QString HintStyle::balloonText(const QString& hint) {
    // As rich text the tip wraps its words instead of growing past its maximum width.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + hint.toHtmlEscaped() +
           QStringLiteral("</p>");
}

bool HintStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->property(kNames).toBool()) {
        return QObject::eventFilter(watched, event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!showsHint(widget) || widget->toolTip().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), balloonText(widget->toolTip()), widget);
    return true;
}

} // namespace tallyvane::gui
