#include "app/hints.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace tallyvane::gui {

namespace {
constexpr const char* kSwitch = "ShowHint";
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
