#!/usr/bin/env bash
# The Debian package, as a user gets it:
#  1. builds the optimised programs (release preset, no tests) and the package with CPack;
#  2. installs it with apt-get, which fetches whatever its Depends name;
#  3. checks the installed layout (programs, links, imaging policy, manuals, desktop file,
#     icons, tallyvane-cli's manual page and bash completion), that every library the programs load directly comes from a package in
#     Depends, runs tallyvane-cli from /usr/bin on the demo installation, and runs the
#     window program as an ordinary user with a home of its own on an X server: a
#     preference chosen, End program clicked and confirmed, the settings found in the
#     user's ~/.config/tallyvane/settings.ini and nothing written beside the program;
#  4. removes the package again, leaving nothing behind.
# Needs root or sudo (apt-get, and a user to start the program as).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
started=$(date +%s)
checks_name=test-package
# shellcheck source=scripts/checks/checks.sh
source scripts/checks/checks.sh
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

scripts/install-deps.sh xvfb xdotool x11-utils
cmake --preset release
cmake --build --preset release
rm -f build/release/tallyvane_*.deb
cpack --preset release
deb=$(echo build/release/tallyvane_*_*.deb)
timing "release build and package"

# Another apt-get (a second session on this machine) may hold the lock for a while.
apt_get() { "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3 "$@"; }
user=tallyvane-package-test
cleanup() {
  [ -z "${program_pid:-}" ] || kill "$program_pid" >/dev/null 2>&1 || true
  [ -z "${xvfb:-}" ] || kill "$xvfb" >/dev/null 2>&1 || true
  "${as_root[@]}" userdel "$user" >/dev/null 2>&1 || true
  apt_get remove --purge -y -qq tallyvane >/dev/null 2>&1 || true
  rm -rf "${work:-}"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive
apt_get install -y -qq "$root/$deb" >/dev/null
timing "installation with apt-get"

yes_no() { if "$@"; then echo yes; else echo no; fi; }

# ---------------------------------------------------------------- layout
lib=/usr/lib/tallyvane
for program in tallyvane tallyvane-cli; do
  check "$lib/$program is a program" yes "$(yes_no test -x "$lib/$program" -a ! -L "$lib/$program")"
  check "/usr/bin/$program leads to it" "$lib/$program" "$(readlink -f "/usr/bin/$program")"
done
check "ImageMagick's resource policy beside the program" yes \
  "$(yes_no grep -q 'name="memory"' "$lib/imaging/policy.xml")"
manuals=(Tallyvane_ENG.pdf Tallyvane_GER.pdf)
for manual in "${manuals[@]}"; do
  check "$manual in /usr/share/tallyvane" "%PDF-" "$(head -c 5 "/usr/share/tallyvane/$manual" 2>&1)"
  check "$manual beside the program" "/usr/share/tallyvane/$manual" \
    "$(readlink -e "$lib/$manual" || true)"
done
check "the licence is named" "License: GPL-3.0-or-later" \
  "$(grep -o 'License: GPL-3.0-or-later' /usr/share/doc/tallyvane/copyright 2>&1)"
check "the desktop file is valid" "" \
  "$(desktop-file-validate /usr/share/applications/tallyvane.desktop 2>&1)"
check "the desktop file starts the program" "Exec=tallyvane|Icon=tallyvane" \
  "$(grep -E '^(Exec|Icon)=' /usr/share/applications/tallyvane.desktop | paste -sd '|')"
png_size() { # width x height from a PNG's header
  /usr/bin/python3 -c 'import struct, sys
data = open(sys.argv[1], "rb").read(24)
print("%d x %d" % struct.unpack(">II", data[16:24]) if data[:8] == b"\x89PNG\r\n\x1a\n" else "no PNG")' "$1" 2>&1
}
for size in 16 22 24 32 48 64 128 256; do
  check "icon ${size}x${size}" "$size x $size" \
    "$(png_size "/usr/share/icons/hicolor/${size}x${size}/apps/tallyvane.png")"
done
check "scalable icon" yes "$(yes_no grep -q '<svg' /usr/share/icons/hicolor/scalable/apps/tallyvane.svg)"
# tallyvane-cli's manual page and bash completion: in the package, and installed where
# man and bash-completion look for them (a machine whose dpkg leaves out manual pages,
# as some container images do, gets the package's list checked only).
man_page=/usr/share/man/man1/tallyvane-cli.1
# man-db's system-call filter fails in some containers; the page is the package's own.
export MAN_DISABLE_SECCOMP=1
completion=/usr/share/bash-completion/completions/tallyvane-cli
for file in "$man_page" "$completion"; do
  check "the package holds $file" yes "$(yes_no grep -q " \.$file\$" <(dpkg-deb -c "$deb"))"
done
check "the bash completion is installed" yes "$(yes_no test -f "$completion")"
if ! grep -qs '^path-exclude=/usr/share/man' /etc/dpkg/dpkg.cfg.d/*; then
  check "man finds tallyvane-cli's page" "$man_page" "$(man -w tallyvane-cli 2>&1)"
  check "the page renders without warnings" "" \
    "$(man --warnings -E UTF-8 tallyvane-cli 2>&1 >/dev/null)"
fi
check "bash completes tallyvane-cli through bash-completion's loader" "compare" \
  "$(bash -c 'source /usr/share/bash-completion/bash_completion
    _completion_loader tallyvane-cli
    COMP_WORDS=(tallyvane-cli comp) COMP_CWORD=1 COMP_LINE="tallyvane-cli comp" COMP_POINT=18
    _tallyvane_cli && echo "${COMPREPLY[*]}"' 2>&1)"

# Every library a program loads directly comes from a package that Depends names.
depends=$(dpkg-query -W -f='${Depends}' tallyvane | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//')
for program in tallyvane tallyvane-cli; do
  while read -r library; do
    # "soname => path (address)", or "path (address)" for the dynamic loader.
    path=$(ldd "$lib/$program" | awk -v l="$library" '
      $1 == l && $2 == "=>" { print $3 } $1 ~ ("/" l "$") { print $1 }' | head -1)
    # dpkg knows a file by the path its package ships, with or without /usr.
    owner=
    if [ -n "$path" ]; then
      for candidate in "$path" "$(realpath "$path")" "${path#/usr}" "/usr$path"; do
        owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1) && break
      done
    fi
    check "$program: $library comes from a package in Depends ($owner)" yes \
      "$(yes_no grep -qx -- "$owner" <<<"$depends")"
  done < <(objdump -p "$lib/$program" | awk '$1 == "NEEDED" { print $2 }')
done
timing "layout and dependencies"

# ---------------------------------------------------------------- running
work=$(mktemp -d)
chmod 755 "$work"
tab=$'\t'
check "tallyvane-cli versions on the demo installation" \
  "KVZ 15${tab}$root/demo/KVZ15
KVZ 17${tab}$root/demo/KVZ17
catalogue${tab}$root/demo/Katalog/" \
  "$(cd "$work" && TALLYVANE_REGISTRY=$root/build/release/demo/registry.reg tallyvane-cli versions)"
check "tallyvane-cli scan from the installed program" "235" \
  "$(cd "$work" && TALLYVANE_REGISTRY=$root/build/release/demo/registry.reg \
    tallyvane-cli scan models --version 17 2>&1 >/dev/null)"
# No registry file and no Wine prefix: nothing installed, and no error.
check "tallyvane-cli versions without a simulator" "0:" \
  "$(cd "$work" && HOME=$work TALLYVANE_REGISTRY= WINEPREFIX=$work/none tallyvane-cli versions; echo "$?:")"

# The window program as an ordinary user, with an account and a home of its own, on an
# X server: it starts from /usr/bin; the simple workbook layout is
# chosen in the preferences and hints are switched off, then End program is clicked and
# confirmed. The settings are written where the user may write (the program's folder is
# not writable): ~/.config/tallyvane/settings.ini, the thirteen keys with the values
# chosen; nothing appears beside the program.
layout_program=$root/build/dev/bin/gui_layout
if [ ! -x "$layout_program" ]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target gui_layout
fi
layout=$(QT_QPA_PLATFORM=offscreen "$layout_program")
spot() { # window control -> "x y", the middle of the control in client coordinates
  awk -v w="$1" -v n="$2" '$1 == w && $2 == n { print $3 + int($5 / 2), $4 + int($6 / 2) }' \
    <<<"$layout" | grep . || { echo "test-package: no control $2 in the $1 window" >&2; exit 1; }
}
home=$work/home
"${as_root[@]}" userdel "$user" >/dev/null 2>&1 || true
"${as_root[@]}" useradd --home-dir "$home" --create-home --user-group --shell /bin/sh "$user"
# A display number no other X server on this machine uses: the server picks it.
Xvfb -displayfd 9 -screen 0 1920x1080x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wait_until 10 "the X server" test -s "$work/display"
display=:$(cat "$work/display")
export DISPLAY=$display
touch "$work/started"
if [ "$(id -u)" -eq 0 ]; then run_as=(runuser -u "$user" --); else run_as=(sudo -u "$user"); fi
"${run_as[@]}" env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$display" LANG=C.UTF-8 \
  TALLYVANE_REGISTRY="$root/build/release/demo/registry.reg" \
  /usr/bin/tallyvane >"$work/program.log" 2>&1 &
program_pid=$!
main_window=
find_main_window() { # the splash window has the same caption but is small
  local id width
  for id in $(xdotool search --onlyvisible --name '^Tallyvane$' 2>/dev/null); do
    width=$(xwininfo -id "$id" 2>/dev/null | awk '/^  Width/ { print $NF }')
    [ -n "$width" ] && [ "$width" -ge 1000 ] && main_window=$id && return 0
  done
  return 1
}
wait_until 60 "the main window" find_main_window
click_at() { # window "x y" in client coordinates
  local ox oy cx cy
  read -r ox oy <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } END { print x, y }')"
  read -r cx cy <<<"$2"
  xdotool mousemove --sync $((ox + cx)) $((oy + cy)) click 1
}
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
# The program starts in German (no settings yet).
click_at "$main_window" "$(spot main BSettings)"
wait_until 30 "the preferences window" window_named '^Programmeinstellungen$' >/dev/null
preferences=$(window_named '^Programmeinstellungen$')
click_at "$preferences" "$(spot preferences RBExport2)"
click_at "$preferences" "$(spot preferences CBHints)"
click_at "$preferences" "$(spot preferences BAccept)"
wait_until 30 "the preferences window to close" eval '! window_named "^Programmeinstellungen$" >/dev/null'
click_at "$main_window" "$(spot main BClose)"
# The exit confirmation has no caption (and there is no window manager to give it the
# focus): it is the program's other window shown.
confirmation=
confirmation_shown() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^tallyvane$' 2>/dev/null); do
    [ "$id" != "$main_window" ] && confirmation=$id && return 0
  done
  return 1
}
wait_until 30 "the exit confirmation" confirmation_shown
click_at "$confirmation" "$(spot confirmation BYes)"
wait_until 60 "the program to end" program_ended
program_status=0
wait "$program_pid" || program_status=$?
program_pid=
check "the window program ends with 0" 0 "$program_status"
settings_file=$home/.config/tallyvane/settings.ini
# shellcheck disable=SC2016 # the colours' "$" is the file's own
chosen=$(printf '%s\r\n' '[User]' Language=GER UseCatalogue=0 ExportSimple=1 UseHints=0 \
  CloseConfirmOn=1 UseRowColors=0 UseRowScreenColors=1 UseLinkColor=0 'RowColor1=$00FFF1E6' \
  'RowColor2=$00FFFFFF' 'TxtColor1=$00000000' 'TxtColor2=$00000000' SelectedWinVersion=0 | od -An -c)
written=$(od -An -c "$settings_file" 2>&1) || written="not written: $settings_file"
check "the user's settings.ini holds the thirteen keys with the values chosen" "$chosen" "$written"
check "the user owns it" "$user" "$(stat -c %U "$settings_file" 2>&1)"
check "nothing written beside the program" "" "$(find "$lib" -newer "$work/started" 2>&1)"
beside="${manuals[*]} imaging tallyvane tallyvane-cli"
check "nothing else beside the program" "${beside# }" "$(ls "$lib" | paste -sd ' ')"
kill "$xvfb" >/dev/null 2>&1 || true
xvfb=
timing "installed programs"

apt_get remove --purge -y -qq tallyvane >/dev/null
check "removal leaves nothing" "no no no no no" \
  "$(yes_no test -e /usr/bin/tallyvane) $(yes_no test -e "$lib") $(yes_no test -e /usr/share/tallyvane) $(yes_no test -e "$man_page") $(yes_no test -e "$completion")"
timing "removal"

echo "test-package: $passed passed, $failed failed"
echo "test-package: finished in $(($(date +%s) - started)) s"
[ "$failed" -eq 0 ]
