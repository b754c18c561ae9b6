// The base of the two wait windows (ScanWaitWindow, OpenWaitWindow): an hourglass picture
// on the left and one centred line of text. They are not modal: they are shown while a
// handler works, and the program takes no input meanwhile.
#pragma once

#include "gui/dialogs/secondarywindow.h"

#include <QPointer>

class QLabel;

namespace tallyvane::gui {

class WaitWindow : public SecondaryWindow {
    Q_OBJECT

public:
    // The picture (48 x 48) at picture, the text at textAt with the given width.
    WaitWindow(QWidget* parent, const QString& name, QSize clientSize, QPoint picture,
               QPoint textAt, int textWidth);

    // Shows the window above owner, the window whose handler started the work (an
    // information window, itself modal, or the main window); centred over the main window
    // as always.
    void showOver(QWidget* owner);

    // The window's controls used from outside (each also found by its name).
    QLabel* messageLabel() const { return messageLabel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> owner_;
    QLabel* hourglassPicture_ = nullptr;
    QLabel* messageLabel_ = nullptr;
};

} // namespace tallyvane::gui
