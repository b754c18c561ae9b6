#!/usr/bin/env bash
# Pictures of the main window and the secondary windows in the three languages and both
# themes, and of the filled lists, the previews and the information windows on the demo
# installation, taken under a real X server (Xvfb).
# Usage: scripts/tools/screenshots.sh [output folder, default build/screenshots]
#        scripts/tools/screenshots.sh --manual   the pictures of the user manuals, written into
#                                          docs/manual/images (commit them)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
shoot() { # program, output folder
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1600x1000x24" "build/dev/bin/$1" "$2"
}
if [ "${1:-}" = --manual ]; then
  cmake --build --preset dev --target gui_manual_screenshots
  mkdir -p docs/manual/images
  shoot gui_manual_screenshots docs/manual/images
  exit
fi
out="${1:-build/screenshots}"
cmake --build --preset dev --target gui_screenshots gui_browse_screenshots gui_preview_screenshots
mkdir -p "$out"
shoot gui_screenshots "$out"
shoot gui_browse_screenshots "$out"
shoot gui_preview_screenshots "$out"
