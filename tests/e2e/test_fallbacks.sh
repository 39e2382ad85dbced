#!/usr/bin/env bash
# What the ornament does when parts of its world are missing: no compositing manager,
# no star sprite, no default skin.
source "$(dirname "$0")/lib.sh"

BUILT=$(dirname "$GLIMMER_PROGRAM")
make_program_folder "$E2E_DIR/program"
make_test_skin "$E2E_DIR/program/skins/nice4.png"

# Without a compositor, transparent pixels would show black: the window is shaped instead, and
# paints itself over the wallpaper.
start_x; start_wm
start_program
window_geometry "$WIN"
eventually_shows $((X + WIDTH / 2 - 50)) $((Y + 150)) "255 0 0" ||
  fail "the skin does not show without a compositor"
screen_shows $((X + WIDTH / 2 + 50)) $((Y + 150)) "0 255 0" ||
  fail "a transparent pixel is not the wallpaper without a compositor"
eventually_shows $((X + WIDTH / 2 + 50)) $((Y + 50)) "32 159 96" ||
  fail "without a compositor the half-transparent quarter is not blended over the wallpaper"
pass "without a compositor the ornament is shaped by its alpha and blended over the wallpaper, no black box"

# A compositor started later takes over: the half-transparent quarter blends again.
start_compositor
eventually_shows $((X + WIDTH / 2 + 50)) $((Y + 50)) "32 159 96" ||
  fail "no blending after a compositor started"
pass "a compositor that starts later gets the per-pixel alpha"
kill "$PROGRAM_PID"; wait "$PROGRAM_PID" 2>/dev/null || true

# No star sprite: one error box naming it while the ornament is made, then it runs on.
rm "$E2E_DIR/program/star.png"
spawn "$CLOCKED" "$GLIMMER_PROGRAM"
PROGRAM_PID=$LAST_PID
wait_for 15 error_box || fail "no error box for a missing star sprite"
xdotool windowactivate --sync "$(error_box)" key Return
wait_for 10 program_window || fail "the ornament did not appear after the error"
sleep 1
! error_box || fail "a second error box opened"
pass "a missing star sprite gives one error box and the ornament runs without stars"
kill "$PROGRAM_PID"; wait "$PROGRAM_PID" 2>/dev/null || true

# No default skin: "white" stands in, and is what the settings keep.
cp "$E2E_DIR/program/skins/nice4.png" "$E2E_DIR/program/skins/white.png"
rm "$E2E_DIR/program/skins/nice4.png"
cp "$BUILT/star.png" "$E2E_DIR/program/star.png"
rm -rf "$XDG_CONFIG_HOME/Verholt"
start_program
window_geometry "$WIN"
eventually_shows $((X + WIDTH / 2 - 50)) $((Y + 50)) "255 0 0" ||
  fail "the white skin is not shown in place of a missing default"
pass "a missing default skin falls back to white"
