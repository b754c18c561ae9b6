// The base of the two wait windows (ScanWaitWindow, OpenWaitWindow): an hourglass picture
// on the left and one centred line of text. They are not modal: they are shown while a
// handler works, and the program takes no input meanwhile.
#pragma once

#include "app/windows/secondary.h"

class QLabel;

namespace tallyvane::gui {

class WaitWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // The picture (48 x 48) at picture, the text at textAt with the given width.
    WaitWindow(QWidget* parent, const QString& name, QSize clientSize, QPoint picture,
               QPoint textAt, int textWidth);

    QLabel* hourglassPicture = nullptr;
    QLabel* messageLabel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tallyvane::gui
