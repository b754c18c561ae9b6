// What a few windows need from the windowing system beyond Qt's own calls: a caption
// exactly as set (Qt puts the program's name in place of an empty one), a title bar
// without buttons, and coming to the front at a second start. The first two act on a
// window whose native window exists, before it is mapped.
// They act under X11 only; on Windows Qt's window flags already give a title bar without
// buttons (an empty caption there still shows the program's name).
#pragma once

class QWidget;

namespace tallyvane::gui {

// An empty caption stays empty in the title bar.
void keepCaptionExact(QWidget* window);

// The title bar shows the caption and no buttons (minimise, maximise, close) as far as
// the window manager lets a program ask for that.
void dropTitleBarButtons(QWidget* window);

// Asks the window manager to restore a shown window and give it the focus on the user's
// behalf (the user started the program again), which window managers that keep programs
// from taking the focus by themselves grant. Elsewhere Qt's own request does.
void activateForUser(QWidget* window);

} // namespace tallyvane::gui
