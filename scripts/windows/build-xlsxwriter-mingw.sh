#!/usr/bin/env bash
# libxlsxwriter for the Windows cross build. Debian has no mingw build of it, so its
# Debian source package is fetched with apt, unpacked with dpkg-source and built as a
# static library with cmake/mingw-w64-x86_64.cmake against Debian's mingw zlib
# (libz-mingw-w64-dev).
#
#   scripts/windows/build-xlsxwriter-mingw.sh BUILD_DIR
#
# installs it into BUILD_DIR/xlsxwriter (include/, lib/libxlsxwriter.a) and works in
# BUILD_DIR/xlsxwriter-work. Once the library is in place a second run does nothing.
# The source comes through scripts/fetch-debian-source.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$(realpath -m "$1")
prefix=$out/xlsxwriter
work=$out/xlsxwriter-work
# Names what was built; a change to how it is built (the recipe number) builds it again.
recipe=4
stamp=$prefix/built-from-recipe-$recipe

if [ -f "$stamp" ] && [ -f "$prefix/lib/libxlsxwriter.a" ]; then
  echo "build-xlsxwriter-mingw: cached, $(cat "$stamp")"
  exit 0
fi
rm -rf "$work" "$prefix"
version=$(scripts/windows/fetch-debian-source.sh libxlsxwriter "$work")

# UTF-8 file names on Windows. libxlsxwriter opens its files through the wide-character
# API (_wfopen, minizip's iowin32) with MSVC, but a MinGW build falls back to the 8-bit
# code page, where a folder or file name such as "Mappe Ä" is not found: the fallback
# goes, and minizip's Windows file functions are built for MinGW too.
for f in src/packager.c src/utility.c; do
  perl -0pi -e 's/#ifdef __MINGW32__\n#undef _WIN32\n#endif\n//g' "$work/source/$f"
  if grep -q '#undef _WIN32' "$work/source/$f"; then
    echo "build-xlsxwriter-mingw: $f no longer looks as expected" >&2
    exit 1
  fi
done
# Long file names: both conversions of a UTF-8 file name take up to the 32,767
# characters of the "\\?\" form (the program hands long paths over in it), not 260.
for f in src/packager.c src/utility.c; do
  perl -pi -e 's/wchar_t wide_filename\[_MAX_PATH \+ 1\]/wchar_t wide_filename[32767 + 1]/;
    s/(wide_filename, )_MAX_PATH\)/${1}32767)/' "$work/source/$f"
  if grep -q 'wide_filename\[_MAX_PATH\|wide_filename, _MAX_PATH' "$work/source/$f" ||
    [ "$(grep -c 'wide_filename.*32767' "$work/source/$f")" != 2 ]; then
    echo "build-xlsxwriter-mingw: $f no longer looks as expected" >&2
    exit 1
  fi
done
perl -0pi -e 's/if\(MSVC\)(\s*list\(APPEND LXW_SOURCES third_party\/minizip\/iowin32\.c\))/if(WIN32)$1/' \
  "$work/source/CMakeLists.txt"
if ! grep -A1 -F 'if(WIN32)' "$work/source/CMakeLists.txt" | grep -q -F minizip/iowin32.c; then
  echo "build-xlsxwriter-mingw: CMakeLists.txt no longer looks as expected" >&2
  exit 1
fi

# The library alone, static, with its own minizip and MD5 (Debian's Linux build uses
# the system's minizip and OpenSSL, which have no mingw builds here).
cmake -S "$work/source" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTS=OFF \
  -DBUILD_EXAMPLES=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW >"$work/configure.log"
cmake --build "$work/build" >"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
cp "$work/source/License.txt" "$prefix/License.txt"
echo "$version" >"$stamp"
echo "build-xlsxwriter-mingw: built $(cat "$stamp") into $prefix"
