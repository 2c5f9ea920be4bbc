#!/usr/bin/env bash
# The command line where reading or writing fails, with the file systems' faults made for real:
# each case must end with the right status and a Spanish message, and leave the old output file
# exactly as it was, with no temporary file beside it.
# Usage: failures.sh PROGRAM   (as root: some cases run as nobody, one on a small tmpfs)
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy that every user may run, whatever the permissions of the build folder.
program=$work/velnora
cp "$1" "$program"
chmod 755 "$program"
passed=0 failed=0

fail() { failed=$((failed + 1)); echo "FAILED: $*"; }

# check DESCRIPTION STATUS MESSAGE_PART COMMAND...: runs the command, compares status and stderr.
check() {
  local what=$1 status=$2 message=$3; shift 3
  local err got
  err=$("$@" 2>&1 >/dev/null)
  got=$?
  if [[ $got -ne $status || "$err" != *"$message"* ]]; then
    fail "$what: status $got (wanted $status), said: $err"
  else
    passed=$((passed + 1))
  fi
}

# old_output_intact DESCRIPTION FILE FOLDER: the old text is there and no temporary file is left.
old_output_intact() {
  if [[ $(cat "$2") != "texto viejo" ]]; then fail "$1: the old output changed"; return; fi
  if compgen -G "$3/.velnora-*" >/dev/null; then fail "$1: a temporary file was left"; return; fi
  passed=$((passed + 1))
}

printf 'Hola\r\nmundo\r\n' >"$work/nota.txt"
chmod 644 "$work/nota.txt"

check "missing input" 1 "No se pudo abrir el archivo $work/no-existe.txt: " "$program" -e "$work/no-existe.txt"
check "a folder as input" 1 "No se pudo abrir el archivo $work: es una carpeta, no un archivo" "$program" -d "$work"
check "a folder as output" 1 "No se pudo guardar el archivo $work: es una carpeta, no un archivo" \
  "$program" -e "$work/nota.txt" -o "$work"
check "a full standard output" 1 "No se pudo escribir en la salida estándar: " sh -c "\"$program\" -d \"$work/nota.txt\" >/dev/full"
check "a full device as output" 1 "No se pudo guardar el archivo /dev/full: " "$program" -d "$work/nota.txt" -o /dev/full
check "unknown option" 2 'Pruebe "velnora --help"' "$program" --cifrar
check "both directions" 2 "elija solo una de --encrypt y --decrypt" "$program" -e -d
check "help" 0 "" "$program" --help
[[ $("$program" --help) == *"7,000"* ]] || fail "the help does not say that the 7,000 limit does not apply"

# Standard streams closed at start: reading or writing them fails, and no file the program opens
# takes their place (a temporary output file on descriptor 0 would be read as the input).
printf 'texto viejo' >"$work/salida.txt"
check "a closed standard input" 1 "No se pudo leer la entrada estándar: " \
  sh -c '"$1" -e -o "$2" <&-' sh "$program" "$work/salida.txt"
old_output_intact "a closed standard input" "$work/salida.txt" "$work"
check "a closed standard input, decrypting" 1 "No se pudo leer la entrada estándar: " \
  sh -c '"$1" -d -o "$2" <&-' sh "$program" "$work/salida.txt"
check "/dev/stdin, closed" 1 "No se pudo abrir el archivo /dev/stdin: " \
  sh -c '"$1" -e /dev/stdin -o "$2" <&-' sh "$program" "$work/salida.txt"
old_output_intact "/dev/stdin, closed" "$work/salida.txt" "$work"
check "a closed standard output" 1 "No se pudo escribir en la salida estándar: " \
  sh -c '"$1" -d "$2" >&-' sh "$program" "$work/nota.txt"
check "the help to a closed standard output" 1 "No se pudo escribir en la salida estándar: " \
  sh -c '"$1" --help >&-' sh "$program"
check "a descriptor that is not open" 1 "No se pudo guardar el archivo /dev/fd/7: " \
  "$program" -e "$work/nota.txt" -o /dev/fd/7

# An output name for one of the program's own descriptors writes through it: appended where the
# shell appends, into a pipe where it is a pipe.
expected_text=$("$program" -e "$work/nota.txt" | od -An -c)
for name in /dev/stdout /dev/fd/1 /proc/self/fd/1; do
  printf 'primera línea\n' >"$work/registro.txt"
  "$program" -e "$work/nota.txt" -o "$name" >>"$work/registro.txt"
  status=$?
  [[ $status -eq 0 && $(head -n1 "$work/registro.txt") == "primera línea" &&
     $(tail -c +16 "$work/registro.txt" | od -An -c) == "$expected_text" ]] && passed=$((passed + 1)) ||
    fail "$name appended to: status $status, the file holds: $(od -An -c "$work/registro.txt" | head -3)"
  piped=$("$program" -e "$work/nota.txt" -o "$name" | od -An -c)
  [[ $piped == "$expected_text" ]] && passed=$((passed + 1)) || fail "$name into a pipe: $piped"
done
printf 'primera línea\n' >"$work/registro.txt"
"$program" -e "$work/nota.txt" -o /dev/stderr 2>>"$work/registro.txt" >/dev/null
[[ $(head -n1 "$work/registro.txt") == "primera línea" && $(wc -c <"$work/registro.txt") -gt 15 ]] &&
  passed=$((passed + 1)) || fail "/dev/stderr appended to: $(od -An -c "$work/registro.txt" | head -3)"

# Encrypted bytes are not written to a terminal unless forced; decrypted text is. The terminal is
# one that script(1) makes; what the program writes to it comes back on script's output.
on_terminal() {  # DESCRIPTION STATUS SHOWN ARGUMENTS...
  local what=$1 status=$2 shown=$3; shift 3
  local out got
  out=$(script -qec "$(printf '%q ' "$program" "$@")" /dev/null)
  got=$?
  [[ $got -eq $status && "$out" == *"$shown"* ]] && passed=$((passed + 1)) ||
    fail "$what: status $got (wanted $status), showed: $out"
}
on_terminal "encrypted text to a terminal" 2 "el texto encriptado no se escribe en una terminal" -e "$work/nota.txt"
on_terminal "forced to a terminal" 0 "" -e -f "$work/nota.txt"
on_terminal "decrypted text to a terminal" 0 "" -d "$work/nota.txt"

if [[ $(id -u) -eq 0 ]]; then
  as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  printf 'secreto' >"$work/privada.txt"
  chmod 600 "$work/privada.txt"
  check "unreadable input" 1 "No se pudo abrir el archivo $work/privada.txt: " \
    "${as_nobody[@]}" "$program" -e "$work/privada.txt"
  mkdir "$work/ajena"
  printf 'texto viejo' >"$work/ajena/salida.txt"
  chmod 666 "$work/ajena/salida.txt"
  check "unwritable output folder" 1 "No se pudo guardar el archivo $work/ajena/salida.txt: " \
    "${as_nobody[@]}" "$program" -e "$work/nota.txt" -o "$work/ajena/salida.txt"
  old_output_intact "unwritable output folder" "$work/ajena/salida.txt" "$work/ajena"
else
  echo "not root: the cases run as nobody are left out"
fi

# A small tmpfs that fills up: mounted in a mount namespace of our own.
full=$work/lleno
mkdir "$full"
head -c 300000 /dev/zero | tr '\0' 'a' >"$work/grande.txt"
if unshare -rm true 2>/dev/null; then
  out=$(unshare -rm sh -c '
    mount -t tmpfs -o size=64k tmpfs "$1" || exit 99
    printf "texto viejo" >"$1/salida.txt"
    "$2" -e "$3" -o "$1/salida.txt" 2>"$4"; echo "status $?"
    cat "$4"; cat "$1/salida.txt"; echo; ls -A "$1"' sh "$full" "$program" "$work/grande.txt" "$work/err")
  expected="status 1
velnora: No se pudo guardar el archivo $full/salida.txt: "
  [[ "$out" == "$expected"* && "$out" == *$'\ntexto viejo\nsalida.txt' ]] && passed=$((passed + 1)) ||
    fail "a full file system: $out"
else
  echo "no mount namespace here: the full file system case is left out"
fi

# Stopped in the middle of a write: the old output stays whole. A FIFO as input holds the program
# between two blocks for as long as the test wants.
for signal in KILL TERM; do
  printf 'texto viejo' >"$work/salida.txt"
  rm -f "$work"/.velnora-* "$work/entrada"
  mkfifo "$work/entrada"
  "$program" -e "$work/entrada" -o "$work/salida.txt" &
  pid=$!
  exec 3>"$work/entrada"
  head -c 500000 /dev/zero | tr '\0' 'b' >&3
  deadline=$((SECONDS + 10))
  until compgen -G "$work/.velnora-*" >/dev/null && [[ $(stat -c %s "$work"/.velnora-*) -gt 0 ]]; do
    [[ $SECONDS -lt $deadline ]] || { fail "SIG$signal: nothing was written within 10 s"; break; }
    sleep 0.01
  done
  kill -s "$signal" "$pid"
  wait "$pid" 2>/dev/null
  exec 3>&-
  [[ $(cat "$work/salida.txt") == "texto viejo" ]] && passed=$((passed + 1)) || fail "SIG$signal: the old output changed"
  # Only a polite stop lets the program remove its temporary file.
  if [[ $signal == TERM ]] && compgen -G "$work/.velnora-*" >/dev/null; then fail "SIGTERM left a temporary file"; fi
done

# What a run killed outright leaves is removed by the next run into the folder, once it is certain
# that no living run writes it: a run that is still writing keeps its temporary file.
wait_for_temporaries() {  # COUNT: waits until the folder holds that many temporary files
  local deadline=$((SECONDS + 10))
  until [[ $(compgen -G "$work/.velnora-*" | wc -l) -eq $1 ]]; do
    [[ $SECONDS -lt $deadline ]] || return 1
    sleep 0.01
  done
}
rm -f "$work"/.velnora-* "$work/entrada"
mkfifo "$work/entrada"
"$program" -e "$work/entrada" -o "$work/salida.txt" &
killed=$!
exec 3>"$work/entrada"
wait_for_temporaries 1 || fail "the run to kill made no temporary file"
kill -KILL "$killed"
wait "$killed" 2>/dev/null
exec 3>&-
stale=$(compgen -G "$work/.velnora-*")
rm -f "$work/entrada"
mkfifo "$work/entrada"
"$program" -e "$work/entrada" -o "$work/otra.txt" &
living=$!
exec 3>"$work/entrada"
wait_for_temporaries 1 && [[ ! -e $stale ]] || fail "the next run left the killed run's temporary file"
own=$(compgen -G "$work/.velnora-*")
"$program" -e "$work/nota.txt" -o "$work/tercera.txt" || fail "a run beside a living one failed"
[[ -e $own ]] && passed=$((passed + 1)) || fail "a run removed the temporary file of a living run"
printf 'fin' >&3
exec 3>&-
wait "$living" && [[ -s $work/otra.txt ]] && ! compgen -G "$work/.velnora-*" >/dev/null &&
  passed=$((passed + 1)) || fail "the living run did not end whole"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
