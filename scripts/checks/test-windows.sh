#!/usr/bin/env bash
# The Windows half of the platform layer, kept honest under Wine:
#  1. builds the Windows programs, their tests and the ZIP (scripts/windows/build-windows.sh,
#     build/windows);
#  2. runs the core tests and the window tests under Wine (tests/gui/wine-qtest.sh: the
#     window tests on Qt's offscreen platform; copies of tallyvane.exe that they start
#     draw through Wine's null display driver);
#  3. runs tallyvane-cli under Wine on a fixture installation registered with `wine reg`
#     and marked with `wine attrib`, and compares its rows with those of the Linux
#     build on the same tree (which reads the same Wine prefix's registry files), and
#     the formatted workbooks both save, read with openpyxl.
# The Linux build is taken from build/dev (scripts/test.sh) or built as the release preset.
# Wine runs without a display, in its own prefix under build/windows, and no wineserver
# is left running: one Wine session serves the whole run.
set -eEuo pipefail
cd "$(dirname "$0")/../.."
# A command that fails ends the run, named: every compared text is made by a command of
# its own (never inside a check's arguments, where a failure would go unseen).
trap 'echo "test-windows: FAILED (line $LINENO): $BASH_COMMAND" >&2' ERR
root=$PWD
build=build/windows
started=$(date +%s)
checks_name=test-windows
# shellcheck source=scripts/checks/checks.sh
source scripts/checks/checks.sh

# The programs, the tests and the ZIP (Qt and ImageMagick from the cache folder).
scripts/windows/build-windows.sh "$build"
timing "Windows build"

# The ZIP as a Windows user unpacks it: the texts opened in Notepad with Windows line ends
# (every line ending in CR LF), and both programs declaring that they take long paths.
zip_report=$(/usr/bin/python3 - "$(ls "$build"/tallyvane-*-windows-x64.zip)" <<'PY'
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
def member(name):
    # The program's own file at the top (the licences of the libraries below it carry
    # the same names).
    found = [n for n in z.namelist() if n.split("/")[-1] == name and n.count("/") <= 1]
    return z.read(found[0]) if len(found) == 1 else b""
for name in ("README.txt", "LICENSE.txt"):
    text = member(name)
    lines = text.count(b"\n")
    print(name, "lines", lines, "without CR", lines - text.count(b"\r\n"),
          "ends with a line end", text.endswith(b"\r\n"))
for name in ("tallyvane.exe", "tallyvane-cli.exe"):
    print(name, "longPathAware", b"<longPathAware" in member(name))
PY
)
check "README.txt and LICENSE.txt with CR LF, long paths in both manifests" \
  "README.txt without CR 0 ends with a line end True
LICENSE.txt without CR 0 ends with a line end True
tallyvane.exe longPathAware True
tallyvane-cli.exe longPathAware True" "$(sed -e 's/ lines [0-9]*//' <<<"$zip_report")"
if ! grep -q -E '^README.txt lines [1-9]' <<<"$zip_report" ||
  ! grep -q -E '^LICENSE.txt lines [1-9]' <<<"$zip_report"; then
  check "README.txt and LICENSE.txt in the ZIP" "with lines" "$zip_report"
fi

linux_cli=build/dev/bin/tallyvane-cli
if [ ! -x "$linux_cli" ]; then
  cmake --preset release
  cmake --build --preset release --target tallyvane-cli
  linux_cli=build/release/bin/tallyvane-cli
fi
linux_cli=$root/$linux_cli

# Wine: its own prefix, no display, no messages, no Mono or Gecko installers, UTF-8
# command lines. The Linux build reads the registry from the same prefix.
export WINEPREFIX=$root/$build/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export LC_ALL=C.UTF-8
export TALLYVANE_REGISTRY=
unset DISPLAY WAYLAND_DISPLAY
trap '{ wineserver -k; wineserver -w; } >/dev/null 2>&1 || true' EXIT
# A server left by an interrupted run in this prefix would never end by itself.
wineserver -k >/dev/null 2>&1 || true
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wine wineboot -i >/dev/null 2>&1 || true
fi
wineserver -w

# One Wine session for the run. Left to itself, wineserver ends 3 s after its last
# program, and the programs it starts for the session (services.exe, winedevice.exe and
# others) keep the standard output of the program that made them start: "$(wine ...)"
# then returned only as the session ended, and the next wine call could reach a server
# on its way out ("wine client error:0: recvmsg: Connection reset by peer"). So the
# server stays up until it is stopped, and the session's programs are started once, on
# /dev/null, before any wine call whose output is read.
wine_session() {
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
# The Linux build reads the prefix's registry files, which wineserver writes as it ends.
wine_save_registry() {
  wineserver -k
  wineserver -w
  wine_session
}
wine_session
# No display: windows of the program itself go to Wine's null driver.
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
timing "Wine prefix"

# The keys of the end-to-end test below; the core tests make and remove their own.
remove_keys() {
  local view
  for view in 64 32; do
    wine reg delete 'HKLM\SOFTWARE\Varnel' /f "/reg:$view" >/dev/null 2>&1 || true
  done
  wine reg delete 'HKCU\Software\Quelt' /f >/dev/null 2>&1 || true
}
remove_keys
# The core tests one after another (some write registry keys of their own); the window
# tests, which read no registry and each keep their own folders, two at a time.
ctest --test-dir "$build" --output-on-failure -LE gui --output-junit ctest-core.xml
timing "core tests under Wine"
ctest --test-dir "$build" --output-on-failure -L gui -j2 --output-junit ctest-gui.xml
timing "window tests under Wine"
# Every skip of the runs under Wine is listed with its reason; one that is not known to
# belong to Wine fails the run. Known: Wine grants full access to every registry key (the
# read-only retry is tested with a stand-in instead); Windows has no per-process file-size
# limit; the Windows build cannot read workbooks back with python3 or use the system's
# fonts offscreen; Windows itself reports a picture file it cannot open.
/usr/bin/python3 scripts/checks/skipped-tests.py --junit "$build/ctest-core.xml" \
  --junit "$build/ctest-gui.xml" --label "tests under Wine" --strict \
  --allow '^WindowsRegistry\.AKeyThatGrantsOnlyReadingIsStillRead: this system does not check registry access$' \
  --allow ': Windows has no file-size limit per process' \
  --allow ": workbooks are read back with the Linux machine's python3$" \
  --allow ": the offscreen platform on Windows does not have the system's fonts$" \
  --allow ': the system reports the file it cannot open; the program shows no report$'

# ---------------------------------------------------------------- end to end
win_cli=$root/$build/bin/tallyvane-cli.exe
e2e=$root/$build/e2e
rm -rf "$e2e"
mkdir -p "$e2e"
e2e=$(realpath "$e2e")
sim15="$e2e/Spiele Ä/KVZ 15"
sim12="$e2e/KVZ12"
katalog="$e2e/Katalog"
for f in Resourcen/Zeta.3dm Resourcen/alpha.3DM Resourcen/A_B.3dm Resourcen/AB.3dm \
  Resourcen/.versteckt.3dm Resourcen/.git/x.3dm Resourcen/readme.txt \
  "Resourcen/Gebäude/Käse.3dm" "Resourcen/Gebäude/Haus_01.3dm" \
  Resourcen/Immobilien/Haus/Haus_01.3dm Resourcen/b/sub.3dm/inner.3dm Resourcen.unp/u.3dm \
  Resourcen/Gleise/a.dds Resourcen/Gleise/a.png Resourcen/Sounds/s.dds \
  Resourcen/Landschaft/l.png Resourcen/Landschaft/l.TGA Resourcen.unp/b.DDS Resourcen.unp/c.bmp \
  Handbuch.pdf Doku/a.PDF Doku/s.lua Doku/p.gbs Resourcen/Skripte/t.LUA "Doku/Übersicht.pdf" \
  Resourcen/Attribute/hidden_file.3dm Resourcen/Attribute/system_file.3dm \
  "Resourcen/Attribute/Hidden Folder/in_hidden.3dm" \
  "Resourcen/Attribute/System Folder/in_system.3dm" Doku/system_file.pdf; do
  mkdir -p "$(dirname "$sim15/$f")"
  : >"$sim15/$f"
done
mkdir -p "$sim12/Resourcen" "$katalog/ImgGross/Gebäude"
: >"$sim12/Resourcen/zwoelf.3dm"
: >"$katalog/ImgGross/Zeta.jpg"
: >"$katalog/ImgGross/Gebäude/Käse.jpg"

win15=$(winpath "$sim15")
win12=$(winpath "$sim12")
winkat=$(winpath "$katalog")

# Versions 12 (64-bit view asked for) and 15 (reg's own default view) in the native view;
# 13 only in the 32-bit view, and 15 there too with another folder: neither counts.
wine reg add 'HKLM\SOFTWARE\Varnel\KVZ 12.00\KVZR' /v Directory /d "$win12\\" /f /reg:64 >/dev/null
wine reg add 'HKLM\SOFTWARE\Varnel\KVZ 15.00\KVZR' /v Directory /d "$win15" /f >/dev/null
wine reg add 'HKLM\SOFTWARE\Varnel\KVZ 13.00\KVZR' /v Directory /d 'C:\KVZ13' /f /reg:32 >/dev/null
wine reg add 'HKLM\SOFTWARE\Varnel\KVZ 15.00\KVZR' /v Directory /d 'C:\Wrong' /f /reg:32 >/dev/null
wine reg add 'HKCU\Software\Quelt\KVZ_DeridaDurived\Settings' /v Data /d "$winkat\\" /f >/dev/null

# Windows output with Linux separators: CR LF becomes LF, the drive Z: (the root of this
# machine) goes, and "\" (as the command line writes it, or doubled as Python's dump of a
# workbook shows it) becomes "/".
as_linux() { sed -e 's/\r$//' -e 's|\\\\|/|g' -e 's|\\|/|g' -e 's|Z:/|/|g'; }
run_win() { wine "$win_cli" "$@"; }
run_linux() { "$linux_cli" "$@"; }
wine_save_registry

tab=$'\t'
# versions writes a Windows path as it is, with single backslashes, as scan does.
versions="KVZ 12${tab}${win12}\\
KVZ 15${tab}${win15}
catalogue${tab}${winkat}\\"
windows=$(run_win versions | sed -e 's/\r$//')
check_texts "versions under Wine" "$versions" "$windows"
linux=$(run_linux versions)
windows=$(run_win versions | as_linux)
check_texts "versions under Wine and on Linux" "$linux" "$windows"

scans=("models --source both" "models --source both --catalogue" "textures --source both"
  "docs" "scripts" "gbs" "models --source unp --sort path" "docs --path-filter DOKU")
# The Windows build finds version 15 and the catalogue in the registry; the Linux build,
# whose reading of the prefix's registry files "versions" has checked above, is told them.
compare_scans() { # phase, lines only the Linux build lists (a regular expression)
  local args linux windows
  for args in "${scans[@]}"; do
    local catalogue=()
    [[ $args == *--catalogue* ]] && catalogue=(--catalogue-root "$katalog/")
    # shellcheck disable=SC2086
    linux=$(run_linux scan $args --base "$sim15" "${catalogue[@]}")
    linux=$(grep -v -E "$2" <<<"$linux") || [ $? -eq 1 ] # grep: 1 when no line is left
    # shellcheck disable=SC2086
    windows=$(run_win scan $args --version 15 | as_linux)
    check_texts "scan $args ($1)" "$linux" "$windows"
  done
}

# Without attributes both builds list the same rows (dot names are hidden on both), and
# count them alike.
compare_scans "same tree" '^$'
linux=$(run_linux scan textures --base "$sim15" --filter A 2>&1 >/dev/null)
windows=$(run_win scan textures --version 15 --filter A 2>&1 >/dev/null | sed -e 's/\r$//')
check_texts "scan counts" "$linux" "$windows"
# A Windows path reads as it is written: single backslashes.
windows=$(run_win scan docs --version 15 --filter a.pdf --no-header | cut -f2 | sed -e 's/\r$//')
check_texts "a Windows path with single backslashes" "${win15}\\Doku\\" "$windows"

# The CSV export: the Windows build writes the ANSI code page, the Linux build UTF-8.
acp=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP |
  sed -n 's/.*REG_SZ *\([0-9]*\).*/\1/p')
mkdir -p "$e2e/csv"
run_win scan models --version 15 --source both --format csv --output "$(winpath "$e2e/csv")\\win.csv" \
  --language GER >/dev/null
run_linux scan models --base "$sim15" --source both --format csv --output "$e2e/csv/linux.csv" \
  --language GER >/dev/null
linux=$(cat "$e2e/csv/linux.csv")
windows=$(iconv -f "CP$acp" -t UTF-8 "$e2e/csv/win.csv" | sed -e 's|\\|/|g' -e 's|Z:/|/|g')
check_texts "CSV in code page $acp, the same rows" "$linux" "$windows"
check "the ANSI code page under Wine" 1252 "$acp"
check "CSV bytes in code page 1252" 1 "$(LC_ALL=C grep -a -c "$(printf 'K\xe4se\\.3dm')" "$e2e/csv/win.csv" || true)"
# "--output -": the same bytes on standard output (CR LF not doubled by a text-mode
# stream), and a workbook as a whole ZIP package.
run_win scan models --version 15 --source both --format csv --output - --language GER \
  >"$e2e/csv/stdout.csv" 2>/dev/null
[ -s "$e2e/csv/win.csv" ] # a hash of nothing on both sides would compare equal
check "CSV to standard output under Wine" "$(sha256sum <"$e2e/csv/win.csv")" \
  "$(sha256sum <"$e2e/csv/stdout.csv")"
run_win scan docs --version 15 --format xlsx --output - >"$e2e/csv/stdout.xlsx" 2>/dev/null
check "workbook to standard output under Wine" "whole, with xl/workbook.xml" \
  "$(/usr/bin/python3 -c 'import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); print("whole," if z.testzip() is None else "broken,", "with xl/workbook.xml" if "xl/workbook.xml" in z.namelist() else "without xl/workbook.xml")' "$e2e/csv/stdout.xlsx")"
check "no file named - under Wine" 0 "$(find "$root" -maxdepth 1 -name - | wc -l)"

# The formatted workbook: the Windows build saves it through the same libxlsxwriter, and
# openpyxl reads the same cells from both (values, fonts, fills, borders, column widths,
# frozen pane, filter range; the links are HYPERLINK formulas, with Windows paths
# turned into Linux ones as above). The Linux build, told the folder, is told the
# worksheet name the Windows build takes from the version. The folder's name is beyond
# ASCII, as the names of users' folders often are.
# Columns are as wide as their widest text, and the Windows paths carry the drive "Z:"
# besides: the Linux build reaches the same tree through a link beside the fixture's
# folder, named like it with "Z:" added, so that its paths have the same characters, and
# the link is then taken out of its texts.
out_dir="$e2e/Mappe Ä"
mkdir -p "$out_dir"
ln -sfn "$(basename "$e2e")" "${e2e}Z:"
printf '[User]\r\nUseRowColors=1\r\nUseLinkColor=1\r\nRowColor1=$0000FF00\r\nTxtColor2=clRed\r\n' \
  >"$out_dir/settings.ini"
formatted=("models --source both --catalogue" "textures --source both --language GER"
  "docs --sort path --language FRA")
for args in "${formatted[@]}"; do
  name=${args%% *}
  # shellcheck disable=SC2086
  run_win scan $args --version 15 --format formatted --settings "$(winpath "$out_dir")\settings.ini" \
    --output "$(winpath "$out_dir")\win-$name.xlsx" >/dev/null
  catalogue=()
  [[ $args == *--catalogue* ]] && catalogue=(--catalogue-root "${e2e}Z:/Katalog/")
  # shellcheck disable=SC2086
  run_linux scan $args --base "${e2e}Z:/Spiele Ä/KVZ 15" "${catalogue[@]}" \
    --format formatted \
    --settings "$out_dir/settings.ini" --sheet "KVZ 15" --output "$out_dir/linux-$name.xlsx" \
    >/dev/null
  linux=$(/usr/bin/python3 tests/support/xlsx_dump.py "$out_dir/linux-$name.xlsx" |
    sed -e "s|${e2e}Z:/|$e2e/|g")
  windows=$(/usr/bin/python3 tests/support/xlsx_dump.py "$out_dir/win-$name.xlsx" | as_linux)
  check_texts "formatted workbook: scan $args" "$linux" "$windows"
  if [ "$name" != textures ]; then
    check "formatted workbook: scan $args has links" 1 \
      "$(grep -c -m1 '=HYPERLINK(' <<<"$windows" || true)"
  fi
done

# Hidden files are listed, system files are not, hidden and system folders are not
# entered; Linux has no such attributes.
for f in Resourcen/Attribute/hidden_file.3dm "Resourcen/Attribute/Hidden Folder"; do
  wine attrib +h "$(winpath "$sim15/$f")" >/dev/null
done
for f in Resourcen/Attribute/system_file.3dm "Resourcen/Attribute/System Folder" \
  Doku/system_file.pdf; do
  wine attrib +s "$(winpath "$sim15/$f")" >/dev/null
done
compare_scans "attributes" '^(system_file|in_hidden|in_system)\.'
models=$(run_win scan models --version 15 2>/dev/null | as_linux | cut -f1)
check "hidden file listed, system file and hidden folders not" \
  "hidden_file.3dm" "$(grep -E '^(hidden_file|system_file|in_hidden|in_system)\.' <<<"$models")"

# ---------------------------------------------------------------- failures and interruptions
# What fails ends with the documented exit code, leaves an earlier file as it was and no
# temporary file behind.
fail=$e2e/fail
mkdir -p "$fail"
status_of() { # command...: its exit code, on standard output
  local code=0
  "$@" >/dev/null 2>&1 || code=$?
  echo "$code"
}
left_in() { find "$1" -mindepth 1 -name "$2" | wc -l; }
winfail=$(winpath "$fail")
check "a missing --base folder: exit 1" 1 \
  "$(status_of run_win scan models --base "$winfail\\missing")"
# JSON is written where it is told; a CSV file or workbook makes its missing folders (as
# on Linux), but not below a file.
check "JSON into a missing folder: exit 3" 3 \
  "$(status_of run_win scan models --version 15 --format json --output "$winfail\\missing\\list.json")"
check "a missing folder is not made for JSON" 0 "$(left_in "$fail" missing)"
printf 'earlier' >"$fail/afile"
check "CSV below a file: exit 3" 3 \
  "$(status_of run_win scan models --version 15 --format csv --output "$winfail\\afile\\list.csv")"
# A target the user marked read-only: Wine keeps the mark as the Unix file's permissions,
# which do not hold for root (as CI runs), so the program itself honours the mark.
printf 'earlier' >"$fail/read-only.csv"
wine attrib +r "$winfail\\read-only.csv" >/dev/null
check "a read-only target: exit 3" 3 \
  "$(status_of run_win scan models --version 15 --format csv --output "$winfail\\read-only.csv")"
wine attrib -r "$winfail\\read-only.csv" >/dev/null
check "a read-only target stays as it was" earlier "$(cat "$fail/read-only.csv")"
# A full disk: the Wine process may write no more than 1 KB into any file (a file-size
# limit, whose signal is ignored so that the write fails as on a full disk).
printf 'earlier' >"$fail/full.xlsx"
check "a full disk: exit 3" 3 "$(status_of bash -c 'ulimit -f 1; trap "" XFSZ; exec "$@"' - \
  wine "$win_cli" scan models --version 15 --source both --format xlsx \
  --output "$winfail\\full.xlsx")"
check "after a full disk the earlier file stays" earlier "$(cat "$fail/full.xlsx")"
# (A pipe as --output is standard output through a pipe, above: a FIFO of Linux is no
# Windows pipe, and Windows programs under Wine do not see it at all.)
check "no temporary file after the failures" 0 "$(left_in "$fail" '.~tv*')"

# A result through a pipe (standard output) and a reader that stops early: the program
# ends at once with exit 3 (Windows has no signal for a closed pipe) and leaves nothing in
# the temporary folder. A model list far larger than a pipe holds, copied from a
# temporary file in the system's temporary folder.
big=$e2e/big
for i in $(seq 4500); do
  mkdir -p "$big/Resourcen/$((i % 15))"
  : >"$big/Resourcen/$((i % 15))/model_with_a_rather_long_name_$i.3dm"
done
win_temp=$(winepath -u "$(wine cmd /c echo %TEMP% | tr -d '\r')" 2>/dev/null)
[ -d "$win_temp" ]
find "$win_temp" -maxdepth 1 -name 'tallyvane-cli-*' -delete
code=
{ # a failing pipeline, inside a list, ends no run
  timeout 60 wine "$win_cli" scan models --base "$(winpath "$big")" --format csv \
    --output - 2>/dev/null | head -n 1 >"$fail/first"
  code=${PIPESTATUS[0]}
} || true
check "a reader that stops early: the first line, exit 3" "Model filename (3dm);Resource path;File path;Link
3" "$(tr -d '\r' <"$fail/first"; echo "$code")"
check "a reader that stops early: no temporary file" 0 "$(left_in "$win_temp" 'tallyvane-cli-*')"

# Ctrl+C while the result waits for a pipe that nobody reads: SIGINT to the process, as a
# terminal sends it, reaches the program's console handler as CTRL_C_EVENT (Wine hands a
# SIGINT to a program with a handler so); it ends with 130 and removes the temporary file
# that it is copying from. (Without a display Wine has no console to send Ctrl+C or
# Ctrl+Break to a process group on: GenerateConsoleCtrlEvent fails there.)
stalled() { grep -q pipe_write /proc/"$1"/task/*/wchan 2>/dev/null; }
interrupted() { # the cli stopped by SIGINT while stalled: "EXIT LEFT"
  local fifo=$fail/stall pid code=0
  rm -f "$fifo"
  mkfifo "$fifo"
  exec 7<>"$fifo" # opened for both ends, never read
  wine "$win_cli" scan models --base "$(winpath "$big")" --format csv --output - >&7 2>/dev/null &
  pid=$!
  wait_until 60 "the temporary file" eval '[ "$(left_in "$win_temp" "tallyvane-cli-*")" -gt 0 ]'
  wait_until 60 "the program to wait for the pipe" stalled "$pid"
  kill -INT "$pid"
  wait "$pid" || code=$?
  exec 7>&-
  rm -f "$fifo"
  echo "$code $(left_in "$win_temp" 'tallyvane-cli-*')"
}
check "Ctrl+C under Wine: exit 130, no temporary file" "130 0" "$(interrupted)"

# In a console (Wine gives a program started on a terminal one) the text goes through the
# console's wide-character interface: umlauts come out whole, as in a pipe. The console
# turns tabs into blanks and adds its own escape sequences.
if command -v script >/dev/null; then
  on_console=$(script -q -e -c "wine '$win_cli' scan models --version 15 --filter K --no-header" \
    /dev/null </dev/null | as_linux || true)
  check "umlauts in a console under Wine" "1 1" \
    "$(grep -a -c 'Käse\.3dm' <<<"$on_console") $(grep -a -c 'Resourcen/Gebäude ' <<<"$on_console")"
fi

remove_keys
timing "end-to-end test under Wine"
echo "test-windows: $passed passed, $failed failed"
echo "test-windows: finished in $(($(date +%s) - started)) s"
[ "$failed" -eq 0 ]
