// The base of every secondary window: created once at start-up, hidden, and shown
// (mostly modally) when needed. Each showing centres it over the main window and then
// runs the window's onShown, where it sets its texts and hint switches.
#pragma once

#include <QDialog>

namespace tallyvane::gui {

class SecondaryWindow : public QDialog {
    Q_OBJECT

public:
    // A window without title-bar buttons with the given client size and designed caption.
    SecondaryWindow(QWidget* parent, const QString& name, QSize clientSize, const QString& caption);

    // The parent is the main window.
    // left = main window left + main window width div 2 - own width div 2; top likewise;
    // then moved, and shrunk where the screen is too small, to lie inside the available
    // area of the main window's screen (its controls then scroll).
    void centreOverMainWindow();

    // The first showing puts the window's controls on a page that scrolls when the
    // window has to be smaller than designed.
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    virtual void onShown() {}

    // For windows "without border icons" (the wait windows, the rescan prompt): a title
    // bar without buttons, and the window raised above the main window each time it is
    // shown.
    void setWithoutBorderIcons() { withoutBorderIcons_ = true; }

private:
    bool withoutBorderIcons_ = false;
};

} // namespace tallyvane::gui
