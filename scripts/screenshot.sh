#!/usr/bin/env bash
# Takes the README's screenshot: the ornament on a winter-night wallpaper, under a
# headless desktop with a compositing manager. Usage: screenshot.sh PROGRAM OUT.png
set -euo pipefail
export GLIMMER_PROGRAM=$1
out=$2
source "$(dirname "$0")/../tests/e2e/lib.sh"
start_x
hsetroot -add '#0b1633' -add '#2c4a7a' -gradient 0 >/dev/null 2>&1
start_compositor; start_wm
FAKETIME_AT=${FAKETIME_AT:-2026-12-15 20:34:56} start_program
xdotool mousemove 1 1
sleep 2
window_geometry "$WIN"
screenshot "$E2E_DIR/full.png"
convert "$E2E_DIR/full.png" -crop "$((WIDTH + 120))x$((HEIGHT + 80))+$((X - 60))+$((Y - 40))" +repage "$out"
