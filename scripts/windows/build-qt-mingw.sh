#!/usr/bin/env bash
# A static release Qt for the Windows build of the window program, cross-built with
# Debian's mingw-w64 compilers from Debian's own qt6-base source package; Debian's Qt at
# /usr supplies the build machine's tools (moc, rcc, uic), which are of the same version.
#
#   scripts/windows/build-qt-mingw.sh
#
# prints the folder Qt is installed in. It lies in the cache folder
# (TALLYVANE_CACHE, by default ~/.cache/tallyvane), named by the source version and this
# script's own hash, so a second run takes a second and a changed recipe builds anew.
# The build folder (about 3 GB) is removed once Qt is installed.
#
# Modules: Core, Gui, Widgets, Network, Test, the Windows platform plugin and the
# picture readers; zlib, libpng, libjpeg, freetype, harfbuzz and pcre2 from Qt's own
# copies. No OpenGL, D-Bus, SQL or printing.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
cache=${TALLYVANE_CACHE:-$HOME/.cache/tallyvane}
recipe=$(sha256sum "$0" | cut -c1-12)
jobs=${TALLYVANE_JOBS:-$(nproc)}

installed=$(find "$cache" -maxdepth 1 -type d -name "qt6-base_*-mingw-$recipe" 2>/dev/null | head -n 1 || true)
if [ -n "$installed" ] && [ -f "$installed/built" ]; then
  echo "build-qt-mingw: cached in $installed" >&2
  echo "$installed"
  exit 0
fi

work=$cache/qt-mingw-work
rm -rf "$work"
mkdir -p "$work"
version=$(scripts/windows/fetch-debian-source.sh qt6-base "$work")
src=$work/source
prefix=$cache/$version-mingw-$recipe
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
if [ "${version#qt6-base_}" != "$host_version" ]; then
  echo "build-qt-mingw: the source ($version) and the build machine's Qt ($host_version) differ" >&2
  exit 1
fi

# expect FILE PATTERN: stops the build when a patched file no longer looks as expected.
expect() {
  if ! grep -q -E "$2" "$1"; then
    echo "build-qt-mingw: $1 no longer looks as expected" >&2
    exit 1
  fi
}

# Debian's source has no Wintab headers (src/3rdparty/wintab). The old Wintab tablet
# support of the Windows platform plugins goes; pens still reach the program through
# Windows' pointer messages.
for f in src/plugins/platforms/windows/CMakeLists.txt \
  src/plugins/platforms/direct2d/CMakeLists.txt; do
  expect "$src/$f" 'src/3rdparty/wintab'
  perl -0pi -e 's/qt_internal_extend_target\(\w+ CONDITION QT_FEATURE_tabletevent\s+SOURCES\s+[^)]*?qwindowstabletsupport\.cpp[^)]*\)\n//' "$src/$f"
  if grep -q wintab "$src/$f"; then
    echo "build-qt-mingw: $f no longer looks as expected" >&2
    exit 1
  fi
done
f=$src/src/plugins/platforms/windows/qwindowscontext.cpp
expect "$f" 'QScopedPointer<QWindowsTabletSupport> m_tabletSupport'
sed -i -e 's/^#if QT_CONFIG(tabletevent)$/#if 0 \/\/ Wintab tablets are not built/' \
  -e '/#  include "qwindowstabletsupport.h"/d' "$f"
f=$src/src/plugins/platforms/windows/qwindowspointerhandler.cpp
expect "$f" '#  include "qwindowstabletsupport.h"'
sed -i '/#  include "qwindowstabletsupport.h"/d' "$f"
if grep -rq 'qwindowstabletsupport.h' "$src/src/plugins/platforms" --include='*.cpp' \
  --exclude=qwindowstabletsupport.cpp; then
  echo "build-qt-mingw: the Windows platform plugin still includes the Wintab support" >&2
  exit 1
fi

cat >"$work/toolchain.cmake" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
features=(
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_freetype=ON -DFEATURE_zstd=OFF -DFEATURE_brotli=OFF -DFEATURE_icu=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF
  -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_openssl=OFF -DFEATURE_sql=OFF -DFEATURE_glib=OFF
  -DFEATURE_direct2d=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_network=ON
)
echo "build-qt-mingw: configuring $version" >&2
cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" "${launcher[@]}" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF "${features[@]}" >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  exit 1
}
echo "build-qt-mingw: building (a quarter of an hour on two cores)" >&2
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
  grep -E -B2 -A8 'error|FAILED' "$work/build.log" | head -n 80 >&2
  exit 1
}
rm -rf "$prefix"
cmake --install "$work/build" >"$work/install.log"
# The licence texts for the programs' distribution: Qt's own, and those of the
# libraries it carries (zlib, libpng, libjpeg, freetype, harfbuzz, pcre2 and smaller ones).
mkdir -p "$prefix/licenses/3rdparty"
cp -r "$src/LICENSES" "$prefix/licenses/Qt"
for lib in "$src"/src/3rdparty/*/; do
  name=$(basename "$lib")
  find "$lib" -maxdepth 2 -type f \( -iname '*licen[cs]e*' -o -iname 'copying*' \
    -o -iname 'ftl.txt' -o -iname 'qt_attribution.json' \) | while read -r f; do
    mkdir -p "$prefix/licenses/3rdparty/$name"
    cp "$f" "$prefix/licenses/3rdparty/$name/"
  done
done
echo "$version, recipe $recipe" >"$prefix/built"
rm -rf "$work"
echo "build-qt-mingw: built $version into $prefix" >&2
echo "$prefix"
