#!/usr/bin/env bash
# Fetches and unpacks one of Debian's source packages, for the libraries of the Windows
# cross build that Debian has no mingw package of.
#
#   scripts/windows/fetch-debian-source.sh PACKAGE WORK_DIR
#
# unpacks the source into WORK_DIR/source and prints the package's name and version
# (the .dsc file's name without its ending).
#
# apt runs with a private state under WORK_DIR/apt: source entries derived from the
# machine's own entries (the same archives, "Types: deb-src"), and lists and cache of
# its own. The machine's apt configuration is neither changed nor needs source entries.
set -euo pipefail
package=$1
work=$(realpath -m "$2")
apt=$work/apt
rm -rf "$work/source" "$work/download"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" \
  "$work/download"

# deb822 files: every entry becomes a source entry. One-line files: each "deb" line is
# repeated as a "deb-src" line.
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
done
: >"$apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n -E 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >>"$apt/sources.list"
done
shopt -u nullglob
apt_private=(-o "Dir::Etc::SourceList=$apt/sources.list"
  -o "Dir::Etc::SourceParts=$apt/sources.list.d"
  -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Acquire::Retries=3)

# A repository that publishes no sources (a vendor's extra one) does not stop the run:
# what matters is that apt finds the source package below.
apt-get "${apt_private[@]}" -qq update >&2 ||
  echo "fetch-debian-source: not every source index could be fetched" >&2
# The newest version first; an archive that lists a version but no longer serves its
# files (a security update between two mirror runs) falls back to the next one.
mapfile -t versions < <(apt-cache "${apt_private[@]}" showsrc "$package" |
  sed -n 's/^Version: //p' | sort -u | sort -r -V)
dsc=
for v in "${versions[@]}"; do
  rm -rf "$work/download"
  mkdir -p "$work/download"
  if (cd "$work/download" && apt-get "${apt_private[@]}" -q source --download-only \
    "$package=$v" >&2); then
    dsc=$(find "$work/download" -maxdepth 1 -name "${package}_*.dsc" | head -n 1)
    [ -n "$dsc" ] && break
  fi
  echo "fetch-debian-source: $package $v could not be fetched, trying an older version" >&2
done
if [ -z "$dsc" ]; then
  echo "fetch-debian-source: apt fetched no $package source package" >&2
  exit 1
fi
dpkg-source --no-copy -x "$dsc" "$work/source" >&2
rm -rf "$work/download"
basename "$dsc" .dsc
