# weston with XWayland for the Wayland end-to-end tests, and what they look at: weston's own
# screenshots, and the box of the ornament's pixels in them. Source after lib.sh.

# start_weston BACKEND: weston on its own socket with the wallpaper colour as its background and
# no animations; DISPLAY then names its XWayland.
start_weston() {
  cat >"$E2E_DIR/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff00ff00
panel-position=none
startup-animation=none
animation=none
INI
  export WAYLAND_DISPLAY=glimmer-wayland
  spawn weston --backend="$1" --use-pixman --width=1280 --height=800 --xwayland --debug \
    --socket="$WAYLAND_DISPLAY" --config="$E2E_DIR/weston.ini" --log="$E2E_DIR/weston.log"
  wait_for 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$E2E_DIR/weston.log")"
  wait_for 20 xwayland_display || fail "weston started no XWayland: $(cat "$E2E_DIR/weston.log")"
  DISPLAY=$(xwayland_display)
  export DISPLAY
}
xwayland_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_DIR/weston.log"; }

# A screenshot of weston's output, to $1.
wayland_shot() {
  rm -f "$E2E_DIR"/wayland-screenshot*.png
  (cd "$E2E_DIR" && timeout 10 weston-screenshooter) || return 1
  mv "$E2E_DIR"/wayland-screenshot*.png "$1"
}
# The box around the ornament's coloured pixels (those with red or blue; the wallpaper and
# weston's drop shadow have neither): BOX_X BOX_Y BOX_W BOX_H.
ornament_box() {
  wayland_shot "$E2E_DIR/wl.png" || return 1
  read -r BOX_W BOX_H BOX_X BOX_Y < <(convert "$E2E_DIR/wl.png" -crop 1240x760+0+0 +repage \
    -channel RB -separate +channel -evaluate-sequence Max -threshold 8% -format '%@' info: | tr 'x+' '  ')
  # The default skin's tree with the countdown beneath it: about 262 x 388.
  [ "${BOX_W:-0}" -ge 250 ] && [ "${BOX_H:-0}" -ge 370 ]
}
alive() { kill -0 "$PROGRAM_PID" 2>/dev/null && program_window >/dev/null; }

# Starts the program and checks that weston shows it, with the wallpaper through its transparent
# parts; BOX_X BOX_Y BOX_W BOX_H are then the box of its coloured pixels.
expect_ornament_in_weston() {
  start_program
  wait_for 30 ornament_box || fail "the ornament does not show in weston's screenshot (box ${BOX_W}x${BOX_H})"
  window_geometry "$WIN"
  cp "$E2E_DIR/wl.png" "$E2E_DIR/appears.png"
  pass "appears: X11 places it at $X,$Y (asked: 366,216), weston shows it at $((BOX_X - 35)),$((BOX_Y - 7))"
  # Beside the star, inside the window, the frame is fully transparent.
  local beside
  beside=$(rgb_at "$E2E_DIR/appears.png" $((BOX_X + 10)) $((BOX_Y + 10)))
  near "$beside" "0 255 0" || fail "a transparent pixel shows $beside, not the wallpaper"
  pass "transparent pixels show the wallpaper"
}
