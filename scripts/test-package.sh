#!/usr/bin/env bash
# The Debian package, as a user gets it:
#  1. builds the optimised programs (release preset, no tests) and the package with CPack;
#  2. installs it with apt-get, which fetches whatever its Depends name;
#  3. checks the installed layout (programs, links, imaging policy, manuals, desktop file,
#     icons, tallyvane-cli's manual page and bash completion), that every library the programs load directly comes from a package in
#     Depends, runs tallyvane-cli from /usr/bin on the demo installation and starts the
#     window program (offscreen) as an ordinary user;
#  4. removes the package again, leaving nothing behind.
# Needs root or sudo (apt-get, and a user to start the program as).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
started=$(date +%s)
checks_name=test-package
# shellcheck source=scripts/checks.sh
source scripts/checks.sh
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
rm -f build/release/tallyvane_*.deb
cpack --preset release
deb=$(echo build/release/tallyvane_*_*.deb)
timing "release build and package"

# Another apt-get (a second session on this machine) may hold the lock for a while.
apt_get() { "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3 "$@"; }
cleanup() {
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

# The window program as an ordinary user: it starts from /usr/bin, finds its manuals and
# does not write into its own folder.
user=nobody
run_as_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$user" -- "$@"
  else
    sudo -u "$user" "$@"
  fi
}
log=$(run_as_user env HOME="$work" XDG_CONFIG_HOME= XDG_CACHE_HOME= QT_QPA_PLATFORM=offscreen \
  TALLYVANE_STARTUP_TIMING=exit TALLYVANE_REGISTRY="$root/build/release/demo/registry.reg" \
  timeout 120 /usr/bin/tallyvane 2>&1 || true)
check "the window program starts" yes "$(yes_no grep -q 'main window painted' <<<"$log")"
beside="${manuals[*]} imaging tallyvane tallyvane-cli"
check "nothing written beside the program" "${beside# }" \
  "$(ls "$lib" | paste -sd ' ')"
timing "installed programs"

apt_get remove --purge -y -qq tallyvane >/dev/null
check "removal leaves nothing" "no no no no no" \
  "$(yes_no test -e /usr/bin/tallyvane) $(yes_no test -e "$lib") $(yes_no test -e /usr/share/tallyvane) $(yes_no test -e "$man_page") $(yes_no test -e "$completion")"
timing "removal"

echo "test-package: $passed passed, $failed failed"
echo "test-package: finished in $(($(date +%s) - started)) s"
[ "$failed" -eq 0 ]
