#!/usr/bin/env bash
# Without a compositor the ornament looks as it does with one: its frame blended over the
# wallpaper (a light one, where black blocks would show most), the soft text shadow included,
# also after the wallpaper changes, after a move across a wallpaper that is not one colour, and
# over the root's colour where no picture is set.
WALLPAPER='#f0f0f0'
source "$(dirname "$0")/lib.sh"

start_x
start_wm
source "$(dirname "$0")/still_pictures.sh"
start_still_program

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
