// Temporary files that must not outlive an interrupted program.
//
// A file written under a temporary name is noted here while it exists; when the program
// is interrupted (a signal, a console's Ctrl-C or close), the handler calls
// removeTemporaryFiles() before the program ends, so nothing half-written stays behind.
#pragma once

#include <filesystem>

namespace tallyvane::platform {

// How many temporary files can be noted at once; a program writes one or two.
inline constexpr int kTemporaryFileSlots = 16;

// Notes a file; returns its slot, or -1 when every slot is taken (the file is then not
// removed on an interruption) or the path is too long to be kept.
int noteTemporaryFile(const std::filesystem::path& path);

// Forgets the file of a slot (nothing for -1).
void forgetTemporaryFile(int slot);

// Removes every noted file. Only calls that are safe inside a POSIX signal handler or a
// Windows console control handler are made: no allocation, no locks.
void removeTemporaryFiles() noexcept;

} // namespace tallyvane::platform
