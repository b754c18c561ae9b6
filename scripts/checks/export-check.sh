#!/usr/bin/env bash
# A person's path through the exports, end to end, under a virtual X server: the program
# starts on the demo installation, the user picks "KVZ 17" on the models tab, scans,
# types "haus" into the name filter, sorts on the path and exports to CSV, to a simple
# workbook and (after choosing the formatted layout in the program settings) to a
# formatted workbook, all through the real save dialog. LibreOffice then opens the three
# files headless, and the check passes when each shows exactly the filtered models, in
# the same order.
#
# Usage: scripts/checks/export-check.sh [preset, default release]
# Needs xdotool and ImageMagick besides the build's packages, installed for this check
# only, and LibreOffice Calc, which the test command installs as well.
# Screenshots of every step stay in the work folder it prints.
set -euo pipefail

if [ "${1:-}" = "--drive" ]; then
    # Inside the virtual X server: drive the program like a user.
    work=$2
    exe=$3
    shot() { import -window root "$work/shots/$1.png"; }
    click() { xdotool mousemove "$1" "$2" click 1; }
    wait_window() { # a visible window with this exact title, within 60 s
        timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null
    }
    wait_gone() {
        for _ in $(seq 600); do
            xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
            sleep 0.1
        done
        return 1
    }
    wait_file() { # the file exists and the progress window has closed
        for _ in $(seq 600); do
            if [ -s "$1" ] && ! xdotool search --onlyvisible --name '^Exporting to' >/dev/null 2>&1; then
                return 0
            fi
            sleep 0.1
        done
        echo "export-check: $1 was not written" >&2
        return 1
    }
    save_as() { # answers the save dialog titled $1 with the file name $2
        wait_window "$1"
        sleep 0.5
        xdotool type --delay 20 "$2"
        xdotool key Return
        wait_file "$2"
    }

    ASAN_OPTIONS=detect_leaks=0 "$exe" >"$work/program.log" 2>&1 &
    program=$!
    wait_window Tallyvane
    sleep 2
    # Every place below is the control's place in the window's design, counted from the
    # window's top left corner; tab page controls from the page's corner.
    eval "$(xdotool search --onlyvisible --name '^Tallyvane$' getwindowgeometry --shell | head -4)"
    wx=$X
    wy=$Y
    page() { echo $((wx + 11 + $1)) $((wy + 32 + $2)); }
    shot 01-started

    click $(page 1148 38) # CBMKVZ
    sleep 1
    xdotool key Down Return # the second version: KVZ 17
    sleep 1
    click $(page 1059 161) # BMScan
    wait_window 'Please wait...' || true
    wait_gone 'Please wait...'
    sleep 1
    shot 02-scanned
    click $(page 1130 304) # EMFiltermodel
    xdotool type --delay 80 haus
    sleep 1
    click $(page 1058 256) # RBMSort2
    sleep 3
    shot 03-filtered

    click $(page 1187 161) # BMExportCSV
    save_as 'Export to CSV...' "$work/out/houses.csv"
    click $(page 1123 161) # BMExportExcel, simple layout as the settings start
    save_as 'Export to Microsoft Excel...' "$work/out/houses-simple.xlsx"

    click $((wx + 37)) $((wy + 717)) # BSettings
    wait_window 'Program settings'
    eval "$(xdotool search --onlyvisible --name '^Program settings$' getwindowgeometry --shell | head -4)"
    shot 04-settings
    click $((X + 104)) $((Y + 198)) # RBExport1: the formatted layout
    sleep 0.5
    shot 05-formatted-chosen
    click $((X + 511)) $((Y + 446)) # BAccept
    wait_gone 'Program settings'
    click $(page 1123 161) # BMExportExcel
    save_as 'Export to Microsoft Excel...' "$work/out/houses-formatted.xlsx"
    sleep 1
    shot 06-exported

    click $((wx + 1259)) $((wy + 717)) # BClose
    for _ in $(seq 300); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "export-check: the program did not end" >&2
        kill "$program"
        exit 1
    fi
    exit 0
fi

cd "$(dirname "$0")/../.."
root=$(pwd)
preset=${1:-release}
scripts/install-deps.sh xdotool imagemagick libreoffice-calc
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target tallyvane

work=$(mktemp -d /tmp/tallyvane-export-check.XXXXXX)
mkdir -p "$work/program" "$work/out" "$work/shots" "$work/opened"
# The program keeps its settings beside itself: a copy in the work folder has its own.
cp "build/$preset/bin/tallyvane" "$work/program/"
printf '[User]\r\nLanguage=ENG\r\nUseHints=0\r\nCloseConfirmOn=0\r\nExportSimple=1\r\nSelectedWinVersion=0\r\n' \
    >"$work/program/settings.ini"
export TALLYVANE_REGISTRY="$root/build/$preset/demo/registry.reg"
echo "export-check: work folder $work"

xvfb-run -a -s "-screen 0 1600x1000x24" "$0" --drive "$work" "$work/program/tallyvane"

# LibreOffice opens each file and saves its first sheet as tab-separated UTF-8 text.
for file in houses.csv houses-simple.xlsx houses-formatted.xlsx; do
    timeout 300 soffice -env:UserInstallation="file://$work/office-profile" --headless \
        --infilter="CSV:59,34,76,1" \
        --convert-to 'csv:Text - txt - csv (StarCalc):9,34,76,1' \
        --outdir "$work/opened/${file%%.*}-${file##*.}" "$work/out/$file" >/dev/null 2>&1
done

# The models of KVZ 17 whose file name holds "haus" (any letter case), from its
# Resourcen folder, as the filter shows them.
expected=$(find "$root/demo/KVZ17/Resourcen" -type f -iname '*haus*.3dm' -printf '%f\n' | sort)
count=$(printf '%s\n' "$expected" | grep -c .)
status=0
first=""
for opened in "$work"/opened/*/*; do
    names=$(grep -E '^"[^"]*\.3[dD][mM]"' "$opened" | cut -f1 | tr -d '"')
    if [ "$(printf '%s\n' "$names" | sort)" != "$expected" ]; then
        echo "export-check: FAIL $opened does not show the $count filtered models:" >&2
        printf '%s\n' "$names" >&2
        status=1
    elif [ -n "$first" ] && [ "$names" != "$first" ]; then
        echo "export-check: FAIL $opened shows the models in another order" >&2
        status=1
    else
        echo "export-check: ok $(basename "$opened"): $count models"
    fi
    first=${first:-$names}
done
formatted=$(cat "$work"/opened/houses-formatted-xlsx/*)
for line in 'KVZ Model Inventory' 'Search filter : HAUS' 'Sort order : On path'; do
    if ! grep -qF "$line" <<<"$formatted"; then
        echo "export-check: FAIL the formatted workbook lacks \"$line\"" >&2
        status=1
    fi
done
if ! grep -q '^ExportSimple=0' "$work/program/settings.ini"; then
    echo "export-check: FAIL the settings file did not keep the formatted layout" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "export-check: passed"
exit "$status"
