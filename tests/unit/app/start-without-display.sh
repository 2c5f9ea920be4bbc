#!/usr/bin/env bash
# Starts the program where it cannot open a window: no DISPLAY, a DISPLAY that does not answer, and
# a Wayland session without XWayland, whatever QT_QPA_PLATFORM asks for. Each time it must end at
# once with status 1 and one Spanish line that says why (no abort, no core dump, nothing in English
# from the toolkit).
# Usage: start-without-display.sh PROGRAM
set -uo pipefail
program=$1
passed=0 failed=0
check() {  # description, expected start of the message, environment...
  local what=$1 expected=$2; shift 2
  local output status
  output=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 10 "$program" 2>&1)
  status=$?
  if [[ $status -eq 1 && "$output" == "$expected"* && $(wc -l <<<"$output") -eq 1 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what: status $status, said: $output"
  fi
}
check "no display" "Velnora necesita una pantalla gráfica y no hay ninguna (DISPLAY no está definido)"
check "a display that does not answer" "Velnora necesita una pantalla gráfica y no puede abrir la pantalla :987 (DISPLAY)" \
  DISPLAY=:987
check "the xcb platform chosen and no display" "Velnora necesita una pantalla gráfica y no hay ninguna" \
  QT_QPA_PLATFORM=xcb
check "Wayland without XWayland" "Velnora necesita X11 o XWayland" WAYLAND_DISPLAY=wayland-0
check "Wayland asked for, without XWayland" "Velnora necesita X11 o XWayland" WAYLAND_DISPLAY=wayland-0 \
  QT_QPA_PLATFORM=wayland
check "a platform that is not there" "Velnora necesita una pantalla gráfica y no hay ninguna" \
  QT_QPA_PLATFORM=no-such-platform
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
