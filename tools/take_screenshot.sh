#!/usr/bin/env bash
# Takes the README's screenshot of the main window: starts Velnora on a private X server, skips the
# splash, types a short text, encrypts it and saves the window with its frame as docs/velnora.png.
# Usage: tools/take_screenshot.sh [path to the velnora program]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/src/app/velnora}
if [[ -z "${VELNORA_IN_X11:-}" ]]; then
  VELNORA_IN_X11=1 exec "$root/tests/x11/run-in-x11.sh" "$0" "$program"
fi

"$program" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
until xdotool search --onlyvisible --classname velnora >/dev/null 2>&1; do sleep 0.1; done
sleep 0.3
xdotool key space   # a key closes the splash at once
until xdotool search --onlyvisible --name '^Velnora$' >/dev/null 2>&1; do sleep 0.1; done
window=$(xdotool search --onlyvisible --name '^Velnora$' | head -n1)
sleep 0.5
xdotool type --delay 20 'Querida Ana: mañana a las ocho,'
xdotool key Return
xdotool type --delay 20 'en el café de siempre. ¡No faltes!'
xdotool key alt+e
sleep 0.5
import -window "$window" -frame "$root/docs/velnora.png"
echo "docs/velnora.png"
