#!/usr/bin/env bash
# Installs what the benchmarks need, builds them in Release in build-bench and runs every one.
# Arguments are passed to each benchmark executable (e.g. --benchmark_filter=Blur).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"

bash "$root/scripts/install-deps.sh" build bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGLIMMER_BENCHMARKS=ON -DGLIMMER_TESTS=OFF
cmake --build "$build" --target benchmarks -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
for bench in "$build"/bench/*_bench; do
  echo "== $(basename "$bench")"
  "$bench" "$@"
done
