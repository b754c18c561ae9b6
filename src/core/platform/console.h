// What a command-line program needs from the system: its arguments and its console.
#pragma once

#include <string>
#include <vector>

namespace tallyvane::platform {

// The program's arguments after its own name, as UTF-8. On Windows they come from the
// wide command line (argv holds them in the ANSI code page, which loses characters).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Lets a console show the UTF-8 the program writes to standard output and error (on
// Windows by switching the console's output code page); pipes and files get the bytes
// as they are.
void useUtf8Console();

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
