# Shared by the end-to-end test scripts (sourced): named checks counted for the closing
# line "NAME: N passed, N failed", and lap times. Set checks_name before sourcing.
passed=0
failed=0
checks_lap=$(date +%s)

check() { # name expected actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "$checks_name: FAILED $1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") || true
  fi
}

check_texts() { # name expected actual: both must hold something, or the check fails
  if [ -z "$2" ] || [ -z "$3" ]; then
    failed=$((failed + 1))
    echo "$checks_name: FAILED $1: $([ -z "$2" ] && echo "the expected side is empty")$([ -z "$2" ] && [ -z "$3" ] && echo ", ")$([ -z "$3" ] && echo "the actual side is empty")"
    return 0
  fi
  check "$@"
}

timing() { # what took the time since the last lap
  local now
  now=$(date +%s)
  echo "$checks_name: $1 took $((now - checks_lap)) s"
  checks_lap=$now
}

# A Wine prefix of its own (created when new) on the X server already started, whose
# process ids are in $xvfb and $openbox. The server stays up for the whole run and its
# session's programs start once here, before any wine call whose output is read; at the
# end the server, the window manager and the X server are stopped.
wine_desktop_session() { # prefix
  export WINEPREFIX=$1
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
  export LC_ALL=C.UTF-8
  trap wine_desktop_cleanup EXIT
  wine wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
wine_desktop_cleanup() {
  { wineserver -k; wineserver -w; } >/dev/null 2>&1 || true
  kill "$openbox" "$xvfb" >/dev/null 2>&1 || true
}

# Waits until a command succeeds, looking every 0.1 s; past the time limit the script
# fails, with a screenshot of that moment where the script keeps them (in $shots).
wait_until() { # seconds what command...
  local limit=$(($1 * 10)) what=$2 i
  shift 2
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  echo "$checks_name: not within $((limit / 10)) s: $what" >&2
  if [ -n "${shots:-}" ]; then
    import -window root "$shots/timeout.png" >/dev/null 2>&1 || true
  fi
  exit 1
}

# The demo installation's simulator versions and catalogue in the Wine prefix's registry,
# as the simulator's installers write them.
register_demo() { # demo folder
  local demo_dir v
  demo_dir=$(winepath -w "$1" 2>/dev/null)
  for v in 15 17; do
    wine reg add "HKLM\\SOFTWARE\\Varnel\\KVZ $v.00\\KVZR" /v Directory \
      /d "$demo_dir\\KVZ$v" /f >/dev/null
  done
  wine reg add 'HKCU\Software\Quelt\KVZ_DeridaDurived\Settings' /v Data \
    /d "$demo_dir\\Katalog\\" /f >/dev/null
}

# The window program started into $program_pid, on the X server: its main window (the
# splash window has the same caption but is small and goes away) into $main_window.
find_main_window() {
  local id width
  for id in $(xdotool search --onlyvisible --name '^Tallyvane$' 2>/dev/null); do
    width=$(xwininfo -id "$id" 2>/dev/null | awk '/^  Width/ { print $NF }')
    if [ -n "$width" ] && [ "$width" -ge 1000 ]; then
      main_window=$id
      return 0
    fi
  done
  return 1
}
splash_gone() {
  local id width
  for id in $(xdotool search --onlyvisible --name '^Tallyvane$' 2>/dev/null); do
    width=$(xwininfo -id "$id" 2>/dev/null | awk '/^  Width/ { print $NF }')
    [ -n "$width" ] && [ "$width" -lt 1000 ] && return 1
  done
  return 0
}
# The program has handled the input sent to it: every thread of its process sleeps, at
# three looks in a row 30 ms apart. An ended program has nothing left to handle.
sleeping() {
  local look stat
  for look in 1 2 3; do
    for stat in /proc/"$program_pid"/task/*/stat; do
      [ -e "$stat" ] || return 0
      case $(sed -e 's/.*) //' -e 's/ .*//' "$stat" 2>/dev/null) in
      S | I | T | Z | t | "") ;;
      *) return 1 ;;
      esac
    done
    [ "$look" = 3 ] || sleep 0.03
  done
}
wait_idle() { wait_until 60 "the program to handle its input" sleeping; }
window_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# A window other than the main window is active (a question the program asks): its id
# into $confirmation.
confirmation_active() {
  confirmation=$(xdotool getactivewindow 2>/dev/null) && [ -n "$confirmation" ] &&
    [ "$confirmation" != "$main_window" ]
}
# A Linux path as Wine's Windows programs name it.
winpath() { winepath -w "$1" 2>/dev/null; }

# x_session FIRST SCREEN: a virtual X server on a free display from :FIRST on (the
# screen WIDTHxHEIGHTxDEPTH) with openbox as its window manager; sets DISPLAY and the
# process ids $xvfb and $openbox for the caller's clean-up.
x_session() {
  display=:$(($1 + RANDOM % 20))
  Xvfb "$display" -screen 0 "$2" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  wait_until 10 "the X server" eval 'xdpyinfo >/dev/null 2>&1'
  openbox >/dev/null 2>&1 &
  openbox=$!
  wait_until 10 "the window manager" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}
