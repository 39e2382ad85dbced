#!/usr/bin/env bash
# sway (Debian 13: 1.10) with the ornament as a native layer surface, nested in Xvfb with its X11
# backend and driven with xdotool there (headless, sway's seat has no pointer).
DESKTOP=sway
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wlroots.sh"
run_wlroots_matrix
