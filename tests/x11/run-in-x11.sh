#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 1024 x 768) with openbox as the window manager, and
# stops both afterwards; VELNORA_X11_WINDOW_MANAGER=none leaves the window manager out. Real-window
# tests use it: CI has no display of its own.
set -euo pipefail

tmp=$(mktemp -d)
cleanup() {
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "${x_pid:-}" ]] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do [[ -s "$tmp/display" ]] && break; sleep 0.05; done
[[ -s "$tmp/display" ]] || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"

if [[ "${VELNORA_X11_WINDOW_MANAGER:-openbox}" != none ]]; then
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm_pid=$!
  # Wait until the window manager has taken the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

export XDG_RUNTIME_DIR="$tmp"
chmod 700 "$tmp"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
