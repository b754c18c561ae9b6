// What a few windows need from the windowing system beyond Qt's own calls: a caption
// exactly as set (Qt puts the program's name in place of an empty one) and a title bar
// without buttons. Both act on a window whose native window exists, before it is mapped.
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

} // namespace tallyvane::gui
