#!/usr/bin/env bash
# Builds Glimmerpine and puts the ornament on your desktop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" build
bash "$root/scripts/build.sh" -DGLIMMER_TESTS=OFF
echo "Starting the ornament: right-click it for the menu."
exec "${BUILD_DIR:-$root/build}/glimmerpine/glimmerpine"
