#!/usr/bin/env bash
# Installs Velnora into a temporary prefix and starts it as its menu entry does: the entry's
# command without a file, found on the PATH, with nothing else set, from a folder that is not the
# build's. Its splash must appear with the picture compiled into the program, and Qt's Spanish
# translations must be loaded. Runs on a private X server: tests/x11/run-in-x11.sh check-start.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
cleanup() {
  [[ -n ${pid:-} ]] && { kill "$pid" && wait "$pid"; } 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
# A launcher drops the entry's file field code (%f) when it opens no file.
command=$(sed -n 's/^Exec=//p' "$prefix"/share/applications/*.desktop | sed 's/ %[fFuU]//g')

cd /
env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" HOME="$tmp" \
  PATH="$prefix/bin:/usr/bin:/bin" $command &
pid=$!

visible_window() { xdotool search --onlyvisible --classname velnora 2>/dev/null | head -n1; }
deadline=$((SECONDS + 30))
until window=$(visible_window) && [[ -n $window ]]; do
  kill -0 "$pid" 2>/dev/null || fail "Velnora ended without showing a window"
  [[ $SECONDS -lt $deadline ]] || fail "Velnora showed no window within 30 s"
  sleep 0.1
done

# The splash is 480 x 380 pixels; its picture is drawn 2 pixels above the window's top edge.
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ ${WIDTH}x$HEIGHT == 480x380 ]] || fail "The first window is ${WIDTH}x$HEIGHT, not the splash"
# A part of the padlock, which is opaque, must show on the screen as it is in the picture.
import -window root -crop "60x30+$((X + 195))+$((Y + 138))" +repage "$tmp/shown.png"
convert "$root/resources/splash.gif" -crop 60x30+195+140 +repage "$tmp/drawn.png"
compare -metric AE "$tmp/shown.png" "$tmp/drawn.png" null: 2>/dev/null ||
  fail "The splash does not show its picture"

grep -q '/qtbase_es\.qm$' "/proc/$pid/maps" || fail "Qt's Spanish translations are not loaded"
