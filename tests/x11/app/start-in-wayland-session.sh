#!/usr/bin/env bash
# Starts the program as a Wayland desktop starts every program, with QT_QPA_PLATFORM asking for
# Wayland: it must open its windows on the desktop's XWayland all the same, and say nothing.
# Runs on a compositor: tests/x11/run-in-compositor.sh mutter|weston start-in-wayland-session.sh PROGRAM
set -uo pipefail
program=$1
tmp=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && { kill "$pid" && wait "$pid"; } 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
passed=0 failed=0

# Whether the program shows its splash, 480 x 380 pixels, on the X server within 30 s, and has
# written nothing meanwhile. It runs in a UTF-8 locale, as a desktop session's programs do.
starts() {  # description, QT_QPA_PLATFORM
  local what=$1 window= _
  LANG=C.UTF-8 QT_QPA_PLATFORM=$2 "$program" >"$tmp/said" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --classname velnora 2>/dev/null | head -n1)
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  local size=
  [[ -n $window ]] && size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  kill "$pid" && wait "$pid"
  pid=
  if [[ $size == 480x380 && ! -s $tmp/said ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what: window ${size:-none}, said: $(cat "$tmp/said")"
  fi
} 2>/dev/null

starts "Wayland asked for" wayland
starts "Wayland, then X11 asked for" "wayland;xcb"
starts "Wayland with EGL asked for" wayland-egl
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
