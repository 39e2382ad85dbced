#!/usr/bin/env bash
# HiDPI: on a 2560x1600 screen at scale 2 (all screens, or this screen) and at 1.5 the ornament
# shows its frame at device resolution, pixel for pixel, takes pointer input on exactly its
# visible pixels, drags from the tree and opens its menu there.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=2560x1600 start_x
start_compositor
start_wm

# The countdown stands still so that its text keeps its pixels while the pointer probes them:
# the wall clock is frozen, the monotonic clock that drives the timers runs on. No stars.
MOMENT='2026-12-20 18:30:00'
mkdir -p "$(dirname "$(settings_file)")"

run_at_scale() {  # run_at_scale VARIABLE=VALUE RATIO
  local setting=$1 ratio=$2 shots=$E2E_DIR/$1
  mkdir -p "$shots"
  printf '[MainForm]\nShowRandomStars1_Checked=False\nchbStartup_Checked=False\n' >"$(settings_file)"
  spawn env "$setting" LD_PRELOAD="$LIBFAKETIME" FAKETIME="$MOMENT" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  wait_for 30 program_window || fail "$setting: the ornament did not appear"
  WIN=$(program_window)

  # What it should show: the program's own frame at this ratio, over the wallpaper.
  "$GLIMMER_PROGRAM" --render-frame "$shots/frame.png" --scale "$ratio" --at "$MOMENT" --no-stars ||
    fail "$setting: --render-frame failed"
  local fw fh
  read -r fw fh <<<"$(identify -format '%w %h' "$shots/frame.png")"
  local X Y WIDTH HEIGHT SCREEN
  window_geometry "$WIN"
  local lx=$(awk -v r="$ratio" 'BEGIN { printf "%d", 366 * r + 0.5 }')
  local ly=$(awk -v r="$ratio" 'BEGIN { printf "%d", 216 * r + 0.5 }')
  [ "$X,$Y" = "$lx,$ly" ] || fail "$setting: at $X,$Y, expected $lx,$ly (366,216 logical)"
  # The window is the frame's size, rounded up to whole logical pixels.
  [ "$WIDTH" -ge "$fw" ] && [ "$WIDTH" -lt $((fw + 2)) ] && [ "$HEIGHT" -ge "$fh" ] &&
    [ "$HEIGHT" -lt $((fh + 2)) ] || fail "$setting: window ${WIDTH}x$HEIGHT for a ${fw}x$fh frame"
  pass "$setting: at the logical position, the frame's size in device pixels"

  # The skin pixel for pixel. The text's glyphs are hinted a little differently on the offscreen
  # platform, so it is checked for crisp edges below instead.
  local skin_h
  skin_h=$(awk -v r="$ratio" -v h="$(identify -format %h "$(dirname "$GLIMMER_PROGRAM")/skins/nice4.png")" \
    'BEGIN { printf "%d", h * r + 0.5 }')
  convert -size "${fw}x$fh" "xc:$WALLPAPER" "$shots/frame.png" -composite \
    -crop "${fw}x$skin_h+0+0" +repage "$shots/expected.png"
  shows_frame() {
    screenshot "$shots/screen.png"
    convert "$shots/screen.png" -crop "${fw}x$fh+$X+$Y" +repage "$shots/shown.png"
    convert "$shots/shown.png" -crop "${fw}x$skin_h+0+0" +repage "$shots/shown-skin.png"
    local differ
    differ=$(compare -fuzz 2% -metric AE "$shots/expected.png" "$shots/shown-skin.png" null: 2>&1) || true
    [ "$differ" = 0 ]
  }
  wait_for 10 shows_frame || fail "$setting: the skin on screen differs from the frame in $(compare \
    -fuzz 2% -metric AE "$shots/expected.png" "$shots/shown-skin.png" null: 2>&1) pixels"
  pass "$setting: the screen shows the skin pixel for pixel at device resolution"

  # Crisp text: in a doubled picture every edge lies between the two columns of different pairs,
  # so no edge starts at an odd column. The text strip lies under the skin.
  local strip
  strip=$(convert "$shots/shown.png" -crop "${fw}x$((fh - skin_h))+0+$skin_h" +repage \
    -colorspace gray -depth 8 txt:- | awk -F'[,: ]+' 'NR > 1 {
      v = $0; sub(/.*gray\(/, "", v); sub(/\).*/, "", v); v += 0
      if ($1 > 0 && prev[$2] != v) { edges++; if ($1 % 2) odd++ } prev[$2] = v }
      END { printf "%d %d", edges, odd }')
  read -r edges odd <<<"$strip"
  [ "$edges" -gt 100 ] && [ $((odd * 4)) -gt "$edges" ] ||
    fail "$setting: text edges $edges, of which at odd columns $odd: pixels doubled"
  pass "$setting: text edges at device resolution ($odd of $edges at odd columns)"

  convert "$shots/frame.png" -alpha extract -depth 8 "gray:$shots/frame.alpha"
  convert "$shots/shown.png" -alpha off -transparent "$WALLPAPER" -alpha extract -depth 8 \
    "gray:$shots/shown.alpha"
  python3 "$(dirname "$0")/input_shape.py" "$shots/frame.alpha" "$shots/shown.alpha" \
    "$fw" "$fh" "$X" "$Y" 23 ||
    fail "$setting: input does not follow the visible pixels"
  pass "$setting: exactly the visible pixels take pointer input"

  # The menu opens on the tree and a drag from the middle of the tree moves the ornament.
  local cx=$((X + fw / 2)) cy=$((Y + fh / 3))
  open_menu_at "$cx" "$cy"
  xdotool key Escape
  wait_for 5 no_popup_menu || fail "$setting: the menu stayed open"
  pass "$setting: right-click on the tree opens the menu"
  xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.2 mousemove $((cx + 20)) $((cy + 20)) sleep 0.2 \
    mousemove $((cx + 200)) $((cy + 160)) sleep 0.3 mouseup 1
  moved() { window_geometry "$WIN"; [ "$X" -gt $((lx + 100)) ] && [ "$Y" -gt $((ly + 80)) ]; }
  wait_for 5 moved || fail "$setting: a drag by 200,160 from the tree left it at $X,$Y"
  pass "$setting: a drag from the tree moves it"

  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  rm -f "$(settings_file)"
}

run_at_scale QT_SCALE_FACTOR=2 2
run_at_scale QT_SCREEN_SCALE_FACTORS=2 2
run_at_scale QT_SCALE_FACTOR=1.5 1.5
