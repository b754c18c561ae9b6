#!/usr/bin/env bash
# The window program of the Windows ZIP, used as a person would: unpacked into a folder of
# its own, the demo installation registered the Windows way (`wine reg add`), started
# under Wine on an X server with a window manager and driven with xdotool. The Linux
# build is driven through the same steps on the same tree, and what both write is
# compared:
#  - every tab: KVZ 17 chosen and scanned; on the models tab a filter typed, the sort
#    changed, the list exported as CSV and as the simple workbook, then the formatted
#    layout chosen in the preferences and the list exported again;
#  - textures tab: a DDS and a TGA texture previewed (tmp.png);
#  - End program: settings.ini beside the program holds all thirteen keys with the values
#    chosen.
# Then the same start at Wine's 144 dpi (150 %): the main window fits the 1920x1080
# screen whole, drawn at the largest scale that fits, and End program can be clicked.
#
#   scripts/checks/test-windows-gui.sh [--keep]
#
# The screenshots of each step stay in build/windows/gui-e2e/shots. The Windows build is
# scripts/windows/build-windows.sh's (build/windows); the Linux build is build/dev.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$root/build/windows
started=$(date +%s)
checks_name=test-windows-gui
# shellcheck source=scripts/checks/checks.sh
source scripts/checks/checks.sh

scripts/install-deps.sh xvfb xauth openbox xdotool x11-utils imagemagick wine wine64 libwine
zip=$(ls "$build"/tallyvane-*-windows-x64.zip)
linux=$root/build/dev
if [ ! -x "$linux/bin/gui_layout" ] || [ ! -x "$linux/bin/tallyvane" ]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target tallyvane gui_layout
fi

work=$build/gui-e2e
rm -rf "$work"
mkdir -p "$work/shots" "$work/out"
shots=$work/shots

# Where the controls are: the same fixed layout on both systems at 100 %.
layout=$(QT_QPA_PLATFORM=offscreen "$linux/bin/gui_layout")
spot() { # window control -> "x y", the middle of the control in client coordinates
  local at
  at=$(awk -v w="$1" -v n="$2" '$1 == w && $2 == n { print $3 + int($5 / 2), $4 + int($6 / 2) }' \
    <<<"$layout")
  if [ -z "$at" ]; then
    echo "test-windows-gui: no control $2 in the $1 window" >&2
    exit 1
  fi
  echo "$at"
}

# The demo installation and the model catalogue, reached on Linux through a link whose
# name has the two characters of Wine's drive "Z:" added, so that the paths of both
# builds have the same length (the formatted workbook's columns are as wide as their
# widest text) and differ only in their form.
demo=$work/demo
ln -s "$root/demo" "$demo"
ln -s "$root/demo" "${demo}Z:"
# Windows paths in Linux form: CR LF ends lines, "\" (written "\\" by the workbook dump)
# separates, and the drive Z: (this machine's root) goes.
as_linux() { sed -e 's/\r$//' -e 's|\\\\|/|g' -e 's|\\|/|g' -e 's|Z:/|/|g'; }
from_link() { sed -e 's/\r$//' -e "s|${demo}Z:/|$demo/|g"; }

# ---------------------------------------------------------------- X server
x_session 70 1920x1080x24

wine_desktop_session "$work/wineprefix"
timing "X server and Wine prefix"

# ---------------------------------------------------------------- the two programs
# Windows: the ZIP unpacked into a folder of its own; the keys the program reads.
windows_dir=$work/windows/Tallyvane
mkdir -p "$work/windows"
unzip -q "$zip" -d "$work/windows/unpacked"
mv "$work/windows/unpacked"/* "$windows_dir"
register_demo "$demo"
wine reg add 'HKCU\Software\Microsoft\Office\16.0\Excel' /f >/dev/null

# Linux: the program in a folder of its own, the same keys in a registry file.
linux_dir=$work/linux/Tallyvane
mkdir -p "$linux_dir"
cp "$linux/bin/tallyvane" "$linux_dir/"
cp -r "$linux/bin/imaging" "$linux_dir/"
cat >"$work/linux/registry.reg" <<REG
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 15.00\\KVZR]
"Directory"="${demo}Z:/KVZ15"

[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnel\\KVZ 17.00\\KVZR]
"Directory"="${demo}Z:/KVZ17"

[HKEY_CURRENT_USER\\Software\\Quelt\\KVZ_DeridaDurived\\Settings]
"Data"="${demo}Z:/Katalog/"

[HKEY_CURRENT_USER\\Software\\Microsoft\\Office\\16.0\\Excel]
REG

# The simple workbook first; the formatted one is chosen in the preferences later.
for dir in "$windows_dir" "$linux_dir"; do
  printf '[User]\r\nLanguage=ENG\r\nExportSimple=1\r\nCloseConfirmOn=1\r\n' >"$dir/settings.ini"
done

# ---------------------------------------------------------------- driving
program_pid=
main_window=
start_program() { # system
  if [ "$1" = windows ]; then
    (cd "$windows_dir" && exec wine ./tallyvane.exe) >"$work/$1.log" 2>&1 &
  else
    (cd "$linux_dir" && TALLYVANE_REGISTRY=$work/linux/registry.reg \
      ASAN_OPTIONS=detect_leaks=0 exec ./tallyvane) >"$work/$1.log" 2>&1 &
  fi
  program_pid=$!
  wait_until 60 "the main window of the $1 build" find_main_window
  wait_until 30 "the splash window to go" splash_gone
  wait_idle
}
# find_main_window, splash_gone, sleeping and wait_idle come from checks.sh.
# The client area's place on the screen.
origin() { # window -> "x y"
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    END { print x, y }'
}
scale=100 # the display's scale in percent; the layout's coordinates are at 100 %
click_at() { # window "x y" in client coordinates at 100 %
  local o
  o=$(origin "$1")
  read -r ox oy <<<"$o"
  read -r cx cy <<<"$2"
  xdotool mousemove --sync $((ox + cx * scale / 100)) $((oy + cy * scale / 100)) click 1
  wait_idle
}
click() { # control of the main window
  click_at "$main_window" "$(spot main "$1")"
}
keys() {
  xdotool key --delay 60 "$@"
  wait_idle
}
type_text() {
  xdotool type --delay 40 "$1"
  wait_idle
}
shot() { # name
  import -window root "$shots/$system-$1.png"
}
wait_window() { # caption (a regular expression) -> window id
  local id
  id=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  if [ -z "$id" ]; then
    echo "test-windows-gui: no window \"$1\" within 60 s" >&2
    import -window root "$shots/timeout.png" >/dev/null 2>&1 || true
    exit 1
  fi
  echo "$id"
}
wait_file() { # file
  wait_until 30 "$1 to be written" test -s "$1"
}
# A scan: the wait window shows for two seconds at least, then goes.
wait_scan() {
  wait_until 30 "the scan's wait window" eval '! window_gone "^Please wait"'
  wait_until 120 "the scan to end" window_gone "^Please wait"
  wait_idle
}
# The native path of a file of the work folder for the program.
native() { # path
  if [ "$system" = windows ]; then winpath "$1"; else echo "$1"; fi
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
save_as() { # file: answers the save dialog
  local dialog
  dialog=$(wait_window '^Export')
  xdotool windowfocus --sync "$dialog"
  wait_until 10 "the save dialog to take the keys" active_is "$dialog"
  wait_idle
  keys ctrl+a
  type_text "$(native "$1")"
  shot "save-$(basename "$1")"
  keys Return
  wait_until 30 "the save dialog to close" window_gone '^Export'
}

kinds=(M T D L G)
drive() { # system
  system=$1
  local out=$work/out/$system
  mkdir -p "$out"
  start_program "$system"
  shot start
  # Every tab: KVZ 17 (the last entry of the selector), then Scan.
  for k in 0 1 2 3 4; do
    click "PGTabs:$k"
    click "CB${kinds[$k]}KVZ"
    shot "selector-$k"
    keys End Return
    if [ "$k" = 4 ]; then click BGscan; else click "B${kinds[$k]}Scan"; fi
    wait_scan
    shot "scanned-$k"
  done

  # Models: a filter and the path sort, then the exports.
  click PGTabs:0
  click EMFiltermodel
  type_text "HAUS"
  click RBMSort2
  shot models-filtered
  click BMExportCSV
  save_as "$out/models.csv"
  wait_file "$out/models.csv"
  click BMExportExcel
  save_as "$out/models-simple.xlsx"
  wait_file "$out/models-simple.xlsx"

  # The formatted layout, chosen in the preferences.
  click BSettings
  local preferences
  preferences=$(wait_window '^Program settings')
  shot preferences
  click_at "$preferences" "$(spot preferences RBExport1)"
  click_at "$preferences" "$(spot preferences BAccept)"
  wait_until 30 "the preferences window to close" window_gone '^Program settings'
  click BMExportExcel
  save_as "$out/models-formatted.xlsx"
  wait_file "$out/models-formatted.xlsx"
  wait_idle

  # Textures: one DDS and one TGA texture, each alone in the list, previewed.
  local program_dir
  if [ "$system" = windows ]; then program_dir=$windows_dir; else program_dir=$linux_dir; fi
  click PGTabs:1
  local texture
  for texture in KESSEL_SCHWARZ.DDS RAUCHKAMMER.TGA; do
    rm -f "$program_dir/tmp.png"
    click BTErase
    click ETFiltermodel
    type_text "$texture"
    # The preview file takes its place whole: once there, it is complete.
    wait_file "$program_dir/tmp.png"
    shot "texture-$texture"
    cp "$program_dir/tmp.png" "$out/$texture.png"
  done

  end_program
  check "$system: the program ended" yes "$(program_ended && echo yes || echo no)"
  cp "$program_dir/settings.ini" "$out/settings.ini"
}

# End program, confirmed: the confirmation window (without a caption) is the one that
# has the focus then.
confirmation=
confirm_end() {
  wait_until 30 "the exit confirmation" confirmation_active
  shot exit-confirmation
  click_at "$confirmation" "$(spot confirmation BYes)"
  wait_until 30 "the program to end" program_ended
}
end_program() {
  click BClose
  confirm_end
}

drive linux
timing "the Linux build driven"
drive windows
timing "the Windows build driven"

# ---------------------------------------------------------------- comparisons
L=$work/out/linux
W=$work/out/windows
# Each side is made by a command of its own, whose failure ends the script, and is
# compared only when it holds something: two failures alike never pass as equal.
linux_csv=$(from_link <"$L/models.csv")
windows_csv=$(iconv -f CP1252 -t UTF-8 "$W/models.csv" | as_linux)
check_texts "CSV: the same rows" "$linux_csv" "$windows_csv"
parts() { # workbook -> every part's text, in order
  local dir
  dir=$(mktemp -d)
  unzip -q "$1" -d "$dir"
  (cd "$dir" && find . -type f | LC_ALL=C sort | while read -r f; do echo "== $f"; cat "$f"; echo; done)
  rm -rf "$dir"
}
# The workbook's creation time differs; the number format's "\" is taken for a
# separator on both sides.
same_time() { sed -E 's|(<dcterms:[a-z]+ [^>]*>)[^<]*<|\1TIME<|g'; }
linux_parts=$(parts "$L/models-simple.xlsx" | from_link | sed 's|\\|/|g' | same_time)
windows_parts=$(parts "$W/models-simple.xlsx" | as_linux | same_time)
check_texts "simple workbook: the same parts" "$linux_parts" "$windows_parts"
linux_cells=$(/usr/bin/python3 tests/support/xlsx_dump.py "$L/models-formatted.xlsx" | from_link)
windows_cells=$(/usr/bin/python3 tests/support/xlsx_dump.py "$W/models-formatted.xlsx" | as_linux)
check_texts "formatted workbook: the same cells" "$linux_cells" "$windows_cells"
for texture in KESSEL_SCHWARZ.DDS RAUCHKAMMER.TGA; do
  # compare exits 1 when the pictures differ, 2 when it cannot compare them.
  differing=$(compare -metric AE "$L/$texture.png" "$W/$texture.png" null: 2>&1) ||
    [ $? -eq 1 ] || { echo "test-windows-gui: compare failed on $texture: $differing" >&2; exit 1; }
  check "tmp.png of $texture: the same pixels" 0 "$differing"
done
# Both programs started from the same four lines and were given the same choices: the
# formatted layout. Their lines stay where they were, the other keys follow in the
# order they are written, with their defaults.
# shellcheck disable=SC2016 # the colours' "$" is the file's own
settings_chosen=$(printf '%s\r\n' '[User]' Language=ENG ExportSimple=0 CloseConfirmOn=1 \
  UseCatalogue=0 UseHints=1 UseRowColors=0 UseRowScreenColors=1 UseLinkColor=0 \
  'RowColor1=$00FFF1E6' 'RowColor2=$00FFFFFF' 'TxtColor1=$00000000' 'TxtColor2=$00000000' \
  SelectedWinVersion=0 | od -An -c)
for side in Linux Windows; do
  [ "$side" = Linux ] && file=$L/settings.ini || file=$W/settings.ini
  written=$(od -An -c "$file")
  check_texts "$side: settings.ini holds the thirteen keys with the values chosen" \
    "$settings_chosen" "$written"
done

# ---------------------------------------------------------------- 144 dpi
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
system=windows-144dpi
start_program windows
shot start
read -r wx wy <<<"$(origin "$main_window")"
read -r ww wh <<<"$(xwininfo -id "$main_window" | awk '/^  Width/ { w = $NF } /^  Height/ { h = $NF } END { print w, h }')"
check "144 dpi: the main window fits the screen" yes \
  "$([ "$wx" -ge 0 ] && [ "$wy" -ge 0 ] && [ $((wx + ww)) -le 1920 ] && [ $((wy + wh)) -le 1080 ] && echo yes || echo "no: ${ww}x${wh} at $wx,$wy")"
# At 150 % the design does not fit the screen: the program draws at the largest scale
# where it does, so the whole window shows without scrolling, End program where the
# design has it, scaled.
check "144 dpi: the whole window shows, drawn smaller than 150 %" yes \
  "$([ "$ww" -lt $((1300 * 150 / 100)) ] && [ "$ww" -ge 1300 ] && echo yes || echo "no: ${ww}x${wh}")"
scale=$((ww * 100 / 1300))
wait_idle
shot scaled
click_at "$main_window" "$(spot main BClose)"
confirm_end
check "144 dpi: End program ends the program" yes "$(program_ended && echo yes || echo no)"

echo "test-windows-gui: screenshots in $shots"
echo "test-windows-gui: $passed passed, $failed failed"
echo "test-windows-gui: finished in $(($(date +%s) - started)) s"
[ "$failed" -eq 0 ]
