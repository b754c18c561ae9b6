#!/usr/bin/env bash
# Installs the dependencies, builds the test build (Debug, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# libreoffice-calc only for the test that opens a formatted workbook in a real
# spreadsheet application.
scripts/install-deps.sh libreoffice-calc
cmake --preset dev
cmake --build --preset dev
# Every skipped test is listed with its reason. In CI (CI=true) every test must run:
# a skip fails the run.
status=0
ctest --preset dev --output-junit ctest-junit.xml "$@" || status=$?
strict=()
[ "${CI:-}" = true ] && strict=(--strict)
/usr/bin/python3 scripts/checks/skipped-tests.py --junit build/dev/ctest-junit.xml \
  --label "scripts/test.sh" "${strict[@]}" || [ "$status" -ne 0 ] || status=1
exit "$status"
