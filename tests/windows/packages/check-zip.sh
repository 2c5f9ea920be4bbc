#!/usr/bin/env bash
# The zip package unpacked into a fresh folder, with no path to the dependency cache: it holds one
# folder velnora-VERSION with exactly the expected files, its read-me is a Windows text, the
# command line works, and the window program starts, shows its main window and loads its plugins
# from the unpacked folder.
#   check-zip.sh ZIP VERSION WINE_PREFIX_SOURCE
set -euo pipefail
zip=$1 version=$2
WINE_PREFIX_SOURCE=$3
source "$(dirname "$0")/private-wine.sh"

unzip -q "$zip" -d "$work/unpacked"
[[ $(ls "$work/unpacked") == "velnora-$version" ]] || fail "the zip does not hold just velnora-$version: $(ls "$work/unpacked")"
folder=$work/unpacked/velnora-$version
expected="LEEME.txt
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
imageformats/qgif.dll
imageformats/qico.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
libxmp.dll
licencias/LGPL-2.1.txt
licencias/MinGW-GCC.txt
licencias/MinGW-w64.txt
licencias/Qt-GPL-3.txt
licencias/Qt-LGPL-3.txt
licencias/Qt-copyright.txt
licencias/Velnora.txt
licencias/codigo-fuente.txt
licencias/libxmp.txt
platforms/qwindows.dll
styles/qwindowsvistastyle.dll
velnora-window.exe
velnora.exe"
actual=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $actual == "$(LC_ALL=C sort <<<"$expected")" ]] || fail "other files than expected: $(diff <(echo "$expected" | LC_ALL=C sort) <(echo "$actual"))"

# Every text: UTF-8 with a byte order mark, CR LF line ends only, not empty.
for text in "$folder"/LEEME.txt "$folder"/licencias/*.txt; do
  [[ $(head -c3 "$text" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "$text has no UTF-8 byte order mark"
  [[ $(wc -l <"$text") -gt 1 ]] || fail "$text is nearly empty"
  if grep -q $'[^\r]$' "$text"; then fail "$text has a line without CR LF"; fi
  iconv -f UTF-8 -t UTF-16 "$text" >/dev/null || fail "$text is not UTF-8"
done
grep -q "apt-get source qt6-base=" "$folder/licencias/codigo-fuente.txt" || fail "the Qt source note names no Debian qt6-base"

check_round_trip "$(winepath -w "$folder/velnora.exe")"
wine "$(winepath -w "$folder/velnora.exe")" --help </dev/null >"$work/help.txt" || fail "velnora.exe --help failed"
grep -q -- "--encrypt" "$work/help.txt" || fail "velnora.exe --help printed no options: $(cat "$work/help.txt")"

# The window program, logging the DLLs it loads; waits for its main window on Wine's display.
WINEDEBUG=+loaddll wine "$(winepath -w "$folder/velnora-window.exe")" </dev/null >/dev/null 2>"$work/loaded.txt" &
window_program=$!
for _ in $(seq 120); do
  if xdotool search --onlyvisible --pid "$window_program" --name '^Velnora$' >/dev/null 2>&1; then break; fi
  kill -0 "$window_program" 2>/dev/null || fail "velnora-window.exe ended: $(tail "$work/loaded.txt")"
  sleep 0.5
done
xdotool search --onlyvisible --pid "$window_program" --name '^Velnora$' >/dev/null || fail "velnora-window.exe showed no main window"
kill "$window_program"
wait "$window_program" || true
# The plugins the start needs came from the unpacked folder (qico.dll reads the hand pointer and
# the icon's files when they are first asked for, later than this).
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qgif.dll; do
  grep -qiF "$(winepath -w "$folder/$plugin" | sed 's/\\/\\\\/g')" "$work/loaded.txt" || fail "velnora-window.exe did not load $plugin from the package"
done
echo "The zip package runs on its own."
