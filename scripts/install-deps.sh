#!/usr/bin/env bash
# Installs every Debian package Tallyvane needs to build, test and run.
# Packages that are already installed are skipped, so a second run is quick.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang-format ccache
  # core
  zlib1g-dev libxlsxwriter-dev
  # window program
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev fonts-dejavu-core fonts-dejavu-extra
  libmagick++-dev libxcb1-dev qt6-translations-l10n
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev
  python3 python3-openpyxl unzip xvfb xauth fd-find hyperfine
  libnvtt-bin
  # tallyvane-cli's manual page and bash completion are checked with these
  man-db bash-completion
  # the Debian package and its check (scripts/checks/test-package.sh)
  dpkg-dev desktop-file-utils
  # the user manuals (docs/manual): Markdown to PDF. munkres, defcon and unicodedata2
  # satisfy fonttools' dependencies without SciPy and its compilers.
  python3-markdown weasyprint python3-munkres python3-defcon python3-unicodedata2
)

if [ "$#" -gt 0 ]; then
  packages+=("$@")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get -o Acquire::Retries=3 update -qq
# Wait for another apt-get on this machine rather than fail.
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 -o Acquire::Retries=3 install -y --no-install-recommends \
  "${missing[@]}"
