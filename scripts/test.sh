#!/usr/bin/env bash
# Builds Glimmerpine with its tests and runs them all: unit tests on Qt's
# offscreen platform, end-to-end tests on headless desktops they start
# themselves (Xvfb, xcompmgr, openbox, trayer, PulseAudio with a null sink).
# SANITIZE=1 builds into build-sanitize/ with AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build test package
if [ "${SANITIZE:-0}" = 1 ]; then
  export BUILD_DIR=${BUILD_DIR:-$root/build-sanitize}
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=print_stacktrace=1
  export LSAN_OPTIONS=suppressions=$root/tests/support/lsan.supp
  bash "$root/scripts/build.sh" -DGLIMMER_TESTS=ON -DGLIMMER_SANITIZE=ON
else
  export BUILD_DIR=${BUILD_DIR:-$root/build}
  bash "$root/scripts/build.sh" -DGLIMMER_TESTS=ON -DGLIMMER_SANITIZE=OFF
fi
ctest --test-dir "$BUILD_DIR" --output-on-failure -j2 "$@"
