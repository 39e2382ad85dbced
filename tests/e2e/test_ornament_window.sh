#!/usr/bin/env bash
# The ornament on a real desktop: position, per-pixel transparency, input shape,
# dragging, staying on top, no task-bar entry.
source "$(dirname "$0")/lib.sh"

make_program_folder "$E2E_DIR/program"
make_test_skin "$E2E_DIR/program/skins/nice4.png"
start_desktop
start_program

window_geometry "$WIN"
[ "$X,$Y" = "366,216" ] || fail "first start at $X,$Y, expected 366,216"
pass "first start at 366,216"

eventually_shows $((366 + WIDTH / 2 - 60)) $((216 + 50)) "255 0 0" || fail "the opaque skin does not show"
screenshot "$E2E_DIR/shot.png"
wall=$(rgb_at "$E2E_DIR/shot.png" $((366 + WIDTH / 2 + 60)) $((216 + 150)))
near "$wall" "0 255 0" || fail "transparent pixel shows $wall, not the wallpaper"
half=$(rgb_at "$E2E_DIR/shot.png" $((366 + WIDTH / 2 + 50)) $((216 + 50)))
# Blue at alpha 128 is first blended over the grey fill (64,64,192), then premultiplied
# (32,32,96), then laid over the green wallpaper.
near "$half" "32 159 96" 3 || fail "half-transparent blue over green shows $half"
pass "wallpaper through transparent pixels, blend through half-transparent ones"

xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "window has a task-bar entry"
xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "window is not above others"
pass "no task-bar entry, above others"

# A window opened later, beneath the ornament, gets clicks on transparent pixels only.
xev -geometry 500x400+300+150 -event button > "$E2E_DIR/xev.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 10 bash -c "xdotool search --onlyvisible --name '^Event Tester$' | grep -q ." || fail "xev did not open"
sleep 0.5
eventually_shows $((366 + WIDTH / 2 - 60)) $((216 + 50)) "255 0 0" ||
  fail "a window opened later covers the ornament"
pass "stays on top of a window opened later"
xdotool mousemove $((366 + WIDTH / 2 + 50)) $((216 + 150)) click 1
wait_for 3 grep -q ButtonPress "$E2E_DIR/xev.log" || fail "click on a transparent pixel did not reach the window beneath"
: > "$E2E_DIR/xev.log"
xdotool mousemove $((366 + WIDTH / 2 - 50)) $((216 + 150)) click 1
sleep 0.3
! grep -q ButtonPress "$E2E_DIR/xev.log" || fail "click on an opaque pixel went through"
pass "transparent pixels let clicks through, opaque ones take them"

# Moving over it without a button does not move it; a left-drag does.
xdotool mousemove $((366 + WIDTH / 2 - 50)) $((216 + 60)) sleep 0.2 mousemove $((366 + WIDTH / 2 + 10)) $((216 + 120)) sleep 0.5
window_geometry "$WIN"
[ "$X,$Y" = "366,216" ] || fail "moving without a button moved the ornament to $X,$Y"
xdotool mousemove $((366 + WIDTH / 2 - 50)) $((216 + 60)) mousedown 1 sleep 0.2 \
  mousemove $((366 + WIDTH / 2 - 30)) $((216 + 80)) sleep 0.2 \
  mousemove $((366 + WIDTH / 2 + 50)) $((216 + 140)) sleep 0.3 mouseup 1
dragged() { window_geometry "$WIN"; [ "$X,$Y" != "366,216" ]; }
wait_for 3 dragged || true
window_geometry "$WIN"
# The drag starts at the first motion with the button held, so it follows the pointer from there.
[ "$X" -ge 446 ] && [ "$X" -le 466 ] && [ "$Y" -ge 276 ] && [ "$Y" -le 296 ] ||
  fail "left-drag by (100,80) left the ornament at $X,$Y"
pass "left-drag moves the ornament, a bare move does not"

# A window manager may leave Qt with a wrong idea of where the window is: told 0,0 by a
# ConfigureNotify that came while its frame was still at the screen's corner, as KWin does on
# XWayland. A drag still follows the pointer, from its first motion or the next.
window_geometry "$WIN"
x0=$X y0=$Y
/usr/bin/python3 - "$WIN" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
g = w.get_geometry()
w.send_event(protocol.event.ConfigureNotify(window=w, event=w, x=0, y=0, width=g.width,
             height=g.height, border_width=0, above_sibling=X.NONE, override=False),
             event_mask=X.StructureNotifyMask)
d.sync()
PY
sleep 0.3
xdotool mousemove $((x0 + WIDTH / 2 - 50)) $((y0 + 60)) mousedown 1 sleep 0.2 \
  mousemove $((x0 + WIDTH / 2 - 49)) $((y0 + 61)) sleep 0.2 \
  mousemove $((x0 + WIDTH / 2 - 30)) $((y0 + 80)) sleep 0.2 \
  mousemove $((x0 + WIDTH / 2 + 50)) $((y0 + 140)) sleep 0.3 mouseup 1
sleep 0.5
window_geometry "$WIN"
[ $((X - x0)) -ge 80 ] && [ $((X - x0)) -le 100 ] && [ $((Y - y0)) -ge 60 ] && [ $((Y - y0)) -le 80 ] ||
  fail "told 0,0, a left-drag by (100,80) moved the ornament from $x0,$y0 to $X,$Y"
pass "a drag follows the pointer even where Qt was told a wrong place"
