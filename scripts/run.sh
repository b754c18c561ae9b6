#!/usr/bin/env bash
# Installs the dependencies, builds the optimised program and starts it.
# Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release

# The program reads the simulator's registry keys from the file named here; without
# an installation of our own to point at, it starts on an empty registry.
registry="$root/build/release/empty-registry.reg"
printf 'Windows Registry Editor Version 5.00\r\n' > "$registry"
export TALLYVANE_REGISTRY="${TALLYVANE_REGISTRY:-$registry}"
exec "$root/build/release/bin/tallyvane" "$@"
