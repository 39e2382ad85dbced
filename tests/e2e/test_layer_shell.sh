#!/usr/bin/env bash
# The native ornament on wlroots compositors (sway, labwc): a layer surface that stands at its
# saved place, shows its tip beneath it, moves with a drag and saves where it shows, lets clicks
# through its transparent pixels, stands above windows while "Always On Top" is checked and
# below them when not, has the font dialog above it, shows on every workspace, opens its menu at
# the pointer, hands over to a second start, hides and shows from swaybar's tray, and comes back
# onto the output from a place beyond it. Skipped (77) on a build without LayerShellQt, or with
# neither compositor installed. GLIMMER_COMPOSITORS names the compositors (both by default).
: "${GLIMMER_PROGRAM:?GLIMMER_PROGRAM must name the built program}"
ldd "$GLIMMER_PROGRAM" | grep -q libLayerShellQtInterface || { echo "skip: built without LayerShellQt"; exit 77; }
COMPOSITORS=()
for c in ${GLIMMER_COMPOSITORS:-sway labwc}; do command -v "$c" >/dev/null && COMPOSITORS+=("$c"); done
[ ${#COMPOSITORS[@]} -gt 0 ] || { echo "skip: neither sway nor labwc is installed"; exit 77; }
for tool in grim swaybg foot setpriv unshare; do
  command -v "$tool" >/dev/null || { echo "skip: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/own_namespace.sh"
in_own_namespace 280 "$0" "$@"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wlroots.sh"

SAVED_X=200 SAVED_Y=120
for COMPOSITOR in "${COMPOSITORS[@]}"; do
  echo "== $COMPOSITOR"
  XVFB_SCREEN=1100x800 start_x
  start_wlroots "$COMPOSITOR"
  # No stars: the box of the ornament's pixels is then the tree's and the countdown's alone.
  mkdir -p "$(dirname "$(settings_file)")"
  printf '[MainForm]\nNormPos=%d,%d,%d,%d\nShowRandomStars1_Checked=False\n' \
    $SAVED_X $SAVED_Y $((SAVED_X + 396)) $((SAVED_Y + 353)) >"$(settings_file)"
  start_native_program
  wait_for 30 ornament_at $SAVED_X $SAVED_Y ||
    fail "$COMPOSITOR: the ornament does not show at its saved place $SAVED_X,$SAVED_Y (box at $BOX_X,$BOX_Y)"
  pass "$COMPOSITOR: shows at its saved place $SAVED_X,$SAVED_Y"

  # The tip: a popup of the ornament, centred beneath it.
  TX=$((SAVED_X + 35 + 131)) TY=$((SAVED_Y + 7 + 200))
  point "$TX" "$TY"
  wait_for 5 tip_beneath_ornament ||
    fail "$COMPOSITOR: no tip centred beneath the ornament's box ${BOX_W}x$BOX_H+$BOX_X+$BOX_Y (tip: ${TIP:-none})"
  pass "$COMPOSITOR: the tip shows centred beneath the ornament, at $TIP"

  # A drag from the middle of the tree moves it by as much, in several steps.
  xdotool mousedown 1 sleep 0.2 mousemove $((TX + 10)) $((TY + 10)) sleep 0.2 \
    mousemove $((TX + 80)) $((TY + 40)) sleep 0.2 mousemove $((TX + 150)) $((TY + 100)) sleep 0.3 mouseup 1
  MOVED_X=$((SAVED_X + 150)) MOVED_Y=$((SAVED_Y + 100))
  wait_for 10 ornament_at $MOVED_X $MOVED_Y ||
    fail "$COMPOSITOR: a drag by (150,100) from $SAVED_X,$SAVED_Y left it at $((BOX_X - 35)),$((BOX_Y - 7))"
  pass "$COMPOSITOR: a drag by (150,100) moves it to $MOVED_X,$MOVED_Y"

  # The menu opens at the pointer; Exit saves the place it shows.
  TX=$((MOVED_X + 35 + 131)) TY=$((MOVED_Y + 7 + 200))
  open_menu "$TX" "$TY"
  cp "$E2E_DIR/menu.png" "$E2E_DIR/$COMPOSITOR-menu.png"
  pass "$COMPOSITOR: the menu opens at the pointer, $TX,$TY"
  menu_key Up Return # Exit
  wait_for 10 program_exited || fail "$COMPOSITOR: Exit did not end the program"
  grep -q "^NormPos=$MOVED_X,$MOVED_Y," "$(settings_file)" ||
    fail "$COMPOSITOR: the save holds $(grep '^NormPos' "$(settings_file)"), not $MOVED_X,$MOVED_Y"
  start_native_program
  wait_for 30 ornament_at $MOVED_X $MOVED_Y ||
    fail "$COMPOSITOR: restarted at $((BOX_X - 35)),$((BOX_Y - 7)), not at $MOVED_X,$MOVED_Y"
  pass "$COMPOSITOR: the new place is saved and restored at the next start"

  # A window over the whole output that writes down the clicks it gets: its terminal reports
  # each press and release in six bytes.
  CLICKS=$E2E_DIR/clicks
  : >"$CLICKS"
  spawn foot -c /dev/null -o colors.background=0000ff --maximized sh -c \
    "stty raw -echo; printf '\033[?1000h'; exec cat >'$CLICKS'" 2>>"$E2E_DIR/foot.log"
  FOOT_PID=$LAST_PID
  wait_for 10 shows_at 900 700 "0 0 255" || fail "$COMPOSITOR: the window below does not show"
  shows_at "$TX" "$TY" "0 0 255" && fail "$COMPOSITOR: the window covers the ornament while Always On Top is checked"
  pass "$COMPOSITOR: Always On Top: above a window raised over it"
  # An opaque pixel takes the click; a transparent one, beside the star, lets it through.
  point "$TX" "$TY"
  xdotool click 1
  point $((MOVED_X + 45)) $((MOVED_Y + 17))
  xdotool click 1
  wait_for 5 test -s "$CLICKS" || fail "$COMPOSITOR: a click on a transparent pixel did not reach the window below"
  sleep 0.3
  [ "$(stat -c %s "$CLICKS")" = 12 ] ||
    fail "$COMPOSITOR: the window below got $(stat -c %s "$CLICKS") bytes of clicks, not the 12 of one click"
  pass "$COMPOSITOR: transparent pixels pass clicks to the window below, opaque ones do not"

  # The font dialog, a window of its own, stands above the ornament until it closes.
  open_menu "$TX" "$TY"
  menu_key $(down 8) Return # Font...
  TREE=$(rgb_at "$E2E_DIR/$COMPOSITOR-menu.png" $((TX - 3)) $((TY - 3)))  # beside the menu's corner
  wait_for 10 not_shows_at $((TX - 3)) $((TY - 3)) "$TREE" || fail "$COMPOSITOR: the ornament covers the font dialog"
  xdotool key Escape
  wait_for 10 shows_at $((TX - 3)) $((TY - 3)) "$TREE" ||
    fail "$COMPOSITOR: the ornament is not above the window again once the font dialog closed"
  pass "$COMPOSITOR: the font dialog opens above the ornament"

  open_menu "$TX" "$TY"
  menu_key $(down 9) Right Down Return # Settings > Always On Top
  wait_for 5 shows_at "$TX" "$TY" "0 0 255" ||
    fail "$COMPOSITOR: the ornament stays above the window with Always On Top unchecked"
  pass "$COMPOSITOR: below the window once Always On Top is unchecked"

  # The other workspace, where no window covers it: there too, and on top again from its menu.
  point 900 700
  xdotool key super+2
  wait_for 5 ornament_at $MOVED_X $MOVED_Y || fail "$COMPOSITOR: the ornament is not on the second workspace"
  open_menu "$TX" "$TY"
  menu_key $(down 9) Right Down Return # Settings > Always On Top
  point 900 700
  xdotool key super+1
  wait_for 5 shows_at 900 700 "0 0 255" || fail "$COMPOSITOR: the window is not back on the first workspace"
  not_shows_at "$TX" "$TY" "0 0 255" ||
    fail "$COMPOSITOR: back on the first workspace, the window covers the ornament again on top"
  pass "$COMPOSITOR: on every workspace; above the window again once Always On Top is checked"

  # A second start hands over: the hidden ornament shows again, and the second one ends.
  open_menu "$TX" "$TY"
  menu_key $(down 4) Return # Show/Hide
  wait_for 5 shows_at "$TX" "$TY" "0 0 255" || fail "$COMPOSITOR: Show/Hide did not hide the ornament"
  timeout 20 env -u QT_QPA_PLATFORM -u DISPLAY XDG_CURRENT_DESKTOP="$WL_DESKTOP" "$GLIMMER_PROGRAM" >>"$E2E_DIR/program.log" 2>&1 ||
    fail "$COMPOSITOR: the second start did not end well"
  wait_for 10 not_shows_at "$TX" "$TY" "0 0 255" || fail "$COMPOSITOR: the second start did not show the ornament"
  kill -0 "$PROGRAM_PID" || fail "$COMPOSITOR: the first ornament ended"
  pass "$COMPOSITOR: a second start hands over to the running ornament"

  # swaybar's tray calls Activate on a left click: it hides the ornament, and the next shows it.
  if [ "$COMPOSITOR" = sway ]; then
    wait_for 10 tray_icon_at || fail "sway: no tray icon in swaybar"
    point "$TRAY_X" "$TRAY_Y"
    xdotool click 1
    wait_for 5 shows_at "$TX" "$TY" "0 0 255" || fail "sway: a click on the tray icon did not hide the ornament"
    xdotool click 1
    wait_for 5 not_shows_at "$TX" "$TY" "0 0 255" || fail "sway: a second click on the tray icon did not show it"
    pass "sway: the tray icon in swaybar hides and shows it"
  fi
  # A place saved on an output that is gone: the ornament comes back wholly onto this one.
  kill "$PROGRAM_PID" "$FOOT_PID"
  wait_for 10 program_exited || fail "$COMPOSITOR: the ornament did not end at SIGTERM"
  sed -i 's/^NormPos\(([0-9x]*)\)\?=.*/NormPos\1=3000,2000,3396,2353/' "$(settings_file)"
  start_native_program
  on_output() {
    ornament_box && [ "$BOX_X" -ge 0 ] && [ "$BOX_Y" -ge "$BAR_H" ] &&
      [ $((BOX_X + BOX_W)) -le $OUTPUT_W ] && [ $((BOX_Y + BOX_H)) -le $OUTPUT_H ]
  }
  wait_for 30 on_output || fail "$COMPOSITOR: saved at 3000,2000, it shows at box ${BOX_W}x$BOX_H+$BOX_X+$BOX_Y"
  pass "$COMPOSITOR: saved beyond the output, it shows wholly on it (box at $BOX_X,$BOX_Y)"
  end_desktop
done
