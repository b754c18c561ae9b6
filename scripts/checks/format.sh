#!/usr/bin/env bash
# The form of the C++ sources: every tracked .h and .cpp file as the repository's
# .clang-format lays it out. Names each file that differs and fails.
# Usage: scripts/checks/format.sh        (clang-format -i on the same files mends them)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh # clang-format among the build's packages
git ls-files -z -- '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
echo "format: every source as .clang-format lays it out"
