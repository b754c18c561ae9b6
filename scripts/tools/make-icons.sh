#!/usr/bin/env bash
# Draws the application icon (src/gui/resources/pictures/app.svg) as the PNG sizes of the
# desktop's icon theme, into packaging/linux/icons/<size>x<size>/tallyvane.png. Run it
# after changing the picture and commit the result; the build only copies the files.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh librsvg2-bin >/dev/null
svg=src/gui/resources/pictures/app.svg
for size in 16 22 24 32 48 64 128 256; do
    out="packaging/linux/icons/${size}x${size}"
    mkdir -p "$out"
    rsvg-convert --width "$size" --height "$size" --format png --output "$out/tallyvane.png" "$svg"
    echo "wrote $out/tallyvane.png"
done

# The Windows program icon: the same pictures in one .ico file (PNG entries).
mkdir -p packaging/windows
python3 - packaging/windows/tallyvane.ico 16 24 32 48 64 128 256 <<'PY'
import struct, sys
out, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
images = [open(f"packaging/linux/icons/{s}x{s}/tallyvane.png", "rb").read() for s in sizes]
head = struct.pack("<HHH", 0, 1, len(images))
offset = len(head) + 16 * len(images)
entries = b""
for size, data in zip(sizes, images):
    side = 0 if size >= 256 else size
    entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out + ".tmp", "wb") as f:
    f.write(head + entries + b"".join(images))
import os
os.replace(out + ".tmp", out)
print("wrote", out)
PY
