# Sourced by the package checks: a private copy of the tests' Wine prefix (installs write into
# it, and other tests use the original meanwhile), removed with its Wine server on exit.
# Needs WINE_PREFIX_SOURCE set and DISPLAY (run_tests of scripts/windows gives an Xvfb).
work=$(mktemp -d /tmp/velnora-package-check.XXXXXX)
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
# No DLL of the dependency cache may help: the package must carry its own.
export WINEPATH=
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -a "$WINE_PREFIX_SOURCE" "$WINEPREFIX"
wine wineboot >/dev/null 2>&1 </dev/null

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A text as the program saves it (Windows-1252, CR LF line ends, one at the end) and the cipher's
# round trip through the given velnora.exe (a Windows path): encrypted it differs from the text,
# decrypted it is the text again, byte for byte.
check_round_trip() {
  local program=$1
  printf 'Hola, mundo\r\nSe\xf1al: \xf1and\xfa, 100 %%\r\n' >"$work/clear.txt"
  wine "$program" -e "$(winepath -w "$work/clear.txt")" -o "$(winepath -w "$work/secret.txt")" </dev/null ||
    fail "$program -e failed"
  cmp -s "$work/clear.txt" "$work/secret.txt" && fail "$program -e wrote the text unchanged"
  wine "$program" -d "$(winepath -w "$work/secret.txt")" -o "$(winepath -w "$work/back.txt")" </dev/null ||
    fail "$program -d failed"
  cmp "$work/clear.txt" "$work/back.txt" || fail "$program -d did not give the text back"
}
