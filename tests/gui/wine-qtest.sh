#!/usr/bin/env bash
# Runs one Qt Test program of the Windows build under Wine, as ctest runs it here:
#   wine-qtest.sh <program.exe> [test arguments...]
# Two things differ from running it directly. Wine keeps every QT_* variable out of a
# Windows program's environment, so they are set again inside, by a batch file. And a
# Windows Qt Test program under Wine without a console writes its log only to the
# debugger channel, so the log goes to a file that is printed afterwards.
set -uo pipefail
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
batch=$work/run.bat
log=$work/log.txt
{
  for name in $(compgen -e | grep '^QT_' || true); do
    printf '@set "%s=%s"\r\n' "$name" "${!name}"
  done
  printf '@"%s" %%*\r\n' "$(winepath -w "$program" 2>/dev/null)"
  printf '@exit /b %%errorlevel%%\r\n'
} >"$batch"
wine cmd /c "$(winepath -w "$batch" 2>/dev/null)" -o "$(winepath -w "$log" 2>/dev/null),txt" "$@"
status=$?
if [ -f "$log" ]; then
  cat "$log"
else
  echo "wine-qtest: $program wrote no log"
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
