#!/usr/bin/env bash
# The countdown tip over the real ornament, and the count towards the checked occasion. The tip
# never lingers: the menu, a hide and a drag each take it away (the box: test_modal_loops.sh).
source "$(dirname "$0")/lib.sh"

start_x; start_compositor; start_wm
# A tray on the session bus, so the ornament can be hidden while the pointer stays on it.
start_session_bus
items=$E2E_DIR/items
spawn /usr/bin/python3 "$(dirname "$0")/status_notifier_watcher.py" "$items"
wait_for 10 test -f "$items.ready" || fail "the stand-in watcher did not take its name"

FAKETIME_AT='2026-12-22 21:00:00' start_program
window_geometry "$WIN"

# The tip's window, while it shows (xdotool matches the name without regard to case).
tip_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Countdown$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = Countdown ] && { echo "$id"; return 0; }
  done
  return 1
}
tip_shown() { tip_window >/dev/null; }
tip_gone() { ! tip_shown; }

# The count: to 25 December by default, from a clock set to 22 December 21:00.
xdotool mousemove 10 10
sleep 1
screenshot "$E2E_DIR/count.png"

xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3))
wait_for 5 tip_shown || fail "no tip while the pointer rests on the ornament"
TIP=$(tip_window)
eval "$(xdotool getwindowgeometry --shell "$TIP" | sed 's/^/TIP_/')"
[ "$TIP_Y" -ge $((Y + HEIGHT - 2)) ] || fail "tip at y=$TIP_Y, not below the ornament (bottom $((Y + HEIGHT)))"
centre=$((TIP_X + TIP_WIDTH / 2 - X - WIDTH / 2))
[ "${centre#-}" -le 2 ] || fail "tip not centred below the ornament (off by $centre)"
screenshot "$E2E_DIR/tip.png"
near "$(rgb_at "$E2E_DIR/tip.png" $((TIP_X + 2)) $((TIP_Y + TIP_HEIGHT - 3)))" "0 0 255" 0 ||
  fail "tip background is not blue"
convert "$E2E_DIR/tip.png" -crop "${TIP_WIDTH}x${TIP_HEIGHT}+${TIP_X}+${TIP_Y}" +repage \
  -fuzz 12% -fill black +opaque '#000080' -fill white -opaque '#000080' -format '%[fx:maxima]' info: |
  grep -qv '^0$' || fail "tip text is not navy on blue"
pass "the tip shows centred below the ornament, navy on blue"

xdotool mousemove 5 5
wait_for 5 tip_gone || fail "the tip stays after the pointer left"
pass "the tip goes when the pointer leaves"

# rest_on X Y: the pointer comes from outside and rests there; the tip shows below the ornament.
# Sets TIP_X, TIP_Y, TIP_WIDTH, TIP_HEIGHT and TIP_PX, a point of its blue background.
rest_on() {
  xdotool mousemove 5 5 sleep 0.2 mousemove "$1" "$2"
  wait_for 5 tip_shown || fail "no tip while the pointer rests at $1,$2"
  eval "$(xdotool getwindowgeometry --shell "$(tip_window)" | sed 's/^/TIP_/')"
  TIP_PX="$((TIP_X + 2)) $((TIP_Y + TIP_HEIGHT - 3))"
  # shellcheck disable=SC2086
  eventually_shows $TIP_PX "0 0 255" 0 || fail "the tip is not on the screen"
}
# gone_from_screen WHAT: the tip's window is unmapped and its place no longer blue.
gone_from_screen() {
  wait_for 5 tip_gone || fail "the tip stayed after $1"
  sleep 0.3
  screenshot "$E2E_DIR/after.png"
  # shellcheck disable=SC2086
  near "$(rgb_at "$E2E_DIR/after.png" $TIP_PX)" "0 0 255" 40 && fail "the tip is still seen after $1"
  return 0
}

opaque_point "$WIN"
rest_on "$PX" "$PY"
xdotool click 3
wait_for 5 popup_menus || fail "no menu on the ornament"
gone_from_screen "the menu opened"
xdotool key Escape
wait_for 5 no_popup_menu || fail "Escape did not close the menu"
pass "the menu takes the tip away"

# A drag: the tip goes, and after a rest shows below the ornament's new place.
rest_on "$PX" "$PY"
window_geometry "$WIN"
OX=$X OY=$Y
xdotool mousedown 1 sleep 0.2 mousemove $((PX + 20)) $((PY + 10)) sleep 0.2 \
  mousemove $((PX + 120)) $((PY + 60)) sleep 0.3 mouseup 1
moved() { window_geometry "$WIN"; [ "$X,$Y" != "$OX,$OY" ]; }
wait_for 5 moved || fail "the drag did not move the ornament"
gone_from_screen "the drag"
window_geometry "$WIN"
opaque_point "$WIN"
rest_on "$PX" "$PY"
[ "$TIP_Y" -ge $((Y + HEIGHT - 2)) ] && [ "$TIP_Y" -le $((Y + HEIGHT + 2)) ] ||
  fail "after the drag the tip is at y=$TIP_Y, not below the ornament (bottom $((Y + HEIGHT)))"
centre=$((TIP_X + TIP_WIDTH / 2 - X - WIDTH / 2))
[ "${centre#-}" -le 2 ] || fail "after the drag the tip is not centred below the ornament (off by $centre)"
pass "a drag takes the tip away; it shows again below the ornament's new place"

# Hidden from the tray while the pointer stays where the ornament was.
wait_for 10 grep -q . "$items" || fail "the program registered no StatusNotifierItem"
read -r service path <"$items"
dbus-send --session --type=method_call --dest="$service" "$path" \
  org.kde.StatusNotifierItem.Activate int32:0 int32:0
wait_for 10 ornament_hidden || fail "Activate did not hide the ornament"
gone_from_screen "the ornament was hidden"
sleep 1
tip_gone || fail "the tip came back over the hidden ornament"
pass "hiding the ornament takes the tip away"

# Ended here, so that it has saved before the test's folder goes.
kill "$PROGRAM_PID"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
