#include "gui/styles/hintstyle.h"

#include "gui/widgets/namelabel.h"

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

namespace {
QFont balloonFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}
} // namespace

QString nameBalloonText(const QString& name) {
    // Broken into lines here: the balloon's own word wrap would keep a name without blanks
    // on one line and cut it at the balloon's width.
    const int width = HintStyle::kNameMaxWidth - HintStyle::kBalloonFrame;
    return balloonLines(name, balloonFont(), width).join(QLatin1Char('\n'));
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
        .arg(kNameMaxWidth);
}

QString HintStyle::balloonText(const QString& hint) {
    // Broken into lines of the hint's balloon here, since names' balloons may be wider;
    // as rich text, so that a hint is never taken for markup.
    QStringList lines;
    for (const QString& paragraph : hint.split(QLatin1Char('\n'))) {
        for (const QString& line :
             balloonLines(paragraph, balloonFont(), kMaxWidth - kBalloonFrame)) {
            lines << line.trimmed().toHtmlEscaped();
        }
    }
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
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
