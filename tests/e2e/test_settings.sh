#!/usr/bin/env bash
# Every choice survives a restart: position after a drag, occasion, skin, sound, chime
# frequency, switches and font; "Show Days Remaining" is on again after it. "Load at Startup"
# keeps the session's autostart entry in step.
source "$(dirname "$0")/lib.sh"

make_program_folder "$E2E_DIR/Glimmer pine"  # a blank in the path, quoted in the autostart entry
start_desktop
start_program
entry=$XDG_CONFIG_HOME/autostart/glimmerpine.desktop

wait_for 5 test -f "$entry" || fail "the first start wrote no autostart entry"
grep -qx "Exec=\"$GLIMMER_PROGRAM\"" "$entry" || fail "autostart Exec: $(grep Exec "$entry")"
grep -qx "TryExec=$GLIMMER_PROGRAM" "$entry" || fail "autostart TryExec: $(grep TryExec "$entry")"
desktop-file-validate "$entry" || fail "the autostart entry is not a valid desktop entry"
pass "the first start registers the program to start with the session"

down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
menu_on_ornament() {
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
}
# Colours in the strip beneath the skin where the countdown is written: 1 when it is empty.
text_strip_colours() {
  window_geometry "$WIN"
  screenshot "$E2E_DIR/strip.png"
  convert "$E2E_DIR/strip.png" -crop "${WIDTH}x20+$X+$((Y + HEIGHT - 22))" +repage -unique-colors -format %w info:
}
text_strip_empty() { [ "$(text_strip_colours)" -eq 1 ]; }
program_exited() { ! ps -o stat= -p "$PROGRAM_PID" | grep -qv Z; }

# Drag the ornament by (-200, -100).
opaque_point "$WIN"
xdotool mousemove "$PX" "$PY" sleep 0.1 mousedown 1 sleep 0.2 mousemove $((PX - 20)) $((PY - 10)) \
  sleep 0.2 mousemove $((PX - 200)) $((PY - 100)) sleep 0.3 mouseup 1
wait_for 5 bash -c "xdotool getwindowgeometry $WIN | grep -q 'Position: 1[0-9][0-9],1[0-9][0-9] '" ||
  fail "the drag left the ornament at $(xdotool getwindowgeometry "$WIN" | grep Position)"
window_geometry "$WIN"
dragged="$X,$Y"
# After the drag, a bare move over the ornament leaves it where it is.
xdotool mousemove $((PX - 190)) $((PY - 60)) sleep 0.3 mousemove $((PX - 150)) $((PY - 30)) sleep 0.5
window_geometry "$WIN"
[ "$X,$Y" = "$dragged" ] || fail "a bare move after the drag took the ornament from $dragged to $X,$Y"
pass "dragged to $dragged, and it stays there when the pointer moves on"

menu_on_ornament
menu_keys $(down 5) Right Return # Due Date > December 24
menu_on_ornament
menu_keys $(down 6) Right $(down 5) Return # Skins > wreath
menu_on_ornament
menu_keys $(down 7) Right Down Down Return # Sounds > Never
menu_on_ornament
menu_keys $(down 9) Right Down Return # Settings > Always On Top
menu_on_ornament
menu_keys $(down 9) Right Down Down Return # Settings > Display Shadow
menu_on_ornament
menu_keys $(down 9) Right $(down 4) Return # Settings > Show Stars
menu_on_ornament
menu_keys $(down 8) Return # Font...
wait_for 10 program_dialog Font || fail "the font dialog did not open"
xdotool windowactivate --sync "$(program_dialog Font)" 2>/dev/null || true
xdotool key Tab Tab ctrl+a 2 0
sleep 0.3
xdotool key Return
wait_for 5 no_program_dialog Font || fail "the font dialog stayed open"
[ "$(text_strip_colours)" -gt 1 ] || fail "no countdown beneath the skin"
menu_on_ornament
menu_keys $(down 9) Right Down Down Down Return # Settings > Show Days Remaining
wait_for 5 text_strip_empty || fail "the countdown still shows with Show Days Remaining off"
pass "choices made from the menu; the countdown hides with Show Days Remaining"

menu_on_ornament
menu_keys Up Return # Exit
wait_for 10 program_exited || fail "Exit did not end the program"
cp "$(settings_file)" "$E2E_DIR/at-exit.ini"
for pair in sSkinName=wreath sSoundName=JingleBells FontSize=20 ChristmasDecember2420071_Checked=True \
  Christmas1_Checked=False Never1_Checked=True EveryHour1_Checked=False OnTop1_Checked=False \
  DisplayShadow1_Checked=False ShowRandomStars1_Checked=False Visible=0 "NormPos=${dragged},"; do
  grep -q "^$pair" "$E2E_DIR/at-exit.ini" || fail "at exit the settings lack $pair: $(cat "$E2E_DIR/at-exit.ini")"
done
pass "Exit saves every choice"

start_program
window_geometry "$WIN"
[ "$X,$Y" = "$dragged" ] || fail "restarted at $X,$Y, not at $dragged where it was dragged"
! xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "restarted on top"
sleep 0.5
[ "$(text_strip_colours)" -gt 1 ] || fail "Show Days Remaining is not on again after a restart"
# Hiding writes what the restart restored: the same file as at exit.
menu_on_ornament
menu_keys $(down 4) Return # Show/Hide
wait_for 5 ornament_hidden || fail "Show/Hide did not hide the ornament"
diff "$E2E_DIR/at-exit.ini" "$(settings_file)" >&2 || fail "the restart did not restore every choice"
pass "a restart restores position, switches, skin, sound, font and occasion; days shown again"

# "Load at Startup" unchecked from the tray icon's menu while hidden: the entry goes at once and
# stays gone over the next show and hide.
wait_for 10 tray_icon || fail "no tray icon"
click_window "$(tray_icon)" 3
wait_for 5 popup_menus || fail "no menu on the tray icon"
sleep 0.2
menu_keys $(down 9) Right Return # Settings > Load at Startup
wait_for 5 bash -c "[ ! -e '$entry' ]" || fail "unchecking Load at Startup left the autostart entry"
click_window "$(tray_icon)" 1
wait_for 5 ornament_visible || fail "the tray icon did not show the ornament"
click_window "$(tray_icon)" 1
wait_for 5 ornament_hidden || fail "the tray icon did not hide the ornament"
[ ! -e "$entry" ] || fail "the autostart entry came back"
[ "$(ini_value chbStartup_Checked)" = False ] || fail "Load at Startup saved as $(ini_value chbStartup_Checked)"
pass "unchecking Load at Startup removes the autostart entry for good"
