#!/usr/bin/env bash
# The Windows build, cross-built here: tallyvane.exe (the window program) and
# tallyvane-cli.exe, both self-contained static executables, the core and window tests,
# the release ZIP tallyvane-<version>-windows-x64.zip and, of the same files, the setup
# program tallyvane-<version>-windows-x64-setup.exe with its winget manifests (winget/).
#
#   scripts/windows/build-windows.sh [BUILD_DIR]        (default build/windows)
#
# Every library comes from Debian: mingw zlib as a package, libxlsxwriter, Qt and
# ImageMagick from their source packages (scripts/build-*-mingw.sh; Qt and ImageMagick
# are kept in a cache folder outside the checkout). The pictures are drawn as PNG files
# by the build machine's Qt SVG (tallyvane-render-pictures), which the Windows Qt lacks.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(realpath -m "${1:-build/windows}")
started=$(date +%s)
step() {
  echo "build-windows: $1 ($(($(date +%s) - started)) s)"
}

scripts/install-deps.sh g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
  libz-mingw-w64-dev wine wine64 libwine fonts-dejavu-core qt6-translations-l10n
step "packages"

scripts/windows/build-xlsxwriter-mingw.sh "$build"
step "libxlsxwriter"
qt=$(scripts/windows/build-qt-mingw.sh)
step "Qt"
imagemagick=$(scripts/windows/build-imagemagick-mingw.sh)
step "ImageMagick"

# The picture drawer, built for this machine with the Linux build's Qt SVG.
host=build/dev
if [ ! -f "$host/CMakeCache.txt" ]; then
  host=build/release
  cmake --preset release >/dev/null
fi
cmake --build "$host" --target tallyvane-render-pictures
"$host/bin/tallyvane-render-pictures" src/gui/resources/tallyvane.qrc "$build/pictures"
step "pictures"

# zlib is looked up again: a build folder from before the toolchain asked for the static
# library still names the import library. pkg-config sees only ImageMagick's files.
PKG_CONFIG_LIBDIR=$imagemagick/lib/pkgconfig PKG_CONFIG_PATH= \
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DTALLYVANE_WITH_XLSXWRITER=ON -DTALLYVANE_BUILD_GUI=ON \
  -DTALLYVANE_BUILD_MANUALS=ON -DTALLYVANE_PICTURES_DIR="$build/pictures" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DTALLYVANE_MINGW_ROOTS="$build/xlsxwriter;$qt;$imagemagick" \
  -DTALLYVANE_QT_LICENSES="$qt/licenses" -DTALLYVANE_IMAGEMAGICK_LICENSES="$imagemagick" \
  -U 'ZLIB_LIBRARY*' >/dev/null
cmake --build "$build"
step "programs and tests"
(cd "$build" && cpack -G ZIP >"$build/cpack.log") || { cat "$build/cpack.log"; exit 1; }
step "ZIP $(ls "$build"/tallyvane-*-windows-x64.zip)"
# The setup program of the same files, and its winget manifests.
scripts/windows/make-windows-setup.sh "$build"
step "setup program $(ls "$build"/tallyvane-*-windows-x64-setup.exe)"
