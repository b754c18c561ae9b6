// Hints: a control shows its tool tip only while its own hint switch is on (off unless
// a window switches it on), drawn in the program's hint style.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tallyvane::gui {

void setShowHint(QWidget* control, bool on);
bool showsHint(const QWidget* control);

// A control that shows whole names as its tool tips (where its text is cut), not hints:
// no hint switch applies to it.
void setShowsNames(QWidget* control);

// The balloon text for a whole name, in lines that fit a balloon wide enough for a
// path: broken after blanks and separators, inside a word only where the word alone is
// wider than the balloon.
QString nameBalloonText(const QString& name);

// The hint styling (object name "sAlphaHints"): yellow balloons at most 150 pixels wide
// for hints (names get wider ones), Tahoma 8 point (or the nearest font), black text,
// kept on screen. It watches the whole application and lets a hint through only when the
// control's switch is on.
class HintStyle : public QObject {
    Q_OBJECT

public:
    explicit HintStyle(QObject* parent = nullptr);

    static constexpr int kMaxWidth = 150;
    // A name's balloon: a usual path on one line.
    static constexpr int kNameMaxWidth = 600;
    // The balloon's border and padding, left and right together.
    static constexpr int kBalloonFrame = 20;
    static constexpr const char* kTemplateName = "Yellow Baloon 1";

    // The style rules the theme adds for tool tips.
    static QString styleSheet();

    // The text the balloon shows for a hint: in lines that fit the hint's balloon.
    static QString balloonText(const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tallyvane::gui
