// What a signal does to tallyvane-cli: the temporary file of a result being written is
// removed, the target stays as it was, and the program ends by the signal itself, so that
// the shell sees it (130 for an interrupt, Ctrl-C, 143 for a termination, 129 for a
// hang-up, 141 for a closed pipe, 131 for a quit). On Windows: a console's Ctrl-C or
// Ctrl-Break (130), and its closing (129).
#pragma once

namespace tallyvane::cli {

inline constexpr int kExitHangUp = 129;
inline constexpr int kExitInterrupt = 130;
inline constexpr int kExitTerminate = 143;

// Installs the handlers; a signal the program was started with ignored (nohup) stays
// ignored.
void handleInterruptions();

} // namespace tallyvane::cli
