// Every window of the program fits the available area of the screen it opens on, at any
// scale factor. The program draws at a scale where its windows fit whole wherever 100 %
// allows that (drawingscale.h), and a window keeps its designed client size wherever
// that fits; where it does not, it takes what the area allows and its fixed layout
// scrolls inside it, so every control stays reachable. Nothing is drawn smaller than
// designed at 100 %.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace tallyvane::gui {

// Where a window stands: its frame (window manager's border included) and its client size.
struct WindowPlacement {
    QRect frame;
    QSize client;
};

// The placement of a window designed with the client size `design` and the window
// manager's `frame` around it: its frame centred on `centre`, then moved, and shrunk
// only where the area is too small, so that it lies inside `available`. Where one
// direction has to scroll, the window grows by `scrollBar` (the scroll bar's breadth) in
// the other as far as the area allows, so that the bar does not cover the design.
WindowPlacement placeWithin(QSize design, QMargins frame, const QRect& available, QPoint centre,
                            int scrollBar = 0);

// Puts the window's child widgets into a scroll area that fills the window, on a page of
// the designed client size; their places on it stay as designed. The scroll bars show
// only when the window is smaller than its design (never when `scrollBars` is false).
// Later calls do nothing.
void makeScrollable(QWidget* window, QSize design, bool scrollBars = true);

// The designed client size given to makeScrollable (the window's size without it).
QSize designSizeOf(const QWidget* window);

// The window manager's frame around a window: the window's own once it is known, else
// the largest of the program's shown windows, else a usual title bar and border.
QMargins frameOf(const QWidget* window);

// Gives the window its designed size where that fits and places its frame centred on
// `centre` inside the available area of `screen` (the primary screen when none).
void fitOnScreen(QWidget* window, QPoint centre, QScreen* screen = nullptr);

// Fits the window again, around its present centre, once the window manager has told
// its real frame (the first fit had to guess it). Call from the window's move event.
void refitWhenFrameKnown(QWidget* window);

} // namespace tallyvane::gui
