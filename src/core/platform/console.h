// What a command-line program needs from the system: its arguments and its console.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvane::platform {

// The program's arguments after its own name, as UTF-8. On Windows they come from the
// wide command line (argv holds them in the ANSI code page, which loses characters).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Lets a console show the UTF-8 the program writes to standard output and error: on
// Windows std::cout and std::cerr write to a console through writeStandardStream from
// now on. Pipes and files get the bytes as they are.
void useUtf8Console();

// Writes bytes to a stream of the C library (standard output or error). A Windows console
// gets the UTF-8 text through its wide-character interface (WriteConsoleW), which shows
// every character whatever the console's code page; a byte that is not part of valid
// UTF-8 shows as the system's 8-bit code page has it (a CSV file copied to the console),
// and a character split between two writes is put together again. Pipes and files, and
// every stream elsewhere, get the bytes as they are. False, with errno set, when not
// everything arrived.
bool writeStandardStream(std::FILE* stream, std::string_view bytes);

// Whether standard error goes to a terminal (a console on Windows), where a line can be
// overwritten in place; false for pipes and files.
bool standardErrorIsTerminal();

// Whether standard output goes to a terminal (a console on Windows), where binary data
// does not belong.
bool standardOutputIsTerminal();

// Makes standard output pass bytes as they are, for a file copied to it whole (on
// Windows a line feed is otherwise written as CR LF); nothing elsewhere.
void useBinaryStandardOutput();

} // namespace tallyvane::platform
