#!/usr/bin/env bash
# Makes the Debian package into a temporary folder and checks its name, its files, its
# dependencies (those dpkg-shlibdeps finds and those the program only loads at run time), that its
# changelog and copyright agree with the package and its metadata, and that lintian, Debian's
# package checker, finds no error and no warning in it.
# Usage: check-deb.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "$*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$out/velnora_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "No ${deb##*/}; cpack wrote: $(ls "$out")"

diff -u <(sed 's|^|usr/|' "$here/installed-files.txt") \
  <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | LC_ALL=C sort) ||
  fail "The package's files differ from installed-files.txt (- expected, + packaged)"

[[ $(dpkg-deb -f "$deb" Package) == velnora ]] || fail "The package is not named velnora"
depends=$(dpkg-deb -f "$deb" Depends)
for package in qt6-qpa-plugins qt6-translations-l10n fonts-liberation \
  libqt6widgets6 libsdl2-2.0-0 libxmp4; do
  [[ ", $depends," =~ ", $package"[\ ,] ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$out/tree"
doc=$out/tree/usr/share/doc/velnora
zcat "$doc/changelog.gz" >"$out/changelog"
entry() { dpkg-parsechangelog -l "$out/changelog" -S "$1"; }
[[ $(entry Source) == velnora && $(entry Version) == "$version" && $(entry Distribution) == unstable &&
  $(entry Maintainer) == "$(dpkg-deb -f "$deb" Maintainer)" ]] ||
  fail "The changelog's latest entry is not this package's:
$(dpkg-parsechangelog -l "$out/changelog")"

licence=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$out"/tree/usr/share/metainfo/*.metainfo.xml)
grep -qxF "License: $licence" "$doc/copyright" || fail "The copyright file does not give the licence $licence"

# Lintian prints its tags, the informational ones too; an error or a warning fails the check.
report=$(lintian --display-info --fail-on error,warning "$deb") || fail "lintian:
$report"
[[ -z $report ]] || echo "$report"
