// An on/off switch drawn as a slider: a rounded track with a knob that sits on the right
// and shows the accent colour when the switch is on. Its caption is a separate label
// beside it, as the windows are laid out.
#pragma once

#include <QAbstractButton>

namespace tallyvane::gui {

class SwitchButton : public QAbstractButton {
    Q_OBJECT

public:
    // A switch of 40 x 20 pixels, off.
    SwitchButton(QWidget* parent, const QString& name);

    QSize sizeHint() const override { return {40, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tallyvane::gui
