#!/usr/bin/env bash
# Never lost: a resolution change while the ornament runs, and one made before a restart, leave
# it wholly on the screen; one that is still visible stays where it is, and the place it was
# moved to is what the next save stores.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=2560x1440 XVFB_OPTIONS="+extension RANDR" start_x
start_compositor
start_wm  # no tray host: the screenshots then show the ornament alone on the wallpaper

# The box around everything on the screen that is not wallpaper: BOX_X BOX_Y BOX_W BOX_H.
shown_box() {
  screenshot "$E2E_DIR/box.png"
  read -r BOX_W BOX_H BOX_X BOX_Y < <(convert "$E2E_DIR/box.png" -fuzz 1% -format '%@' info: | tr 'x+' '  ')
  [ -n "$BOX_H" ] && [ "$BOX_W" -gt 0 ]
}
screen_size() { xdpyinfo | awk '/dimensions:/ {print $2}'; }
# resize WxH: RandR's new screen size (xrandr reports an error for Xvfb's single mode, yet
# the size changes).
resize() {
  xrandr --fb "$1" >/dev/null 2>&1 || true
  wait_for 10 bash -c "xdpyinfo | grep -q 'dimensions: *$1 '" || fail "the screen did not become $1"
}
# The ornament's visible pixels lie wholly on a W x H screen, as the window manager and a
# screenshot both show: the screenshot's box has the ornament's full size and, placed by the
# window's position, lies inside the screen. A twinkling star's sprite (21 px) may reach up to
# 10 px past the tree, so two boxes of the same ornament may stand that far apart.
wholly_on() {
  local w=$1 h=$2
  window_geometry "$WIN"
  [ $((X + DX)) -ge 0 ] && [ $((Y + DY)) -ge 0 ] && [ $((X + DX + OW)) -le "$w" ] && [ $((Y + DY + OH)) -le "$h" ] &&
    shown_box && [ $((BOX_W - OW)) -ge -10 ] && [ $((BOX_H - OH)) -ge -10 ] &&
    [ $((BOX_X - X - DX)) -le 10 ] && [ $((BOX_X - X - DX)) -ge -10 ] &&
    [ $((BOX_Y - Y - DY)) -le 10 ] && [ $((BOX_Y - Y - DY)) -ge -10 ]
}
# Moved the shortest way: its pixels end at the right and bottom edges of the 1280x800 screen
# (give or take the few pixels by which the countdown's width changes with its digits).
near_bottom_right() { [ $((X + DX + OW)) -ge 1272 ] && [ $((Y + DY + OH)) -ge 792 ]; }
program_exited() { ! ps -o stat= -p "$PROGRAM_PID" | grep -qv Z; }
exit_program() {
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
  menu_keys Up Return # Exit
  wait_for 10 program_exited || fail "Exit did not end the program"
}

# A place near the right edge of the large screen, as a drag there saved it.
mkdir -p "$(dirname "$(settings_file)")"
printf '[MainForm]\nNormPos=2106,941,2502,1294\n' >"$(settings_file)"
start_program
at() { window_geometry "$WIN"; [ "$X,$Y" = "$1" ]; }  # polled: the window manager catches up
wait_for 10 at 2106,941 || fail "restored at $X,$Y, not at 2106,941"
# Where its visible pixels lie within the window, and their size.
wait_for 10 shown_box || fail "nothing shows on the screen"
DX=$((BOX_X - X)) DY=$((BOX_Y - Y)) OW=$BOX_W OH=$BOX_H
pass "restored at 2106,941 on 2560x1440; its pixels: ${OW}x$OH at +$DX+$DY in the window"

resize 1280x800
wait_for 10 wholly_on 1280 800 || fail "after the change to 1280x800 the ornament is at $X,$Y, shown ${BOX_W}x$BOX_H+$BOX_X+$BOX_Y"
near_bottom_right || fail "moved further than needed, to $X,$Y"
moved="$X,$Y"
pass "the resolution shrunk while it runs: moved to $moved, wholly on the screen"

resize 2560x1440
resize 1280x800
wait_for 10 wholly_on 1280 800 || fail "the ornament left the screen: $X,$Y"
[ "$X,$Y" = "$moved" ] || fail "an ornament that stayed visible moved from $moved to $X,$Y"
pass "still visible after further changes: stays at $moved"

exit_program
grep -q "^NormPos=$moved," "$(settings_file)" || fail "the save holds $(grep '^NormPos=' "$(settings_file)"), not $moved"
pass "the moved place is what the next save stores"

# The same place stored on the large screen, the next session on a smaller one (a new X server:
# one whose size `xrandr --fb` shrank tells programs started later of a screen of 0x0). The
# check uses the real frame, so the countdown beneath the tree does not hang below the screen.
sed -i 's/^NormPos\(([0-9x]*)\)\?=.*/NormPos\1=2106,941,2502,1294/' "$(settings_file)"
XVFB_SCREEN=1280x800 XVFB_OPTIONS="+extension RANDR" start_x
start_compositor
start_wm
start_program
wait_for 10 wholly_on 1280 800 || fail "after a restart the ornament is at $X,$Y, shown ${BOX_W}x$BOX_H+$BOX_X+$BOX_Y"
near_bottom_right || fail "restarted at $X,$Y, further than needed"
pass "restarted on a smaller screen: at $X,$Y, wholly on the screen"
