#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) with openbox as the window manager, and stops both
# afterwards. Real-window tests use it: CI has no display of its own.
#
# The screen is 1024 x 768 with no scaling unless these say otherwise:
#   X11_SCREEN=2048x1536      the screen's size in pixels
#   X11_XFT_DPI=192           the desktop's Xft.dpi, merged into the server's resources before the
#                             command starts, as a desktop set to 200 % does (Qt scales by dpi / 96)
#   X11_WINDOW_MANAGER=none   no window manager at all
#   X11_WINDOW_MANAGER=xfwm4  another window manager that is installed (metacity, icewm, …), with
#                             its options if any ("xfwm4 --compositor=off")
set -euo pipefail

tmp=$(mktemp -d)
cleanup() {
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "${x_pid:-}" ]] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${X11_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do [[ -s "$tmp/display" ]] && break; sleep 0.05; done
[[ -s "$tmp/display" ]] || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"

if [[ -n "${X11_XFT_DPI:-}" ]]; then
  echo "Xft.dpi: $X11_XFT_DPI" | xrdb -nocpp -merge
fi

window_manager=${X11_WINDOW_MANAGER:-openbox}
if [[ $window_manager != none ]]; then
  case $window_manager in
    openbox) openbox --sm-disable >"$tmp/wm.log" 2>&1 & ;;
    # Any other window manager that is installed, for a look at the program on it.
    *) read -ra command <<<"$window_manager"
       command -v "${command[0]}" >/dev/null || { echo "Unknown window manager: $window_manager" >&2; exit 1; }
       dbus-run-session -- "${command[@]}" >"$tmp/wm.log" 2>&1 & ;;
  esac
  wm_pid=$!
  # Wait until the window manager has taken the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "$window_manager did not start:" >&2; cat "$tmp/wm.log" >&2; exit 1; }
fi

export XDG_RUNTIME_DIR="$tmp"
chmod 700 "$tmp"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
