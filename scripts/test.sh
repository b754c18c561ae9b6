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
ctest --preset dev "$@"
