#!/usr/bin/env python3
"""Runs a command with its standard error on a pseudo-terminal (standard output goes
to /dev/null) and writes what arrived on the terminal, as Python's repr of the bytes."""
import os
import pty
import subprocess
import sys

main, terminal = pty.openpty()
process = subprocess.Popen(sys.argv[1:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=terminal)
os.close(terminal)
received = b""
while True:
    try:
        chunk = os.read(main, 4096)
    except OSError:  # the terminal is closed once the command has ended
        break
    if not chunk:
        break
    received += chunk
process.wait()
print(repr(received))
sys.exit(process.returncode)
