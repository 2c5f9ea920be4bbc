#!/usr/bin/env bash
# Installs Velnora the way a package does (prefix /usr, staged in a temporary folder) and checks
# what lands there: exactly the listed files and nothing outside the prefix, a command line that
# works without the window libraries, icons of the sizes their folders name, the project version
# in the metadata, and a menu entry and metadata that the freedesktop tools accept.
# Usage: check-tree.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "$*" >&2; exit 1; }

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

# A file installed outside the prefix would show up beside usr/.
diff -u <(sed 's|^|usr/|' "$here/installed-files.txt") \
  <(cd "$stage" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "The installed files differ from installed-files.txt (- expected, + installed)"

[[ -x $stage/usr/bin/velnora ]] || fail "usr/bin/velnora is not executable"
# The command line works from the installed tree and loads no window library.
[[ $(printf 'Hola\n' | "$stage/usr/bin/velnora" -e | "$stage/usr/bin/velnora" -d) == $'Hola\r' ]] ||
  fail "velnora --encrypt | velnora --decrypt does not give the text back"
! ldd "$stage/usr/bin/velnora" | grep -q 'libQt' || fail "usr/bin/velnora links the window libraries"
for size in 16 32 256; do
  icon=$stage/usr/share/icons/hicolor/${size}x$size/apps/velnora.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
    fail "${icon#"$stage"/} is not a $size-pixel PNG: $(file -b "$icon")"
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -q "<release version=\"$version\"" "$stage"/usr/share/metainfo/*.metainfo.xml ||
  fail "The metadata has no release $version"

complaints=$(desktop-file-validate "$stage"/usr/share/applications/*.desktop)
[[ -z $complaints ]] || fail "desktop-file-validate: $complaints"
# Checks the metadata and that the menu entry it names is installed beside it.
appstreamcli validate-tree --no-net "$stage"
