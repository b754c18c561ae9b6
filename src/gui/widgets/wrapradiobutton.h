// A radio button whose caption wraps onto a second line where it is too long for one.
#pragma once

#include <QRadioButton>

namespace tallyvane::gui {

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

} // namespace tallyvane::gui
