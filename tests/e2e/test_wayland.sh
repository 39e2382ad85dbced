#!/usr/bin/env bash
# The ornament on a Wayland desktop, through XWayland, in weston: it appears, its transparent
# parts show the wallpaper, a drag moves it, and its menu opens where it was asked for.
# weston runs nested in Xvfb, so that input reaches its seat through its X11 window and weston
# handles it as it would a mouse (its headless backend has no seat, and XWayland 22 ends on the
# first XTEST pointer event without one; test_wayland_headless covers what needs no input).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"

# The X server is a little larger than weston's window, so that the pointer can leave it.
XVFB_SCREEN=1300x820 start_x
HOST_DISPLAY=$DISPLAY
start_weston x11-backend.so
host() { DISPLAY=$HOST_DISPLAY xdotool "$@"; }  # the pointer of weston's seat

# weston's x11 backend moves its pointer by the difference between two host motions, and takes
# an absolute position only when the host pointer enters its window. A position clamped while
# weston starts (now and then at 0,0) would otherwise shift every later click, so the pointer
# leaves and enters once, and the screenshot must show it in the corner, out of the boxes' way.
screen_is_wallpaper() {
  wayland_shot "$E2E_DIR/empty.png" &&
    [ "$(convert "$E2E_DIR/empty.png" -crop 1240x760+0+0 +repage -channel RB -separate +channel \
      -evaluate-sequence Max -threshold 8% -format '%[fx:maxima]' info:)" = 0 ]
}
weston_window_shows() { DISPLAY=$HOST_DISPLAY xwininfo -name "Weston Compositor - screen0" | grep -q IsViewable; }
wait_for 10 weston_window_shows || fail "weston shows no window on the X server"
host mousemove 1290 810 sleep 0.1 mousemove 1279 799
wait_for 10 screen_is_wallpaper || fail "weston's pointer is not in the corner where the host pointer entered"

expect_ornament_in_weston

# point_at X Y: weston's pointer, and XWayland's with it, at X,Y. Under weston 14 a press that
# follows the pointer's first motion onto an X window takes XWayland's pointer to 0,0 (a plain
# xev window shows it too); after a second motion within the window the press lands.
point_at() {
  host mousemove $(($1 - 1)) "$2" sleep 0.1 mousemove "$1" "$2"
  wait_for 5 bash -c '[ "$(xdotool getmouselocation --shell | head -2 | tr "\n" " ")" = "X=$1 Y=$2 " ]' \
    _ "$1" "$2" || fail "XWayland's pointer is not at $1,$2: $(xdotool getmouselocation)"
}

# A drag from the middle of the tree moves it by as much.
TX=$((BOX_X + 131)) TY=$((BOX_Y + 200))
point_at "$TX" "$TY"
host mousedown 1 sleep 0.2 mousemove $((TX + 10)) $((TY + 10)) sleep 0.2 \
  mousemove $((TX + 150)) $((TY + 100)) sleep 0.3 mouseup 1
before_x=$BOX_X before_y=$BOX_Y
host mousemove 1279 799
# The box takes in the tip while it shows below the ornament; it goes once the pointer leaves.
# A twinkling star's sprite (21 px) may reach up to 10 px past the tree, so two boxes of the
# same ornament may stand that far apart.
moved() {
  ornament_box && [ $((BOX_X - before_x - 150)) -ge -10 ] && [ $((BOX_X - before_x - 150)) -le 10 ] &&
    [ $((BOX_Y - before_y - 100)) -ge -10 ] && [ $((BOX_Y - before_y - 100)) -le 10 ]
}
wait_for 10 moved || fail "a drag by (150,100) from $before_x,$before_y left it at $BOX_X,$BOX_Y"
alive || fail "the program ended after the drag"
pass "a drag by (150,100) moves it from $before_x,$before_y to $BOX_X,$BOX_Y"

# The middle of the tree takes a right-click: the menu opens and shows.
TX=$((BOX_X + 131)) TY=$((BOX_Y + 200))
point_at "$TX" "$TY"
host click 3
wait_for 10 popup_menus || fail "no menu opened; XWayland pointer: $(xdotool getmouselocation)"
read -r MENU MX MY MW MH < <(popup_menus | head -1)
menu_shows() {
  wayland_shot "$E2E_DIR/menu.png" && ! near "$(rgb_at "$E2E_DIR/menu.png" $((MX + MW / 2)) $((MY + MH / 2)))" "0 255 0"
}
wait_for 10 menu_shows || fail "the menu does not show where X11 put it, at $MX,$MY"
pass "the menu opens: X11 puts it at $MX,$MY, ${MW}x$MH, and weston shows it there"
# Escape closes it: weston gives the ornament the keyboard.
host key Escape
wait_for 10 no_popup_menu || fail "Escape did not close the menu"
