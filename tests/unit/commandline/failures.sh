#!/usr/bin/env bash
# The command line where reading or writing fails, with the file systems' faults made for real:
# each case must end with the right status and a Spanish message, and leave the old output file
# exactly as it was, with nothing beside it.
# Usage: failures.sh PROGRAM   (as root: some cases run as nobody, one on a small tmpfs)
set -uo pipefail
# A write into a FIFO whose reader has died fails instead of stopping the script.
trap '' PIPE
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

# old_output_intact DESCRIPTION FILE FOLDER: the old text is there and nothing else was left beside it.
old_output_intact() {
  if [[ $(cat "$2") != "texto viejo" ]]; then fail "$1: the old output changed"; return; fi
  if [[ $(ls -A "$3" | grep -c '^\.velnora-') -ne 0 ]]; then fail "$1: a temporary file was left"; return; fi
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

# Stopped in the middle of a write: the old output stays whole, and nothing is left beside it, even
# by a kill that cannot be caught. A FIFO as input holds the program between two blocks for as long
# as the test wants; once 500 kB went into it, the program has read and written most of them.
for signal in KILL TERM; do
  printf 'texto viejo' >"$work/salida.txt"
  rm -f "$work/entrada"
  mkfifo "$work/entrada"
  before=$(ls -A "$work")
  "$program" -e "$work/entrada" -o "$work/salida.txt" &
  pid=$!
  exec 3>"$work/entrada"
  head -c 500000 /dev/zero | tr '\0' 'b' >&3
  kill -s "$signal" "$pid"
  wait "$pid" 2>/dev/null
  exec 3>&-
  [[ $(cat "$work/salida.txt") == "texto viejo" ]] && passed=$((passed + 1)) || fail "SIG$signal: the old output changed"
  [[ $(ls -A "$work") == "$before" ]] && passed=$((passed + 1)) || fail "SIG$signal left: $(ls -A "$work")"
done

# A run that was started to ignore a hang-up (nohup) or an interrupt (a job that a script started in
# the background) keeps ignoring it, and ends whole.
for how in nohup background; do
  rm -f "$work/entrada" "$work/ignorada.txt"
  mkfifo "$work/entrada"
  if [[ $how == nohup ]]; then
    nohup "$program" -e "$work/entrada" -o "$work/ignorada.txt" >/dev/null 2>&1 &
    signal=HUP
  else
    "$program" -e "$work/entrada" -o "$work/ignorada.txt" &
    signal=INT
  fi
  pid=$!
  exec 3>"$work/entrada"
  head -c 300000 /dev/zero | tr '\0' 'c' >&3
  kill -s "$signal" "$pid"
  printf 'fin' >&3
  exec 3>&-
  wait "$pid"
  status=$?
  [[ $status -eq 0 && $(wc -c <"$work/ignorada.txt") -eq 300005 ]] && passed=$((passed + 1)) ||
    fail "SIG$signal ignored at start ($how): status $status, $(wc -c <"$work/ignorada.txt" 2>&1) bytes written"
done

# An output written through a descriptor that is the input file itself would grow for as long as it
# is read: refused at once, as cat refuses it, and the file is left as it was. (A file size limit
# stops a program that would not refuse before it fills the disk.)
printf 'Hola\r\n' >"$work/propia.txt"
for way in '-e a >>a' '-d a >>a' '-e a -o /dev/stdout >>a' '-e a -o /dev/fd/5 5>>a' '-e - <a >>a'; do
  err=$(cd "$work" && eval "sh -c 'ulimit -f 1000; \"\$0\" ${way//a/propia.txt}' \"$program\"" 2>&1)
  status=$?
  [[ $status -eq 1 && $err == *"es el mismo archivo que la entrada" && $(cat "$work/propia.txt") == $'Hola\r' ]] &&
    passed=$((passed + 1)) || fail "velnora $way: status $status, said: $err, the file holds $(wc -c <"$work/propia.txt") bytes"
done
"$program" -e "$work/propia.txt" -o "$work/propia.txt" && [[ $("$program" -d "$work/propia.txt") == $'Hola\r' ]] &&
  passed=$((passed + 1)) || fail "-o naming the input file itself is replaced once the input is read"

# A file with another name is rewritten where it stands, so that both names see the new text, as
# the window's saves do.
printf 'texto viejo' >"$work/enlazada.txt"
ln -f "$work/enlazada.txt" "$work/otro-nombre.txt"
"$program" -d "$work/nota.txt" -o "$work/enlazada.txt" &&
  cmp -s "$work/enlazada.txt" "$work/otro-nombre.txt" && [[ $(stat -c %h "$work/enlazada.txt") -eq 2 ]] &&
  passed=$((passed + 1)) || fail "a hard-linked output lost its other name"

# Many runs into one folder at once all succeed, and the user's files there, whatever their names,
# are never touched.
crowd=$work/muchas
mkdir "$crowd"
printf 'ajustes' >"$crowd/.velnora-config"
printf 'copia' >"$crowd/.velnora-abc123"
ln "$crowd/.velnora-abc123" "$crowd/.velnora-zzz999"
seq 1 400 | xargs -P 16 -I{} "$program" -e "$work/nota.txt" -o "$crowd/salida-{}.txt" 2>"$work/muchas.err"
status=$?
[[ $status -eq 0 && ! -s $work/muchas.err && $(ls "$crowd" | wc -l) -eq 400 ]] && passed=$((passed + 1)) ||
  fail "runs into one folder at once: status $status, $(wc -l <"$work/muchas.err") complaints: $(head -3 "$work/muchas.err")"
[[ $(cat "$crowd/.velnora-config") == ajustes && $(cat "$crowd/.velnora-zzz999") == copia &&
   $(cat "$crowd/.velnora-abc123") == copia ]] && passed=$((passed + 1)) ||
  fail "files named like temporaries were touched: $(ls -A "$crowd" | grep velnora-)"

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
