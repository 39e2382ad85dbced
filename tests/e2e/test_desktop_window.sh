#!/usr/bin/env bash
# Without a compositor, where a desktop window draws the wallpaper and the root has no picture
# (LXQt's pcmanfm-qt, MATE's caja, Cinnamon's nemo), the ornament is blended over that window's
# picture as a compositor shows it, also after the picture changes.
source "$(dirname "$0")/lib.sh"

start_x
# The root as such a desktop leaves it: black, no picture.
xprop -root -remove _XROOTPMAP_ID
xprop -root -remove ESETROOT_PMAP_ID
xsetroot -solid black
# Shown before the window manager starts, which takes it in with the windows it finds: mapped
# just after openbox's start, it was once left unshown (1 run in about 150).
spawn /usr/bin/python3 "$(dirname "$0")/desktop_window.py" "$E2E_DIR/desktop"
DESKTOP_PID=$LAST_PID
wait_for 20 grep -qx 'drawn 1' "$E2E_DIR/desktop" || fail "the desktop window did not draw"
wait_for 10 xdotool search --onlyvisible --name '^glimmer-desktop$' || fail "the desktop window is not shown"
start_wm
source "$(dirname "$0")/still_pictures.sh"
start_still_program
# next_picture N: the desktop window draws its other picture, the Nth drawing.
next_picture() {
  kill -USR1 "$DESKTOP_PID"
  wait_for 10 grep -qx "drawn $1" "$E2E_DIR/desktop" || fail "the desktop window did not draw anew"
}

shot plain-1
next_picture 2
shot plain-2
start_compositor
shot composited-2
next_picture 1
shot composited-1

for n in 1 2; do
  count=$(differing "plain-$n" "composited-$n")
  [ "$count" = 0 ] || fail "picture $n: $count pixels differ from the frame blended over it"
  count=$(blackened "plain-$n" "composited-$n")
  [ "$count" = 0 ] || fail "picture $n: $count pixels pure black where the frame is not"
done
# The two pictures differ under the ornament, so the second one was really followed.
[ "$(differing plain-1 plain-2)" != 0 ] || fail "the two pictures look the same under the ornament"
pass "no compositor: the frame is blended over the desktop window's picture, as a compositor shows it"
pass "a new picture of the desktop window is blended in without a restart"
