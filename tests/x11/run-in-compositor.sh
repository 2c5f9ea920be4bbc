#!/usr/bin/env bash
# Runs a command on the XWayland of a real Wayland compositor, nested in a private X server (Xvfb),
# and stops them all afterwards: the real-window tests on the desktops people run.
#
# Usage: run-in-compositor.sh mutter|weston COMMAND...
#   mutter   GNOME's compositor: mutter --nested --wayland, under a D-Bus session of its own
#   weston   weston --backend=x11-backend.so --xwayland
# The compositor's output is 1024 x 768 and sits at the top left corner of the Xvfb screen, so a
# point of the XWayland screen is the same point of the Xvfb screen. The command gets DISPLAY (the
# XWayland), WAYLAND_DISPLAY, XAUTHORITY where the compositor needs it, X11_OUTER_DISPLAY (the Xvfb,
# whose root window shows what the compositor draws) and X11_COMPOSITOR (the compositor's name).
set -euo pipefail
compositor=${1:?"Usage: run-in-compositor.sh mutter|weston COMMAND..."}
shift

tmp=$(mktemp -d)
chmod 700 "$tmp"
pids=()
# The compositors start helpers of their own (XWayland, a shell client): each runs in a process
# group of its own, which is stopped whole.
cleanup() {
  local pid
  exec 2>/dev/null  # the shell's word on each helper it stops
  for pid in "${pids[@]}"; do kill -KILL -- "-$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() { echo "$*" >&2; for log in "$tmp"/*.log; do echo "--- $log" >&2; tail -20 "$log" >&2; done; exit 1; }

# Waits up to ten seconds for a command to succeed.
wait_for() {
  local _
  for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.05; done
  return 1
}

setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pids+=($!)
wait_for test -s "$tmp/display" || fail "Xvfb did not start"
export X11_OUTER_DISPLAY=":$(head -n1 "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp"
export X11_COMPOSITOR="$compositor"
unset WAYLAND_DISPLAY XAUTHORITY

case "$compositor" in
  mutter)
    DISPLAY=$X11_OUTER_DISPLAY MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 \
      setsid dbus-run-session -- mutter --nested --wayland --wayland-display=wayland-velnora >"$tmp/mutter.log" 2>&1 &
    pids+=($!)
    wait_for grep -q 'Using public X11 display' "$tmp/mutter.log" || fail "mutter did not start XWayland"
    display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$tmp/mutter.log" | head -n1)
    # mutter writes the XWayland's authority file when XWayland starts.
    wait_for sh -c "test -s $tmp/.mutter-Xwaylandauth.*" || fail "mutter wrote no XWayland authority"
    XAUTHORITY=$(ls "$tmp"/.mutter-Xwaylandauth.* | head -n1)
    export XAUTHORITY
    ;;
  weston)
    DISPLAY=$X11_OUTER_DISPLAY setsid weston --backend=x11-backend.so --xwayland --idle-time=0 --width=1024 --height=768 \
      --socket=wayland-velnora --log="$tmp/weston.log" >"$tmp/weston-output.log" 2>&1 &
    pids+=($!)
    wait_for grep -q 'xserver listening on display' "$tmp/weston.log" || fail "weston did not start XWayland"
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -n1)
    # What weston does differently, for the tests to expect: it draws a shadow under every window
    # it manages, over the backdrop that shows through a window's see-through parts; and it ignores
    # a program's request to activate one of its windows (_NET_ACTIVE_WINDOW), so that the keyboard
    # returns to the window under a closed one only once weston has let the closed one go.
    export X11_SHADOWS=1 X11_FOCUS_RETURNS_LATE=1
    ;;
  *) echo "Unknown compositor: $compositor" >&2; exit 1 ;;
esac
export DISPLAY=$display
export WAYLAND_DISPLAY=wayland-velnora
# XWayland starts with its first client; the compositor's window manager has taken it once it
# names itself on the root window.
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || fail "$compositor's window manager did not start"

# The compositor's window on the outer server takes the keys wherever the pointer is.
outer_window=$(DISPLAY=$X11_OUTER_DISPLAY xwininfo -root -children | awk '/ 1024x768\+0\+0 / { print $1; exit }')
[[ -n $outer_window ]] || fail "$compositor's output window is not on the outer server"
DISPLAY=$X11_OUTER_DISPLAY xdotool windowfocus "$outer_window"
# weston follows the pointer only once it has entered its window from outside.
if [[ $compositor == weston ]]; then
  DISPLAY=$X11_OUTER_DISPLAY xdotool mousemove 1279 1023 mousemove 512 384
fi

export QT_QPA_PLATFORM=xcb
# A nested compositor on a busy machine now and then hands a key or a click on to a window too late
# for a test's wait (seen with mutter under load, about one full run in three, each time a
# different test; never when run alone). A failed run is run once more on the same compositor,
# after its output, so that both are in the log; the second run decides.
if "$@"; then exit 0; fi
echo "run-in-compositor.sh: the run above failed on $compositor; running it once more" >&2
"$@"
