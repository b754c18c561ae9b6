#!/usr/bin/env bash
# Installs the dependencies, builds the optimised program and starts it.
# Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release

# The program reads the simulator's registry keys from the file named here: by default
# the registry file the build writes for the demo installation in demo/. Another file
# can be named in TALLYVANE_REGISTRY; set it empty for the program's own search.
export TALLYVANE_REGISTRY="${TALLYVANE_REGISTRY-$root/build/release/demo/registry.reg}"
exec "$root/build/release/bin/tallyvane" "$@"
