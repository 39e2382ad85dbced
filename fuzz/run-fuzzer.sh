#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz and runs each in one process (one core) for the given number of seconds
# (default 60): the PNG reader (png) and the settings file's reader and writer (ini).
#   fuzz/run-fuzzer.sh [seconds] [png|ini] [extra libFuzzer options...]
# Without a target both run, one after the other. Each corpus grows in build-fuzz/TARGET-corpus,
# seeded from tests/fixtures/TARGET; crashes land in build-fuzz/TARGET-crashes.
set -euo pipefail
seconds=${1:-60}
shift || true
targets=(png ini)
if [ "${1:-}" = png ] || [ "${1:-}" = ini ]; then
  targets=("$1")
  shift
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLIMMER_FUZZ_BUILD:-$root/build-fuzz}

bash "$root/scripts/install-deps.sh" build fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLIMMER_FUZZ=ON -DGLIMMER_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzzer}" -j2

for target in "${targets[@]}"; do
  corpus=$build/$target-corpus
  crashes=$build/$target-crashes
  mkdir -p "$corpus" "$crashes"
  find "$root/tests/fixtures/$target" -name "*.$target" -exec cp -n {} "$corpus/" \;
  options=(-max_total_time="$seconds" -rss_limit_mb=2048 -artifact_prefix="$crashes/"
    -print_final_stats=1)
  case $target in
    png) options+=(-max_len=65536) ;;
    ini) options+=(-max_len=4096 -dict="$root/fuzz/ini.dict") ;;
  esac
  (cd "$crashes" && timeout --kill-after=10 $((seconds + 120)) \
    "$build/fuzz/${target}_fuzzer" "$corpus" "${options[@]}" "$@")
done
