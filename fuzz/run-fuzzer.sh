#!/usr/bin/env bash
# Builds the PNG fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz and runs it in one process (one core) for the given number of seconds (default 60).
#   fuzz/run-fuzzer.sh [seconds] [extra libFuzzer options...]
# The corpus grows in build-fuzz/png-corpus, seeded from tests/fixtures/png; crashes land in
# build-fuzz/png-crashes.
set -euo pipefail
seconds=${1:-60}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build=${GLIMMER_FUZZ_BUILD:-$root/build-fuzz}

bash "$root/scripts/install-deps.sh" build fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGLIMMER_FUZZ=ON -DGLIMMER_TESTS=OFF >/dev/null
cmake --build "$build" --target png_fuzzer -j2

corpus=$build/png-corpus
crashes=$build/png-crashes
mkdir -p "$corpus" "$crashes"
find "$root/tests/fixtures/png" -name '*.png' -exec cp -n {} "$corpus/" \;
cd "$crashes"
exec "$build/fuzz/png_fuzzer" "$corpus" -max_total_time="$seconds" \
  -max_len=65536 -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 "$@"
