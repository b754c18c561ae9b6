#!/usr/bin/env bash
# The Windows setup program under Wine, in a fresh prefix of its own, on an X server with
# a window manager:
#  - its winget manifests pass the schema check, and a manifest without a required field
#    does not;
#  - installed silently for the current user (with the desktop shortcut and the PATH
#    entry asked for): every file of the ZIP, the Start-menu and desktop shortcuts (their
#    targets), the uninstall entry's values, the PATH entry beside the user's own;
#  - the installed tallyvane.exe started with the demo installation registered, a scan,
#    End program: settings.ini written beside it;
#  - installed again over it: settings.ini kept;
#  - while the program runs, the setup and the uninstaller fail and change nothing;
#  - uninstalled silently: every installed file, the shortcuts, the uninstall entry and
#    the PATH entry gone, PATH as it was, settings.ini kept;
#  - installed for everyone through its pages, in German (Windows' display language):
#    into Program Files, uninstall entry under HKLM, Start-menu entry for all users; then
#    uninstalled through its pages, the settings removed as asked, leaving nothing;
#  - installed silently into a folder given with /D=, and uninstalled again.
# The screenshots of each page stay in build/windows/setup-test/shots.
#
#   scripts/checks/test-windows-setup.sh [BUILD_DIR]        (default build/windows)
#
# The setup program is scripts/windows/build-windows.sh's; the control positions for the program
# come from the Linux build's gui_layout (build/dev).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(realpath -m "${1:-build/windows}")
started=$(date +%s)
checks_name=test-windows-setup
# shellcheck source=scripts/checks/checks.sh
source scripts/checks/checks.sh

scripts/install-deps.sh xvfb xauth openbox xdotool x11-utils imagemagick wine wine64 libwine \
  python3-yaml
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/tallyvane-$version-windows-x64-setup.exe
zip=$build/tallyvane-$version-windows-x64.zip
linux=$root/build/dev
if [ ! -x "$linux/bin/gui_layout" ]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target gui_layout
fi

work=$build/setup-test
rm -rf "$work"
mkdir -p "$work/shots" "$work/zip"
shots=$work/shots
unzip -q "$zip" -d "$work/zip"
payload=$work/zip/tallyvane-$version-windows-x64

# ---------------------------------------------------------------- winget manifests
check "winget manifests pass the schema check" 0 \
  "$(/usr/bin/python3 scripts/windows/winget-manifests.py --check "$build/winget" --installer "$setup" \
    >/dev/null && echo 0 || echo $?)"
# Each of these breaks one manifest (file|sed expression): the check fails.
broken=(
  "Tallyvane.Tallyvane.installer.yaml|/InstallerSha256/d"
  "Tallyvane.Tallyvane.installer.yaml|s/InstallerSha256: .*/InstallerSha256: 0000000000000000000000000000000000000000000000000000000000000000/"
  "Tallyvane.Tallyvane.installer.yaml|s/Architecture: x64/Architecture: amd64/"
  "Tallyvane.Tallyvane.installer.yaml|/^Installers:/,\$d"
  "Tallyvane.Tallyvane.locale.en-US.yaml|/^PackageLocale/d"
  "Tallyvane.Tallyvane.locale.en-US.yaml|s/^License: .*/License: GP/"
  "Tallyvane.Tallyvane.yaml|s/^PackageVersion: .*/PackageVersion: '0.1'/"
  "Tallyvane.Tallyvane.yaml|s/^ManifestType: .*/ManifestType: singleton/"
)
for case in "${broken[@]}"; do
  rm -rf "$work/winget-broken"
  cp -r "$build/winget" "$work/winget-broken"
  sed -i "${case#*|}" "$work/winget-broken/${case%%|*}"
  check "winget check fails: ${case}" 1 \
    "$(/usr/bin/python3 scripts/windows/winget-manifests.py --check "$work/winget-broken" \
      --installer "$setup" 2>/dev/null && echo 0 || echo $?)"
done

# ---------------------------------------------------------------- X server and Wine
x_session 90 1280x900x24

wine_desktop_session "$work/wineprefix"
timing "X server and Wine prefix"

drive_c=$WINEPREFIX/drive_c
user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
profile=$drive_c/users/$user
uninst='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallyvane'
user_dir=$profile/AppData/Local/Programs/Tallyvane
user_dir_win="C:\\users\\$user\\AppData\\Local\\Programs\\Tallyvane"
start_menu=$profile/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs

# The value of a registry value as reg prints it ("" when there is none).
reg_value() { # key name
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^    $2    REG_[A-Z_]*    //p"
}
# Every file below a folder with its checksum, and the folders.
tree_of() { # folder
  (cd "$1" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum &&
    find . -type d | LC_ALL=C sort)
}
# With the modification times too: to show that nothing was touched.
state_of() { # folder
  (cd "$1" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)
  wine reg query "HKCU\\$uninst" 2>/dev/null | tr -d '\r'
  reg_value 'HKCU\Environment' Path
}
# The setup program's uninstaller copies itself away and returns at once; the uninstall
# is done when its entry is gone.
wait_uninstalled() { # root key
  for _ in $(seq 150); do
    wine reg query "$1\\$uninst" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
shortcut() { /usr/bin/python3 tests/support/lnk_target.py "$1" | tr '\n' '|'; }

# ---------------------------------------------------------------- for the current user
# The user's own PATH, with an entry to be expanded and an empty one, comes back as it was.
user_path='C:\Tools;%USERPROFILE%\bin;;D:\Sim'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$user_path" /f >/dev/null
check "silent install for the user: exit code" 0 \
  "$(wine "$setup" /S /DESKTOP /PATH >/dev/null 2>&1 && echo 0 || echo $?)"
check "silent install for the user: every file of the ZIP, and the uninstaller" \
  "$(tree_of "$payload"; echo ./uninstall.exe)" \
  "$(tree_of "$user_dir" | grep -v '  ./uninstall.exe$'; [ -f "$user_dir/uninstall.exe" ] && echo ./uninstall.exe)"
check "Start-menu shortcut starts tallyvane.exe in its folder" \
  "$user_dir_win\\tallyvane.exe|$user_dir_win|" "$(shortcut "$start_menu/Tallyvane.lnk")"
check "desktop shortcut starts tallyvane.exe" \
  "$user_dir_win\\tallyvane.exe|$user_dir_win|" "$(shortcut "$profile/Desktop/Tallyvane.lnk")"
size_kb=$(find "$payload" -type f -printf '%s\n' | awk '{ n += $1 } END { print int((n + 1023) / 1024) }')
entry() { # root key
  for v in DisplayName DisplayVersion Publisher DisplayIcon InstallLocation EstimatedSize \
    UninstallString QuietUninstallString; do
    echo "$v=$(reg_value "$1\\$uninst" "$v")"
  done
}
check "uninstall entry under HKCU" \
  "DisplayName=Tallyvane
DisplayVersion=$version
Publisher=The Tallyvane authors
DisplayIcon=$user_dir_win\\tallyvane.exe,0
InstallLocation=$user_dir_win
EstimatedSize=$(printf '0x%x' "$size_kb")
UninstallString=\"$user_dir_win\\uninstall.exe\" /CURRENTUSER
QuietUninstallString=\"$user_dir_win\\uninstall.exe\" /CURRENTUSER /S" "$(entry HKCU)"
check "no uninstall entry under HKLM" no \
  "$(wine reg query "HKLM\\$uninst" /reg:64 >/dev/null 2>&1 && echo yes || echo no)"
check "PATH: the program folder added after the user's entries" "$user_path;$user_dir_win" \
  "$(reg_value 'HKCU\Environment' Path)"
timing "silent install"

# ---------------------------------------------------------------- the installed program
layout=$(QT_QPA_PLATFORM=offscreen "$linux/bin/gui_layout")
spot() { # window control -> "x y", the middle of the control in client coordinates
  awk -v w="$1" -v n="$2" '$1 == w && $2 == n { print $3 + int($5 / 2), $4 + int($6 / 2) }' \
    <<<"$layout"
}
demo=$root/demo
register_demo "$demo"

program_pid=
main_window=
start_program() { # started as the Start-menu shortcut does: in the program's folder
  (cd "$user_dir" && exec wine ./tallyvane.exe) >"$work/program.log" 2>&1 &
  program_pid=$!
  main_window=
  wait_until 60 "the main window" find_main_window
  wait_until 30 "the splash window to go" splash_gone
  wait_idle
}
click_at() { # window "x y" in client coordinates
  local ox oy cx cy
  read -r ox oy <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } END { print x, y }')"
  read -r cx cy <<<"$2"
  xdotool mousemove --sync $((ox + cx)) $((oy + cy)) click 1
  wait_idle
}
# The confirmation window (without a caption) is the one that has the focus then.
confirmation=
end_program() { # End program, confirmed
  click_at "$main_window" "$(spot main BClose)"
  wait_until 30 "the exit confirmation" confirmation_active
  click_at "$confirmation" "$(spot confirmation BYes)"
  wait_until 30 "the program to end" program_ended
  check "$1: the program ended" no "$(kill -0 "$program_pid" 2>/dev/null && echo yes || echo no)"
}

start_program
import -window root "$shots/program-started.png"
# The models tab: KVZ 17 (the last entry of the selector), then Scan.
click_at "$main_window" "$(spot main CBMKVZ)"
xdotool key --delay 60 End Return
wait_idle
click_at "$main_window" "$(spot main BMScan)"
# The click is handled once the program is idle: the scan has started, or already ended
# (a short one may be over before its wait window is seen).
wait_until 120 "the scan to end" window_gone "^Please wait"
wait_idle
import -window root "$shots/program-scanned.png"
end_program "first run"
keys_written() { sed -n 's/^\([A-Za-z0-9]*\)=.*/\1/p' "$1" | tr -d '\r' | sort | tr '\n' ' '; }
check "settings.ini written beside the installed program" \
  "CloseConfirmOn ExportSimple Language RowColor1 RowColor2 SelectedWinVersion TxtColor1 TxtColor2 UseCatalogue UseHints UseLinkColor UseRowColors UseRowScreenColors " \
  "$(keys_written "$user_dir/settings.ini" 2>/dev/null)"
# A first start: German and the theme "Windows 10", as the program writes them back.
check "settings.ini: the first start's language and theme" "Language=GER
SelectedWinVersion=0" \
  "$(tr -d '\r' <"$user_dir/settings.ini" | grep -E '^(Language|SelectedWinVersion)=')"
settings=$(sha256sum <"$user_dir/settings.ini")
timing "the installed program run"

# ---------------------------------------------------------------- upgrade
: >"$user_dir/tmp.png"
rm "$user_dir/imaging/policy.xml"
check "install over it: exit code" 0 "$(wine "$setup" /S >/dev/null 2>&1 && echo 0 || echo $?)"
check "install over it: settings.ini kept" "$settings" "$(sha256sum <"$user_dir/settings.ini")"
check "install over it: a lost program file is back" yes \
  "$([ -f "$user_dir/imaging/policy.xml" ] && echo yes || echo no)"
check "install over it: the same files as the ZIP, and the user's" \
  "$({ tree_of "$payload"; printf './%s\n' settings.ini tmp.png uninstall.exe; } | LC_ALL=C sort)" \
  "$(tree_of "$user_dir" | sed -E 's/^[0-9a-f]{64}  (\.\/(settings\.ini|tmp\.png|uninstall\.exe))$/\1/' |
    LC_ALL=C sort)"
check "install over it: still one PATH entry" "$user_path;$user_dir_win" \
  "$(reg_value 'HKCU\Environment' Path)"
timing "install over it"

# ---------------------------------------------------------------- while the program runs
start_program
before=$(state_of "$user_dir")
status=$(wine "$setup" /S >/dev/null 2>&1 && echo 0 || echo $?)
check "setup while the program runs: fails" yes "$([ "$status" != 0 ] && echo yes || echo no)"
check "setup while the program runs: nothing changed" "$before" "$(state_of "$user_dir")"
# Run in place (_?=), the uninstaller returns its own exit code.
status=$(wine "$user_dir/uninstall.exe" /CURRENTUSER /S "_?=$user_dir_win" >/dev/null 2>&1 &&
  echo 0 || echo $?)
check "uninstall while the program runs: fails" yes "$([ "$status" != 0 ] && echo yes || echo no)"
check "uninstall while the program runs: nothing changed" "$before" "$(state_of "$user_dir")"
end_program "second run"
timing "setup and uninstall while the program runs"

# ---------------------------------------------------------------- silent uninstall
quiet=$(reg_value "HKCU\\$uninst" QuietUninstallString)
# "program" followed by its switches, as Windows starts it.
quiet_program=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$quiet")
read -r -a quiet_switches <<<"${quiet#\""$quiet_program"\"}"
wine "$quiet_program" "${quiet_switches[@]}" >/dev/null 2>&1 || true
check "silent uninstall: done" yes "$(wait_uninstalled HKCU && echo yes || echo no)"
check "silent uninstall: only the user's settings and preview are left" \
  "./settings.ini ./tmp.png " "$(cd "$user_dir" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')"
check "silent uninstall: settings.ini kept" "$settings" "$(sha256sum <"$user_dir/settings.ini")"
check "silent uninstall: shortcuts gone" "" \
  "$(ls "$start_menu/Tallyvane.lnk" "$profile/Desktop/Tallyvane.lnk" 2>/dev/null)"
check "silent uninstall: PATH as it was" "$user_path" "$(reg_value 'HKCU\Environment' Path)"
check "silent uninstall: PATH still to be expanded" REG_EXPAND_SZ \
  "$(wine reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' | awk '/Path/ { print $2 }')"
timing "silent uninstall"

# ---------------------------------------------------------------- for everyone, in German
# Windows' display language is German: the setup offers German first. Each page is
# photographed, then taken as it comes (Enter); /ALLUSERS chooses "for everyone" on the
# page that asks.
page_titles=()
page() { # name
  local id
  # The setup program's pages share one window and the question boxes come while it
  # works, so neither a new window nor the program's idleness tells that a page is
  # drawn: a fixed pause does.
  sleep 1.5
  id=$(xdotool getactivewindow)
  page_titles+=("$1: $(xdotool getwindowname "$id" | sed 's/ *$//')")
  import -window root "$shots/de-$1.png"
}
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 wine "$setup" /ALLUSERS >"$work/setup-de.log" 2>&1 &
setup_pid=$!
program_pid=$setup_pid
timeout 60 xdotool search --sync --onlyvisible --name "^Tallyvane $version\$" >/dev/null ||
  { echo "test-windows-setup: the setup program's window did not appear" >&2; exit 1; }
for name in 1-language 2-welcome 3-licence 4-users 5-folder 6-components; do
  page "$name"
  xdotool key Return
done
sleep 0.3
import -window root "$shots/de-7-installing.png"
# The last page comes when the files are in place and the entry is written.
program_pid=$setup_pid
wait_until 120 "the installation for everyone" eval \
  '[ -n "$(reg_value "HKLM\\$uninst" QuietUninstallString)" ]'
wait_idle
page 8-finished
xdotool key Return
wait "$setup_pid" || true
check "German pages: window captions" "1-language: Tallyvane $version
2-welcome: Installation von Tallyvane $version
3-licence: Installation von Tallyvane $version
4-users: Installation von Tallyvane $version
5-folder: Installation von Tallyvane $version
6-components: Installation von Tallyvane $version
8-finished: Installation von Tallyvane $version" "$(printf '%s\n' "${page_titles[@]}")"

all_dir=$drive_c/Program\ Files/Tallyvane
all_dir_win='C:\Program Files\Tallyvane'
common_start=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
check "for everyone: every file of the ZIP in Program Files" \
  "$(tree_of "$payload"; echo ./uninstall.exe)" \
  "$(tree_of "$all_dir" | grep -v '  ./uninstall.exe$'; [ -f "$all_dir/uninstall.exe" ] && echo ./uninstall.exe)"
check "for everyone: uninstall entry under HKLM" \
  "InstallLocation=$all_dir_win|UninstallString=\"$all_dir_win\\uninstall.exe\" /ALLUSERS|Language=1031" \
  "InstallLocation=$(reg_value "HKLM\\$uninst" InstallLocation)|UninstallString=$(reg_value "HKLM\\$uninst" UninstallString)|Language=$(reg_value "HKLM\\$uninst" Language)"
check "for everyone: no uninstall entry under HKCU" no \
  "$(wine reg query "HKCU\\$uninst" >/dev/null 2>&1 && echo yes || echo no)"
check "for everyone: Start-menu shortcut for all users" "$all_dir_win\\tallyvane.exe|$all_dir_win|" \
  "$(shortcut "$common_start/Tallyvane.lnk")"
check "for everyone: no desktop shortcut, PATH untouched (boxes not ticked)" "|$user_path" \
  "$(ls "$profile/Desktop/Tallyvane.lnk" "$drive_c/users/Public/Desktop/Tallyvane.lnk" 2>/dev/null)|$(reg_value 'HKCU\Environment' Path)"
timing "install for everyone through its pages"

# The uninstaller in the language of the installation, through its pages; asked, it
# removes the settings too: beside the program, and in the user's profile where the
# program keeps them when its folder cannot be written.
mkdir -p "$profile/AppData/Roaming/tallyvane" "$profile/AppData/Local/Tallyvane/cache"
printf '[User]\r\n' >"$profile/AppData/Roaming/tallyvane/settings.ini"
: >"$profile/AppData/Local/Tallyvane/cache/tmp.png"
printf '[User]\r\n' >"$all_dir/settings.ini"
wine "$all_dir/uninstall.exe" /ALLUSERS >"$work/uninstall-de.log" 2>&1 &
timeout 60 xdotool search --sync --onlyvisible --name "^Deinstallation von Tallyvane $version" >/dev/null ||
  { echo "test-windows-setup: the uninstaller's window did not appear" >&2; exit 1; }
page_titles=()
page u1-confirm
xdotool key Return
page u2-settings-question
xdotool key y
sleep 0.3
import -window root "$shots/de-u3-removing.png"
check "for everyone: uninstalled through its pages" yes \
  "$(wait_uninstalled HKLM && echo yes || echo no)"
check "German uninstall pages" "u1-confirm: Deinstallation von Tallyvane $version
u2-settings-question: Deinstallation von Tallyvane $version" "$(printf '%s\n' "${page_titles[@]}")"
exists() { [ -e "$1" ] && echo yes || echo no; }
# The entry goes before the last files: the check waits (at most 30 s) for the folder to go.
wait_until 30 "the uninstaller to remove the program folder" eval '[ ! -e "$all_dir" ]'
check "for everyone: nothing left, the settings removed as asked" "no no no no" \
  "$(exists "$all_dir") $(exists "$common_start/Tallyvane.lnk") $(
    exists "$profile/AppData/Roaming/tallyvane") $(exists "$profile/AppData/Local/Tallyvane")"
timing "uninstall for everyone through its pages"

# ---------------------------------------------------------------- a folder of one's own
# With a PATH longer than the setup program's strings: it is left whole.
long_path="C:\\Long\\$(printf 'x%.0s' $(seq 1100));$user_path"
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null
tools_win='C:\Tools\Tally vane'
tools=$drive_c/Tools/Tally\ vane
# /D= takes the rest of the command line as it is, spaces and all, without quotes: typed
# at a command prompt (wine itself would quote the argument).
check "silent install into /D=folder: exit code" 0 \
  "$(wine cmd /c "$(winpath "$setup") /S /PATH /D=$tools_win" >/dev/null 2>&1 && echo 0 || echo $?)"
check "a PATH too long to change is left whole" "$long_path" "$(reg_value 'HKCU\Environment' Path)"
check "silent install into /D=folder: there, and its entry names it" "yes|$tools_win" \
  "$([ -f "$tools/tallyvane.exe" ] && echo yes || echo no)|$(reg_value "HKCU\\$uninst" InstallLocation)"
wine "$tools/uninstall.exe" /CURRENTUSER /S >/dev/null 2>&1 || true
check "silent uninstall from /D=folder: folder gone" "yes|no" \
  "$(wait_uninstalled HKCU && echo yes || echo no)|$([ -e "$tools" ] && echo yes || echo no)"
check "a PATH too long to change is still whole after uninstalling" "$long_path" \
  "$(reg_value 'HKCU\Environment' Path)"
timing "install into a folder of one's own"

echo "test-windows-setup: screenshots in $shots"
echo "test-windows-setup: $passed passed, $failed failed"
echo "test-windows-setup: finished in $(($(date +%s) - started)) s"
[ "$failed" -eq 0 ]
