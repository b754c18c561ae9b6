// The scale the program draws at. Qt draws at the screen's scale (the system's display
// scale on Windows, QT_SCALE_FACTOR and the X resources under X11), fixed for the whole
// program when the application object is made. Where the main window, the largest of the
// program's windows, would not fit the screen's available area at that scale, the program
// draws at the largest scale where it fits instead, so that the whole window is seen at
// once, its text and pictures drawn sharply at that scale. It never draws below 100 %: on
// a screen too small even then the windows scroll (gui/system/windowplacement.h).
#pragma once

#include <QMargins>
#include <QSize>

#include <optional>

namespace tallyvane::gui {

// The scale, in steps of 5 %, at which a window of the client size `design` (in the
// program's pixels at 100 %) with a frame of `frame` screen pixels around it fits an area of
// `available` screen pixels: `screenScale` where it fits at that, else the largest that
// fits, never below 1 (nor above `screenScale`).
double fittingScale(QSize design, QMargins frame, QSize available, double screenScale);

// The frame a window manager or the system draws around a window, in screen pixels, as
// the program reckons with before it has a window: a usual title bar and border, which
// Windows draws at the system's scale `systemScale`.
QMargins expectedFrame(double systemScale);

// Chooses the scale before the application object is made: looks at the primary screen
// through a short-lived application object made from a copy of the command line, and
// where the main window of client size `design` does not fit at the screen's scale, sets
// the scale Qt draws at for the next application object (QT_SCALE_FACTOR). Construct it
// before the application object and call restoreEnvironment() once that exists, so that
// programs started from this one see the environment as it was.
class DrawingScale {
public:
    DrawingScale(int argc, char** argv, QSize design);
    ~DrawingScale();
    DrawingScale(const DrawingScale&) = delete;
    DrawingScale& operator=(const DrawingScale&) = delete;

    // The screen's own scale, and the scale the program draws at.
    double screenScale() const { return screenScale_; }
    double drawingScale() const { return drawingScale_; }

    void restoreEnvironment();

private:
    double screenScale_ = 1;
    double drawingScale_ = 1;
    bool changed_ = false;
    std::optional<QByteArray> before_;
};

} // namespace tallyvane::gui
