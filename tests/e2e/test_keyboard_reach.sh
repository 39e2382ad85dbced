#!/usr/bin/env bash
# How a keyboard user reaches the ornament on openbox: starting the program again gives it the
# keyboard, shown or hidden, even while another window has it; so does closing the font dialog
# or a box; and the menu key then opens the menu.
source "$(dirname "$0")/lib.sh"

make_program_folder "$E2E_DIR/program"
echo "not a picture" > "$E2E_DIR/program/skins/broken.png"  # the first skin: its item gives a box
GLIMMER_PROGRAM=$E2E_DIR/program/glimmerpine
start_x; start_compositor; start_wm
start_program
# Another window, which takes the keyboard whenever it is clicked. It notes the time of the
# user's last press in _NET_WM_USER_TIME, as toolkits do, so that openbox's focus stealing
# prevention weighs a request for the keyboard against that press. It comes after the ornament:
# openbox, still starting, may drop a window's map request (see MapAgainIfDropped).
XEV_LOG=$E2E_DIR/xev.log
spawn xev -geometry 300x200+900+550 -event button > "$XEV_LOG" 2>&1
other() { xdotool search --onlyvisible --name '^Event Tester$'; }
wait_for 10 other || fail "xev did not open"
OTHER=$(other)

not_ornament_active() { ! ornament_active; }
presses() { grep -c '^ButtonPress' "$XEV_LOG" || true; }
# focus_elsewhere: the user clicks the other window, which then has the keyboard.
focus_elsewhere() {
  local before
  before=$(presses)
  xdotool mousemove 1050 650 sleep 0.1 click 1
  wait_for 5 eval '[ "$(presses)" -gt "$before" ]' || fail "xev saw no press"
  xprop -id "$OTHER" -f _NET_WM_USER_TIME 32c -set _NET_WM_USER_TIME \
    "$(grep -o 'time [0-9]*' "$XEV_LOG" | tail -1 | cut -d' ' -f2)"
  wait_for 5 not_ornament_active || fail "the click on the other window left the ornament active"
}
second_start() {
  timeout 20 "$GLIMMER_PROGRAM" || fail "the second start ended with $?"
}

focus_elsewhere
second_start
wait_for 5 ornament_active || fail "after a second start the active window is $(active_window), not the ornament $WIN"
xdotool key Menu
wait_for 5 popup_menus || fail "the menu key opened no menu after a second start"
menu_keys Escape
pass "a second start gives the ornament the keyboard, and the menu key opens the menu"

# Hidden, it shows and takes the keyboard once the window manager has taken it in.
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys Down Down Down Down Return  # Show/Hide
wait_for 5 ornament_hidden || fail "Show/Hide did not hide the ornament"
focus_elsewhere
second_start
wait_for 10 ornament_visible || fail "a second start did not show the hidden ornament"
WIN=$(program_window)
wait_for 5 ornament_active || fail "shown by a second start, the ornament is not the active window ($(active_window))"
pass "a second start shows the hidden ornament with the keyboard"

focus_elsewhere
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys $(for i in 1 2 3 4 5 6 7 8; do printf 'Down '; done) Return  # Font...
wait_for 10 program_dialog Font || fail "no font dialog"
xdotool windowactivate --sync "$(program_dialog Font)" 2>/dev/null || true
xdotool key Escape
wait_for 5 no_program_dialog Font || fail "Escape did not close the font dialog"
wait_for 5 ornament_active || fail "after the font dialog the active window is $(active_window), not the ornament"

focus_elsewhere
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys Down Down Down Down Down Down Right Return  # Skins > broken
wait_for 10 error_box || fail "no box for the broken skin"
dismiss_box "$(error_box)"
wait_for 5 ornament_active || fail "after the box the active window is $(active_window), not the ornament"
pass "closing the font dialog or a box gives the ornament the keyboard"
