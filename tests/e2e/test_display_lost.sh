#!/usr/bin/env bash
# When the display goes away under the running ornament (a killed X server, a crashed XWayland,
# a compositor that ends), Qt ends the program at once: what changed since the last save is
# saved first, as Exit saves. Only the program and its display are in play: no session manager,
# no signal.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"

ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
mkdir -p "$XDG_CONFIG_HOME/Verholt"

# The X server killed after a drag and a skin chosen from the menu.
start_x; XVFB_PID=$LAST_PID
start_compositor; start_wm
printf '[MainForm]\nFontSize=21\nNormPos=300,200,696,553\n' > "$(settings_file)"
spawn "$CLOCKED" "$GLIMMER_PROGRAM" 2>"$E2E_DIR/x-stderr"
PROGRAM_PID=$LAST_PID
wait_for 30 program_window || fail "the ornament window did not appear"
WIN=$(program_window)
window_geometry "$WIN"
want_x=$((X - 180)) want_y=$((Y + 90))
opaque_point "$WIN"
xdotool mousemove "$PX" "$PY" sleep 0.1 mousedown 1 sleep 0.2 mousemove $((PX - 18)) $((PY + 9)) \
  sleep 0.2 mousemove $((PX - 180)) $((PY + 90)) sleep 0.3 mouseup 1
near_target() { window_geometry "$WIN"; near "$X $Y 0" "$want_x $want_y 0" 40; }
wait_for 5 near_target || fail "the drag left the ornament at $(xdotool getwindowgeometry "$WIN" | grep Position)"
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys $(down 6) Right $(down 5) Return
skin_size() { window_geometry "$WIN"; [ "$WIDTH" != "$1" ] || [ "$HEIGHT" != "$2" ]; }
wait_for 5 skin_size "$WIDTH" "$HEIGHT" || fail "choosing a skin did not change the ornament"
window_geometry "$WIN"
dragged="$X,$Y,$((X + WIDTH)),$((Y + HEIGHT))"
[ "$(ini_value NormPos)" = 300,200,696,553 ] || fail "saved before the display went: $(ini_value NormPos)"

kill -KILL "$XVFB_PID"
wait_for 10 ended "$PROGRAM_PID" || fail "the program lives on without its X server"
wait "$PROGRAM_PID" || true
grep -q "The X11 connection broke" "$E2E_DIR/x-stderr" ||
  fail "the program did not end on the broken connection: $(cat "$E2E_DIR/x-stderr")"
[ "$(ini_value NormPos)" = "$dragged" ] || fail "the X server went: NormPos '$(ini_value NormPos)', the ornament stood at $dragged"
[ "$(ini_value sSkinName)" = wreath ] || fail "the X server went: the skin saved is '$(ini_value sSkinName)'"
[ "$(ini_value FontSize)" = 21 ] || fail "the X server went: FontSize saved as '$(ini_value FontSize)'"
pass "the X server killed after a drag and a skin: both saved ($dragged, wreath)"

# XWayland crashing under the ornament. weston shows a new X window either where it asked to be
# or with its frame at the screen's corner, the window 32 pixels in (the frame's shadow).
start_weston headless-backend.so; WESTON_PID=$LAST_PID
printf '[MainForm]\nFontSize=22\nNormPos=300,200,696,553\n' > "$(settings_file)"
spawn "$CLOCKED" "$GLIMMER_PROGRAM" 2>"$E2E_DIR/xwayland-stderr"
PROGRAM_PID=$LAST_PID
wait_for 30 program_window || fail "the ornament window did not appear in XWayland"
wait_for 30 ornament_box || fail "the ornament does not show in weston (box ${BOX_W}x${BOX_H})"
xwayland_pid=$(pgrep -P "$WESTON_PID" -x Xwayland) || fail "no XWayland under weston"
kill -KILL "$xwayland_pid"
wait_for 10 ended "$PROGRAM_PID" || fail "the program lives on without XWayland"
wait "$PROGRAM_PID" || true
grep -q "The X11 connection broke" "$E2E_DIR/xwayland-stderr" ||
  fail "the program did not end on the broken connection: $(cat "$E2E_DIR/xwayland-stderr")"
[ "$(ini_names | wc -l)" = 34 ] && [ "$(ini_value FontSize)" = 22 ] ||
  fail "XWayland went: $(ini_names | wc -l) values saved, FontSize '$(ini_value FontSize)'"
case $(ini_value NormPos) in 300,200,* | 32,32,*) ;; *) fail "XWayland went: NormPos '$(ini_value NormPos)'" ;; esac
pass "XWayland killed: the settings saved, with the place weston showed it at ($(ini_value NormPos))"

# The Wayland compositor killed under the ornament that Qt's Wayland platform shows. A client
# there cannot move itself and learns no place, so the place saved is the one restored; that a
# save happened shows in the values the file lacked before.
printf '[MainForm]\nFontSize=23\nNormPos=300,200,696,553\n' > "$(settings_file)"
QT_QPA_PLATFORM=wayland spawn env -u DISPLAY "$CLOCKED" "$GLIMMER_PROGRAM" 2>"$E2E_DIR/wayland-stderr"
PROGRAM_PID=$LAST_PID
wait_for 30 ornament_box || fail "the ornament does not show in weston (box ${BOX_W}x${BOX_H})"
kill -KILL "$WESTON_PID"
wait_for 10 ended "$PROGRAM_PID" || fail "the program lives on without its compositor"
wait "$PROGRAM_PID" || true
grep -q "The Wayland connection broke" "$E2E_DIR/wayland-stderr" ||
  fail "the program did not end on the broken connection: $(cat "$E2E_DIR/wayland-stderr")"
[ "$(ini_names | wc -l)" = 34 ] || fail "the compositor went: the file holds $(ini_names | wc -l) values, not 34"
[ "$(ini_value FontSize)" = 23 ] && [ "$(ini_value sSkinName)" = nice4 ] ||
  fail "the compositor went: FontSize '$(ini_value FontSize)', skin '$(ini_value sSkinName)'"
[[ $(ini_value NormPos) == 300,200,* ]] || fail "the compositor went: NormPos '$(ini_value NormPos)'"
pass "the Wayland compositor killed: the settings saved, the place kept (300,200)"
