// Test cases that must run as an ordinary user, and the devices every test program
// leaves as it found them (POSIX systems, GoogleTest programs).
#pragma once

#include <string>

namespace tallyvane::test {

// The user the tests run permission cases as when they run as root: an account of its
// own (no name, no home folder, no groups).
inline constexpr unsigned kOrdinaryUserId = 61771;

// The command prefix that starts a program as that user without any capability (for the
// shell; ends with a space). Empty when this process is not root: it is an ordinary user
// already.
std::string asOrdinaryUser();

// Permissions only hold for an ordinary user: root reads and writes past them. Run as
// root, this runs the current test case again in a child process as the ordinary user,
// with a home and temporary folder of its own inside a temporary folder of this process,
// reports the child's failures as this case's, and returns true (the caller returns).
// Run as an ordinary user (or as that child), it returns false and the case goes on.
bool rerunAsOrdinaryUser();

} // namespace tallyvane::test

// The first statement of a test case that must run as an ordinary user.
#define TALLYVANE_RUN_AS_ORDINARY_USER()                                                           \
    do {                                                                                           \
        if (::tallyvane::test::rerunAsOrdinaryUser()) {                                            \
            return;                                                                                \
        }                                                                                          \
    } while (false)
