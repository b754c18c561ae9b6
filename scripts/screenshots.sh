#!/usr/bin/env bash
# Pictures of the main window and the secondary windows in the three languages and both
# themes, and of the filled lists, the previews and the information windows on the demo
# installation, taken under a real X server (Xvfb).
# Usage: scripts/screenshots.sh [output folder, default build/screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target gui_screenshots gui_browse_screenshots gui_preview_screenshots
mkdir -p "$out"
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" \
    build/dev/bin/gui_screenshots "$out"
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" \
    build/dev/bin/gui_browse_screenshots "$out"
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" \
    build/dev/bin/gui_preview_screenshots "$out"
