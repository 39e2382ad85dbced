#!/usr/bin/env bash
# Lock Position and Size through the menu: a locked ornament stays put under a left drag while
# its menu still opens; at 200 % the window is twice the size, from the same top-left place, and
# shows the program's own frame at scale 2; at 100 % the frame at scale 1. Both survive a
# restart. "Open Skins Folder" makes the user's skins folder and hands it to the opener.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=1920x1200 start_x  # room for the ornament at twice its size
start_compositor
start_wm
install_recording_opener
export XDG_DATA_HOME=$E2E_DIR/data

# The countdown stands still so that its text keeps its pixels: the wall clock is frozen, the
# monotonic clock that drives the timers runs on. No stars.
MOMENT='2026-12-20 18:30:00'
mkdir -p "$(dirname "$(settings_file)")"
printf '[MainForm]\nShowRandomStars1_Checked=False\nchbStartup_Checked=False\n' >"$(settings_file)"

run_program() {
  spawn env LD_PRELOAD="$LIBFAKETIME" FAKETIME="$MOMENT" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  wait_for 30 program_window || fail "the ornament did not appear"
  WIN=$(program_window)
}
stop_program() {
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
}

# What it should show: the program's own frames at scales 1 and 2, over the wallpaper.
for scale in 1 2; do
  "$GLIMMER_PROGRAM" --render-frame "$E2E_DIR/frame$scale.png" --scale $scale --at "$MOMENT" \
    --no-stars || fail "--render-frame --scale $scale failed"
  convert "$E2E_DIR/frame$scale.png" -background "$WALLPAPER" -flatten "$E2E_DIR/expected$scale.png"
done
frame_size() { identify -format '%w %h' "$E2E_DIR/frame$1.png"; }

# shows_frame SCALE: the window has the frame's size and the screen shows the frame there.
shows_frame() {
  local fw fh X Y WIDTH HEIGHT SCREEN
  read -r fw fh <<<"$(frame_size "$1")"
  window_geometry "$WIN"
  [ "$WIDTH,$HEIGHT" = "$fw,$fh" ] || return 1
  screenshot "$E2E_DIR/screen.png"
  convert "$E2E_DIR/screen.png" -crop "${fw}x$fh+$X+$Y" +repage "$E2E_DIR/shown$1.png"
  [ "$(compare -fuzz 1% -metric AE "$E2E_DIR/expected$1.png" "$E2E_DIR/shown$1.png" null: 2>&1)" = 0 ]
}
differing() {
  compare -fuzz 1% -metric AE "$E2E_DIR/expected$1.png" "$E2E_DIR/shown$1.png" null: 2>&1 || true
}

# Keys from the top of the menu: 6 Down reach "Skins", 9 "Settings"; Right opens a submenu on
# its first item. Settings lists five switches, then "Lock Position" and "Size".
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
menu_on_ornament() {
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
}
# drag_by DX DY: a left drag from the tree's middle.
drag_by() {
  local X Y WIDTH HEIGHT SCREEN cx cy
  window_geometry "$WIN"
  cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 3))
  xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.2 mousemove $((cx + 20)) $((cy + 20)) sleep 0.2 \
    mousemove $((cx + $1)) $((cy + $2)) sleep 0.3 mouseup 1
}
at() { local X Y WIDTH HEIGHT SCREEN; window_geometry "$WIN"; [ "$X,$Y" = "$1" ]; }
place() { local X Y WIDTH HEIGHT SCREEN; window_geometry "$WIN"; echo "$X,$Y"; }

run_program
wait_for 10 shows_frame 1 || fail "at 100 % the screen differs from the frame in $(differing 1) pixels"
at 366,216 || fail "at 100 % the ornament stands at $(place), not at 366,216"
pass "at 100 % the window shows the frame at scale 1, pixel for pixel"

drag_by 200 160
moved() { local X Y WIDTH HEIGHT SCREEN; window_geometry "$WIN"; [ "$X" -gt 466 ] && [ "$Y" -gt 296 ]; }
wait_for 5 moved || fail "unlocked, a drag by 200,160 left it at $(place)"
PLACE=$(place)
pass "unlocked, a drag moves it (to $PLACE)"

menu_on_ornament
menu_keys $(down 9) Right $(down 6) Return # Settings > Lock Position
drag_by 200 160
sleep 1
at "$PLACE" || fail "locked, a drag moved it from $PLACE to $(place)"
menu_on_ornament
xdotool key Escape
wait_for 5 no_popup_menu || fail "the menu stayed open"
pass "locked, a drag leaves it where it is and its menu still opens"

menu_on_ornament
menu_keys $(down 9) Right $(down 7) Right Down Down Down Return # Settings > Size > 200 %
wait_for 10 shows_frame 2 || fail "at 200 % the screen differs from the frame in $(differing 2) pixels"
at "$PLACE" || fail "at 200 % it stands at $(place), not at $PLACE"
read -r w1 h1 <<<"$(frame_size 1)"
read -r w2 h2 <<<"$(frame_size 2)"
[ $((w2 - 2 * w1)) -ge -2 ] && [ $((w2 - 2 * w1)) -le 2 ] && [ $((h2 - 2 * h1)) -ge -2 ] &&
  [ $((h2 - 2 * h1)) -le 2 ] || fail "the frame at 200 % is ${w2}x$h2, at 100 % ${w1}x$h1"
pass "at 200 % the window is twice the size (${w2}x$h2) from the same place and shows the frame at scale 2"
convert "$E2E_DIR/frame2.png" -alpha extract -depth 8 "gray:$E2E_DIR/frame2.alpha"
convert "$E2E_DIR/shown2.png" -alpha off -transparent "$WALLPAPER" -alpha extract -depth 8 \
  "gray:$E2E_DIR/shown2.alpha"
python3 "$(dirname "$0")/input_shape.py" "$E2E_DIR/frame2.alpha" "$E2E_DIR/shown2.alpha" \
  "$w2" "$h2" "${PLACE%,*}" "${PLACE#*,}" 41 >"$E2E_DIR/shape.log" ||
  fail "at 200 % input does not follow the visible pixels: $(grep -v '^probe' "$E2E_DIR/shape.log" | head -5)"
pass "at 200 % exactly the visible pixels take pointer input"

stop_program
[ "$(ini_value SizePercent)" = 200 ] && [ "$(ini_value LockPosition1_Checked)" = True ] ||
  fail "saved SizePercent=$(ini_value SizePercent), LockPosition1_Checked=$(ini_value LockPosition1_Checked)"
run_program
wait_for 10 shows_frame 2 || fail "restarted at 200 %, the screen differs in $(differing 2) pixels"
at "$PLACE" || fail "restarted, it stands at $(place), not at $PLACE"
drag_by -200 -160
sleep 1
at "$PLACE" || fail "restarted locked, a drag moved it to $(place)"
pass "a restart keeps the size, the place and the lock"

# Skins lists the shipped skins, a separator, then "Open Skins Folder".
[ ! -e "$XDG_DATA_HOME/glimmerpine" ] || fail "the data folder was there before it was asked for"
skins=$(find "$(dirname "$GLIMMER_PROGRAM")/skins" -maxdepth 1 -name '*.png' ! -name '*@2x.png' | wc -l)
menu_on_ornament
menu_keys $(down 6) Right $(down "$skins") Return # Skins > Open Skins Folder
wait_for 5 grep -qx "$XDG_DATA_HOME/glimmerpine/skins" "$OPENED" ||
  fail "the opener was given: $(cat "$OPENED")"
[ -d "$XDG_DATA_HOME/glimmerpine/skins" ] || fail "no skins folder was made"
pass "Open Skins Folder makes the user's skins folder and opens it"
stop_program
