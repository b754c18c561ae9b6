// What an interruption does to tallyvane-cli: the temporary file of a result being
// written is removed, the target stays as it was, and the program ends with 128 and the
// signal's number: 130 for an interrupt (Ctrl-C), 143 for a termination, 129 for a
// hang-up (on Windows: a console's Ctrl-C or Ctrl-Break, and its closing).
#pragma once

namespace tallyvane::cli {

inline constexpr int kExitHangUp = 129;
inline constexpr int kExitInterrupt = 130;
inline constexpr int kExitTerminate = 143;

// Installs the handlers; a signal the program was started with ignored (nohup) stays
// ignored.
void handleInterruptions();

} // namespace tallyvane::cli
