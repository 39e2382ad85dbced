#!/usr/bin/env bash
# Without a compositor the ornament looks as it does with one: its frame blended over the
# wallpaper (a light one, where black blocks would show most), the soft text shadow included,
# also after the wallpaper changes, after a move across a wallpaper that is not one colour, and
# over the root's colour where no picture is set.
WALLPAPER='#f0f0f0'
source "$(dirname "$0")/lib.sh"

start_x
start_wm
# The countdown stands still so that every picture shows the same text; no stars.
MOMENT='2026-12-20 18:30:00'
LIBFAKETIME=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1)
mkdir -p "$(dirname "$(settings_file)")"
printf '[MainForm]\nShowRandomStars1_Checked=False\nchbStartup_Checked=False\n' >"$(settings_file)"
spawn env LD_PRELOAD="$LIBFAKETIME" FAKETIME="$MOMENT" FAKETIME_DONT_FAKE_MONOTONIC=1 \
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$GLIMMER_PROGRAM"
PROGRAM_PID=$LAST_PID
wait_for 30 program_window || fail "the ornament did not appear"
WIN=$(program_window)
window_geometry "$WIN"

# shot NAME: the ornament's box on screen, once two pictures in a row agree.
shot() {
  local previous=$E2E_DIR/$1.previous.png
  screenshot "$E2E_DIR/screen.png"
  convert "$E2E_DIR/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$previous"
  settled() {
    screenshot "$E2E_DIR/screen.png"
    convert "$E2E_DIR/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$E2E_DIR/$1.png"
    local differ
    differ=$(compare -metric AE "$previous" "$E2E_DIR/$1.png" null: 2>&1) || true
    cp "$E2E_DIR/$1.png" "$previous"
    [ "$differ" = 0 ]
  }
  sleep 0.3
  wait_for 10 settled "$1" || fail "the picture of $1 did not settle"
}
# differing A B: how many pixels differ by more than 2 of 255 in a channel.
differing() { compare -fuzz 1% -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 || true; }
# blackened PLAIN REFERENCE: pixels pure black in PLAIN where REFERENCE is not.
blackened() {
  convert \( "$E2E_DIR/$1.png" -fill white +opaque black -negate \) \
    \( "$E2E_DIR/$2.png" -fill white +opaque black \) -compose multiply -composite \
    -format '%[fx:int(w*h*mean+.5)]' info:
}

shot plain-light
hsetroot -solid '#205090' >/dev/null 2>&1
shot plain-dark
start_compositor
shot composited-dark
hsetroot -solid "$WALLPAPER" >/dev/null 2>&1
shot composited-light
# A wallpaper that darkens from top to bottom, and the ornament moved up it.
hsetroot -add '#f0f0f0' -add '#101010' -gradient 0 >/dev/null 2>&1
kill "$COMPOSITOR_PID"
wait "$COMPOSITOR_PID" 2>/dev/null || true
xdotool windowmove "$WIN" "$X" $((Y - 150))
wait_for 5 bash -c "xdotool getwindowgeometry '$WIN' | grep -q 'Position: $X,$((Y - 150)) '" ||
  fail "the ornament did not move"
window_geometry "$WIN"
shot plain-moved
start_compositor
shot composited-moved
# No picture at all, only the root's colour (xsetroot -solid), over which the frame looks as over
# the light picture before.
kill "$COMPOSITOR_PID"
wait "$COMPOSITOR_PID" 2>/dev/null || true
xsetroot -solid "$WALLPAPER"
xprop -root -remove ESETROOT_PMAP_ID
xprop -root -remove _XROOTPMAP_ID
shot plain-colour

for light in light dark moved; do
  n=$(differing "plain-$light" "composited-$light")
  [ "$n" = 0 ] || fail "$light wallpaper: $n pixels differ from the frame blended over it"
  n=$(blackened "plain-$light" "composited-$light")
  [ "$n" = 0 ] || fail "$light wallpaper: $n pixels pure black where the frame is not"
done
n=$(differing plain-colour composited-light)
[ "$n" = 0 ] || fail "root colour: $n pixels differ from the frame blended over it"
pass "no compositor: the frame is blended over the wallpaper, text shadow and all, as a compositor shows it"
pass "a new wallpaper, a new place on it and a plain root colour are blended in without a restart"
