#!/usr/bin/env bash
# Draws the application icon (src/gui/resources/pictures/app.svg) as the PNG sizes of the
# desktop's icon theme, into packaging/linux/icons/<size>x<size>/tallyvane.png. Run it
# after changing the picture and commit the result; the build only copies the files.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh librsvg2-bin >/dev/null
svg=src/gui/resources/pictures/app.svg
for size in 16 22 24 32 48 64 128 256; do
    out="packaging/linux/icons/${size}x${size}"
    mkdir -p "$out"
    rsvg-convert --width "$size" --height "$size" --format png --output "$out/tallyvane.png" "$svg"
    echo "wrote $out/tallyvane.png"
done
