#!/usr/bin/env bash
# labwc (Debian 13: 0.8) with the ornament as a native layer surface, nested in Xvfb with its X11
# backend and driven with xdotool there.
DESKTOP=labwc
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wlroots.sh"
run_wlroots_matrix
