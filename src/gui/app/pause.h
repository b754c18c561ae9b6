// Fixed pauses. The windows stay painted meanwhile: pending window messages are handled
// while the program waits, except the user's input, which waits until the pause is over.
#pragma once

namespace tallyvane::gui {

// Waits the given time (2000 ms after a scan, 1000 ms before a hand-over to the shell ...).
void fixedPause(int milliseconds);

// The start-up pause: 400 times, every pending window message is handled and the
// program then sleeps 1 millisecond. Returns the milliseconds it took.
double startupPause();

namespace testing {
// Tests only: every pause lasts this fraction of its time (0 skips the waiting but still
// handles pending messages once). The product never calls it.
void setPauseScale(double factor);
} // namespace testing

} // namespace tallyvane::gui
