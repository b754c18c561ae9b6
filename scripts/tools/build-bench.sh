#!/usr/bin/env bash
# Builds every benchmark program (bench preset: optimised, no tests) without running
# any of them, so a change of an interface cannot leave the benchmarks behind.
# The measurements themselves are run by hand (see bench/ and scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh
# With ccache the optimised objects the package build made already are reused.
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
fi
started=$(date +%s)
cmake --preset bench
cmake --build --preset bench
# Every benchmark target named in bench/CMakeLists.txt must be there.
missing=0
for target in $(sed -n 's/^ *add_executable(\([a-z_]*\) .*/\1/p' bench/CMakeLists.txt); do
  if [ ! -x "build/bench/bin/$target" ]; then
    echo "build-bench: $target was not built"
    missing=1
  fi
done
echo "build-bench: built in $(( $(date +%s) - started )) s"
exit "$missing"
