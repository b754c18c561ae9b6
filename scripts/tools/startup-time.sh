#!/usr/bin/env bash
# Measures start-up to the first painted main window, without the fixed 400 ms start-up
# pause, under a real X server (Xvfb): builds the optimised program and starts it N times
# (default 10) with the start-up timing log, each run ending once the window is painted.
# Prints every run and the median.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-10}"
scripts/install-deps.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release --target tallyvane >/dev/null
registry="$(pwd)/build/release/empty-registry.reg"
printf 'Windows Registry Editor Version 5.00\r\n' > "$registry"
results=()
for _ in $(seq "$runs"); do
    line=$(TALLYVANE_REGISTRY="$registry" TALLYVANE_STARTUP_TIMING=exit \
        xvfb-run -a -s "-screen 0 1600x1000x24" build/release/bin/tallyvane 2>&1 |
        grep '^startup:')
    echo "$line"
    results+=("$(sed -E 's/.*without the pause ([0-9.]+) ms.*/\1/' <<<"$line")")
done
printf '%s\n' "${results[@]}" | sort -n |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
          printf "median without the pause: %.1f ms over %d runs\n", m, NR }'
