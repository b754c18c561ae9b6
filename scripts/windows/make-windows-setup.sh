#!/usr/bin/env bash
# The Windows setup program, made with NSIS from the release ZIP of the Windows build:
#   tallyvane-<version>-windows-x64-setup.exe
# and beside it, in winget/, the three winget manifests of the setup program.
#
#   scripts/windows/make-windows-setup.sh [BUILD_DIR]        (default build/windows)
#
# The version is the CMake project version of that build folder; the setup program
# installs exactly the files of the ZIP (packaging/windows/setup.nsi says how).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(realpath -m "${1:-build/windows}")

scripts/install-deps.sh nsis python3-yaml imagemagick >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
if [ -z "$version" ]; then
  echo "make-windows-setup: no project version in $build/CMakeCache.txt" >&2
  exit 1
fi
zip=$build/tallyvane-$version-windows-x64.zip
if [ ! -f "$zip" ]; then
  echo "make-windows-setup: $zip is missing (scripts/windows/build-windows.sh makes it)" >&2
  exit 1
fi

work=$build/setup
rm -rf "$work"
mkdir -p "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
# The ZIP holds one folder, named like the ZIP.
payload=$work/unpacked/tallyvane-$version-windows-x64
if [ ! -f "$payload/tallyvane.exe" ]; then
  echo "make-windows-setup: $zip has no tallyvane-$version-windows-x64/tallyvane.exe" >&2
  exit 1
fi

# The File commands for every file of the ZIP, and the Delete and RMDir commands that
# take them away again (the deepest folders first; a folder goes only when empty).
/usr/bin/python3 - "$payload" "$work" <<'PY'
import os, sys
payload, work = sys.argv[1], sys.argv[2]

def nsis(text):
    if any(c in text for c in '"`\n\r'):
        sys.exit("make-windows-setup: a file name NSIS cannot quote: %r" % text)
    return text.replace("$", "$$")

files, folders = [], []
for here, dirs, names in os.walk(payload):
    dirs.sort()
    rel = os.path.relpath(here, payload)
    rel = "" if rel == "." else rel.replace("/", "\\")
    if rel:
        folders.append(rel)
    for name in sorted(names):
        files.append((rel, name, os.path.join(here, name)))

size = sum(os.path.getsize(p) for _, _, p in files)
install, uninstall = [], []
current = None
for rel, name, path in files:
    target = "$INSTDIR" + ("\\" + nsis(rel) if rel else "")
    if target != current:
        install.append('SetOutPath "%s"' % target)
        current = target
    install.append('File "%s"' % nsis(path))
    uninstall.append('Delete "%s\\%s"' % (target, nsis(name)))
for rel in sorted(folders, key=lambda f: f.count("\\"), reverse=True):
    uninstall.append('RMDir "$INSTDIR\\%s"' % nsis(rel))

for name, lines in (("files.nsh", install), ("unfiles.nsh", uninstall)):
    with open(os.path.join(work, name), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
with open(os.path.join(work, "size-kb"), "w") as out:
    out.write("%d\n" % ((size + 1023) // 1024))
PY

# The licence page shows Tallyvane's GPL text; the page wants CR LF line ends.
sed 's/$/\r/' LICENSE >"$work/LICENSE.txt"

# The picture of the welcome and finish pages: the program's icon on its blue, in the
# size and the BMP form NSIS wants.
convert -size 164x314 xc:'#1f4e79' packaging/linux/icons/128x128/tallyvane.png \
  -gravity north -geometry +0+48 -composite -type TrueColor BMP3:"$work/wizard.bmp"

# The version resource wants four numbers.
IFS=. read -r -a parts <<<"$version"
viversion=
for i in 0 1 2 3; do
  n=$((10#${parts[$i]:-0}))
  viversion=${viversion:+$viversion.}$n
done

setup=$build/tallyvane-$version-windows-x64-setup.exe
makensis -V2 -NOCD -INPUTCHARSET UTF8 \
  -DVERSION="$version" -DVIVERSION="$viversion" -DPAYLOAD="$payload" \
  -DFILES_NSH="$work/files.nsh" -DUNFILES_NSH="$work/unfiles.nsh" \
  -DSIZE_KB="$(cat "$work/size-kb")" -DLICENSE_TXT="$work/LICENSE.txt" \
  -DWIZARD_BMP="$work/wizard.bmp" -DOUTFILE="$setup.part" \
  "$root/packaging/windows/setup.nsi"
mv -f "$setup.part" "$setup"

/usr/bin/python3 scripts/windows/winget-manifests.py --version "$version" --installer "$setup" \
  --output "$build/winget"
echo "make-windows-setup: $setup ($(stat -c %s "$setup") bytes)"
