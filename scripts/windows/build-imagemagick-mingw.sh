#!/usr/bin/env bash
# ImageMagick 6 with Magick++ for the Windows build of the window program, cross-built
# with Debian's mingw-w64 compilers from Debian's own imagemagick source package: static,
# no modules (the coders are built in), no X, no OpenMP, 16-bit quantum without HDRI as
# Debian's Linux build, so textures decode to the same pixels on both systems.
#
#   scripts/windows/build-imagemagick-mingw.sh
#
# prints the folder it is installed in: in the cache folder (TALLYVANE_CACHE, by default
# ~/.cache/tallyvane), named by the source version and this script's own hash.
#
# Debian has no mingw libpng, so this ImageMagick has no PNG coder: the program reads
# only DDS and TGA through it (its imaging policy allows no other coder).
set -euo pipefail
cd "$(dirname "$0")/../.."
cache=${TALLYVANE_CACHE:-$HOME/.cache/tallyvane}
recipe=$(sha256sum "$0" | cut -c1-12)
jobs=${TALLYVANE_JOBS:-$(nproc)}

installed=$(find "$cache" -maxdepth 1 -type d -name "imagemagick_*-mingw-$recipe" \
  2>/dev/null | head -n 1 || true)
if [ -n "$installed" ] && [ -f "$installed/built" ]; then
  echo "build-imagemagick-mingw: cached in $installed" >&2
  echo "$installed"
  exit 0
fi

work=$cache/imagemagick-mingw-work
rm -rf "$work"
mkdir -p "$work"
version=$(scripts/windows/fetch-debian-source.sh imagemagick "$work")
src=$work/source
prefix=$cache/$version-mingw-$recipe

# Debian's security updates added a Windows-only realpath_utf8() that does not compile
# (a declaration list ends in "," and a misspelt allocator), and one of its conditions
# ends in ";", so the function would always fail. All three are mended; the build stops
# if the code no longer looks like that.
f=$src/magick/utility-private.h
if grep -q 'realpath_utf8' "$f"; then
  for pattern in '^    utf8_length,$' 'AcquireQuantumMeory' \
    'if \(full_path == \(wchar_t \*\) NULL\);$'; do
    if ! grep -q -E "$pattern" "$f"; then
      echo "build-imagemagick-mingw: $f no longer looks as expected" >&2
      exit 1
    fi
  done
  sed -i -E -e 's/^    utf8_length,$/    utf8_length;/' -e 's/AcquireQuantumMeory/AcquireQuantumMemory/' \
    -e 's/if \(full_path == \(wchar_t \*\) NULL\);$/if (full_path == (wchar_t *) NULL)/' "$f"
fi

without=(bzlib djvu dps fftw flif fpx fontconfig freetype gslib gvc heic jbig jpeg jxl lcms
  lqr lzma openexr openjp2 pango perl png raqm raw rsvg tiff webp wmf x xml zlib zstd)
options=()
for w in "${without[@]}"; do options+=("--without-$w"); done

cd "$src"
echo "build-imagemagick-mingw: configuring $version" >&2
./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
  CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix \
  --enable-static --disable-shared --without-modules --disable-openmp --disable-docs \
  --disable-hdri --with-quantum-depth=16 --with-magick-plus-plus --disable-installed \
  "${options[@]}" >"$work/configure.log" 2>&1 || {
  tail -n 40 "$work/configure.log" >&2
  exit 1
}
# ImageMagick's own programs need the socket library; given at configure time, it would
# turn on the POSIX socket code, which does not build for Windows.
echo "build-imagemagick-mingw: building" >&2
make -j"$jobs" LIBS=-lws2_32 >"$work/build.log" 2>&1 || {
  grep -E -B2 -A8 'error|Error' "$work/build.log" | head -n 80 >&2
  exit 1
}
rm -rf "$prefix"
make install >"$work/install.log" 2>&1
for pc in "$prefix"/lib/pkgconfig/*.pc; do
  sed -i -E 's/^(Libs\.private:.*)$/\1 -lws2_32/' "$pc"
done
cp LICENSE "$prefix/LICENSE"
cp NOTICE "$prefix/NOTICE"
echo "$version, recipe $recipe" >"$prefix/built"
cd /
rm -rf "$work"
echo "build-imagemagick-mingw: built $version into $prefix" >&2
echo "$prefix"
