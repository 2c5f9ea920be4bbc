#!/usr/bin/env bash
# The installer, silent, in a private Wine prefix, for one kind of install:
#   check-installer.sh SETUP STAGE VERSION WINE_PREFIX_SOURCE current|all
# current: /CurrentUser, into %LOCALAPPDATA%\Programs\Velnora, registry under HKCU, with no .txt key
#          of the user's own before (the uninstall must not leave an empty one behind).
# all:     /AllUsers, into Program Files, registry under HKLM, whose .txt already has its default
#          program and lists another one for "Abrir con", as on Windows (both must survive). Wine's user always has
#          administrator rights, so the elevation prompt of a real Windows is not shown here.
# Checks the installed files (STAGE's, plus the uninstaller), the Start-menu shortcut, every
# registry value, the installed command line; then the silent uninstall: the registry as before the
# install, no file, folder or shortcut of the installer, and a file the user put there kept.
set -euo pipefail
setup=$1 stage=$2 version=$3
WINE_PREFIX_SOURCE=$4 kind=$5
source "$(dirname "$0")/private-wine.sh"

case $kind in
  current) hive=HKCU option=/CurrentUser folder_name=LOCALAPPDATA menu_root=APPDATA
           expected_folder='\AppData\Local\Programs\Velnora' ;;
  all) hive=HKLM option=/AllUsers folder_name=ProgramFiles menu_root=ProgramData
       expected_folder='C:\Program Files\Velnora' ;;
  *) echo "Usage: check-installer.sh SETUP STAGE VERSION WINE_PREFIX_SOURCE current|all" >&2; exit 2 ;;
esac
uninstall_key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velnora"
application_key="$hive\\Software\\Classes\\Applications\\velnora-window.exe"
txt_key="$hive\\Software\\Classes\\.txt"

# A value of the registry as reg prints it ("" when missing).
value() {
  { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
    awk -v name="$2" '$1 == name && $2 ~ /^REG_/ { sub(/^ *[^ ]+ +REG_[A-Z_]+ +/, ""); print }'
}
# A key's default value ("" when missing or not set).
default_value() {
  { wine reg query "$1" /ve 2>/dev/null || true; } | tr -d '\r' |
    awk '$2 ~ /^REG_/ { sub(/^ *[^ ]+ +REG_[A-Z_]+ */, ""); if ($0 != "(value not set)") print }'
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
environment() { wine cmd /c echo "%$1%" </dev/null | tr -d '\r'; }
# Both hives' software keys, to compare before the install and after the uninstall.
registry_snapshot() {
  local hive_name
  for hive_name in HKCU\\Software HKLM\\Software; do
    wine reg export "$hive_name" "$(winepath -w "$work/export.reg")" /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$work/export.reg" | tr -d '\r'
  done
}

if [[ $kind == all ]]; then
  wine reg add "$txt_key" /ve /d txtfile /f >/dev/null
  wine reg add "$txt_key\\OpenWithList\\notepad.exe" /f >/dev/null
fi
txt_default=$(default_value "$txt_key")
registry_snapshot >"$work/before.reg"

wine "$setup" /S "$option" </dev/null || fail "the silent install ended with status $?"

folder=$(value "$uninstall_key" InstallLocation)
[[ $folder == *"$expected_folder" && $folder == "$(environment "$folder_name")"* ]] ||
  fail "installed into '$folder', not $expected_folder"
unix_folder=$(winepath -u "$folder")
diff -r "$stage" "$unix_folder" >"$work/difference.txt" || true
[[ $(cat "$work/difference.txt") == "Only in ${unix_folder%/}: desinstalar.exe" ]] ||
  fail "the installed files differ from the package's: $(cat "$work/difference.txt")"
shortcut=$(winepath -u "$(environment "$menu_root")\\Microsoft\\Windows\\Start Menu\\Programs\\Velnora.lnk")
[[ -f $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
grep -qa "velnora-window.exe" "$shortcut" || fail "the shortcut does not start velnora-window.exe"

# The registry values, name and expected data.
while IFS='|' read -r key name expected; do
  actual=$(if [[ -z $name ]]; then default_value "$key"; else value "$key" "$name"; fi)
  [[ $actual == "$expected" ]] || fail "$key ${name:-(default)} is '$actual', not '$expected'"
done <<EOF_VALUES
$uninstall_key|DisplayName|Velnora
$uninstall_key|DisplayVersion|$version
$uninstall_key|Publisher|Tolvek
$uninstall_key|DisplayIcon|$folder\\velnora-window.exe,0
$uninstall_key|UninstallString|"$folder\\desinstalar.exe"
$uninstall_key|QuietUninstallString|"$folder\\desinstalar.exe" /S
$uninstall_key|NoModify|0x1
$uninstall_key|NoRepair|0x1
$application_key|FriendlyAppName|Velnora
$application_key\\shell\\open\\command||"$folder\\velnora-window.exe" "%1"
EOF_VALUES
size=$(value "$uninstall_key" EstimatedSize)
installed_kib=$(du -sk "$unix_folder" | cut -f1)
((size > installed_kib / 2 && size < installed_kib * 2)) || fail "EstimatedSize $size KiB for a folder of $installed_kib KiB"
key_exists "$txt_key\\OpenWithList\\velnora-window.exe" || fail "Velnora is not in .txt's OpenWithList"
[[ $(default_value "$txt_key") == "$txt_default" ]] || fail ".txt's default program changed to '$(default_value "$txt_key")'"

check_round_trip "$folder\\velnora.exe"

# A file of the user's in the install folder; then the uninstall that "Aplicaciones y
# características" runs silently. The uninstaller works from a copy in the temporary folder and
# returns at once: the Wine server of this private prefix waits for it.
echo "mis notas" >"$unix_folder/mis-notas.txt"
wine "$folder\\desinstalar.exe" /S </dev/null || fail "the silent uninstall ended with status $?"
wineserver -w
[[ $(ls -A "$unix_folder") == mis-notas.txt ]] || fail "the uninstall left $(ls -A "$unix_folder")"
[[ ! -e $shortcut ]] || fail "the uninstall left the shortcut"
registry_snapshot >"$work/after.reg"
diff "$work/before.reg" "$work/after.reg" >"$work/registry-difference.txt" ||
  fail "the registry differs from before the install: $(cat "$work/registry-difference.txt")"
echo "The installer for $kind installs and uninstalls cleanly."
