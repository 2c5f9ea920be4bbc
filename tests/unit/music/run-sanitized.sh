#!/usr/bin/env bash
# Builds and runs the music tests under the sanitizers, each in a build directory of its own:
#   thread   the tune and player tests (the player's own thread) under ThreadSanitizer, in build-tsan/
#   address  all music tests under AddressSanitizer + UndefinedBehaviorSanitizer, in build-asan/
# Usage (from anywhere):  tests/unit/music/run-sanitized.sh [thread] [address]   (default: both)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
here="$root/tests/unit/music"

configure() {  # build directory, extra cmake arguments...
  local dir=$1; shift
  [[ -f "$dir/build.ninja" ]] || cmake -S "$root" -B "$dir" -G Ninja -DVELNORA_BENCHMARKS=OFF "$@" >/dev/null
}

run_thread() {
  local dir="$root/build-tsan"
  configure "$dir" -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
  cmake --build "$dir" --target unit_music_tests
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$dir/tests/unit/unit_music_tests" \
    --gtest_filter='TuneFile.*:TuneLooping.*:TunePlayerTest.*'
}

run_address() {
  local dir="$root/build-asan"
  configure "$dir" -DVELNORA_SANITIZE=ON
  cmake --build "$dir" --target unit_music_tests
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  "$dir/tests/unit/unit_music_tests"
}

sanitizers=("$@")
[[ $# -gt 0 ]] || sanitizers=(thread address)
for s in "${sanitizers[@]}"; do "run_$s"; done
