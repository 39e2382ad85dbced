# The native ornament on a wlroots compositor for the desktop matrix: the end-to-end test of the
# layer surface (tests/e2e/test_layer_shell.sh) run for this one compositor, each of its checks
# a result of the line. Source after lib.sh with DESKTOP set to sway or labwc.

# The checks, each the name of its result and the start of the test's line that passes it.
WLROOTS_CHECKS=(
  "start|shows at its saved place"
  "tip|the tip shows centred beneath the ornament"
  "drag|a drag by"
  "menu|the menu opens at the pointer"
  "saved-place|the new place is saved and restored"
  "above-raised|Always On Top: above a window raised over it"
  "clicks|transparent pixels pass clicks"
  "dialog-above|the font dialog opens above the ornament"
  "below-unchecked|below the window once Always On Top is unchecked"
  "workspaces|on every workspace"
  "second-start|a second start hands over"
  "keep-visible|saved beyond the output, it shows wholly on it"
)
# swaybar hosts the tray; labwc has no panel of its own.
[ "$DESKTOP" = sway ] && WLROOTS_CHECKS+=("tray-click|the tray icon in swaybar hides and shows it")

# No session manager starts it: "up" is the whole run's time, and there is no second login.
run_wlroots_matrix() {
  local check status=0 started
  started=$(now_ms)
  note "check the layer surface"
  GLIMMER_COMPOSITORS=$DESKTOP timeout 280 bash "$DESKTOPS_DIR/../e2e/test_layer_shell.sh" >>"$LOG" 2>&1 ||
    status=$?
  if [ "$status" = 77 ]; then
    RESULTS+=("native FAIL")
    FAILED=1
    note "the end-to-end test was skipped: $(grep '^skip' "$LOG" | tail -1)"
  fi
  for check in "${WLROOTS_CHECKS[@]}"; do
    if grep -q "^ok: $DESKTOP: ${check#*|}" "$LOG"; then
      RESULTS+=("${check%%|*} ok")
    else
      RESULTS+=("${check%%|*} FAIL")
      FAILED=1
    fi
  done
  grep "^FAIL: " "$LOG" | sed "s/^FAIL: $DESKTOP: //" | while read -r line; do note "$line"; done
  UP_TIME=$(since "$started") SHOWN_TIME=-
  finish
}
