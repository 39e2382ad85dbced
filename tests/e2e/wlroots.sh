# A wlroots compositor (sway or labwc) for the end-to-end tests of the native ornament: nested in
# Xvfb with its X11 backend, so that xdotool on the Xvfb moves the seat's pointer (headless, the
# seat has no pointer), run as an unprivileged user, since neither runs as root. Source after
# lib.sh; call start_x first. Output coordinates are the Xvfb's: the compositor's window stands
# at its corner.

# Neither compositor runs as root; their runtime folder belongs to the user they run as.
WL_UID=65534
WL_DIR=$E2E_DIR/wl
# The output: wlroots' X11 backend opens a window of this size.
OUTPUT_W=1024 OUTPUT_H=768

# start_wlroots sway|labwc: WAYLAND_DISPLAY then names its socket (a path). A session bus that
# the compositor's user and the program share carries the tray (swaybar hosts it).
start_wlroots() {
  chmod 755 "$E2E_DIR"
  mkdir -p -m 0700 "$WL_DIR/run" && mkdir -p "$WL_DIR/home/.config/labwc"
  chown -R "$WL_UID:$WL_UID" "$WL_DIR"
  cat >"$WL_DIR/bus.conf" <<CONF
<busconfig><type>session</type><listen>unix:path=$WL_DIR/bus</listen>
<policy context="default"><allow user="*"/><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
CONF
  spawn dbus-daemon --config-file="$WL_DIR/bus.conf" --nofork --nopidfile 2>>"$E2E_DIR/bus.log"
  wait_for 10 test -S "$WL_DIR/bus" || fail "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$WL_DIR/bus
  cat >"$WL_DIR/sway.conf" <<'CONF'
default_border none
focus_follows_mouse no
workspace 1
bindsym Mod4+1 workspace 1
bindsym Mod4+2 workspace 2
bar {
  position top
  tray_output *
}
CONF
  cat >"$WL_DIR/home/.config/labwc/rc.xml" <<'CONF'
<?xml version="1.0"?>
<labwc_config>
  <desktops number="2"/>
  <keyboard>
    <keybind key="W-1"><action name="GoToDesktop" to="1"/></keybind>
    <keybind key="W-2"><action name="GoToDesktop" to="2"/></keybind>
  </keyboard>
</labwc_config>
CONF
  printf '\n' >"$WL_DIR/home/.config/labwc/autostart"
  local -a run=(sway -c "$WL_DIR/sway.conf")
  WL_DESKTOP=sway BAR_H=30  # swaybar's height, and a little more
  [ "$1" = labwc ] && run=(labwc -C "$WL_DIR/home/.config/labwc") WL_DESKTOP=labwc:wlroots BAR_H=0
  spawn setpriv --reuid=$WL_UID --regid=$WL_UID --clear-groups env -i PATH="$PATH" HOME="$WL_DIR/home" \
    XDG_RUNTIME_DIR="$WL_DIR/run" DISPLAY="$DISPLAY" ${DBUS_SESSION_BUS_ADDRESS:+DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"} WLR_BACKENDS=x11 WLR_RENDERER=pixman \
    WLR_X11_OUTPUTS=1 XCURSOR_SIZE=24 "${run[@]}" >"$E2E_DIR/$1.log" 2>&1
  WL_PID=$LAST_PID
  wait_for 20 wl_socket || fail "$1 did not start: $(tail -5 "$E2E_DIR/$1.log")"
  export WAYLAND_DISPLAY=$(wl_socket)
  # The wallpaper: a layer surface of the background layer.
  spawn swaybg -c "$WALLPAPER" -m solid_color 2>>"$E2E_DIR/swaybg.log"
  wait_for 10 screen_is_wallpaper || fail "$1 shows no wallpaper"
}
wl_socket() { compgen -G "$WL_DIR/run/wayland-[0-9]" | head -1 | grep .; }

wl_shot() { timeout 10 grim "$1"; }
# Green alone beneath the bar, of any shade (labwc darkens the corners of its output).
screen_is_wallpaper() {
  wl_shot "$E2E_DIR/empty.png" && [ "$(convert "$E2E_DIR/empty.png" -crop "${OUTPUT_W}x$((OUTPUT_H - BAR_H))+0+$BAR_H" +repage -channel RB -separate +channel \
    -evaluate-sequence Max -threshold 8% -format '%[fx:maxima]' info:)" = 0 ]
}

# The nested pointer now and then drops a jump to a new place; one more pixel brings it there.
point() { xdotool mousemove $(($1 - 1)) "$2" sleep 0.05 mousemove "$1" "$2" sleep 0.1; }

# The box around the ornament's coloured pixels beneath the bar (those with red or blue, which
# the wallpaper lacks): BOX_X BOX_Y BOX_W BOX_H, from the screenshot $1 (a fresh one without).
ornament_box() {
  local shot=${1:-$E2E_DIR/wl.png}
  [ -n "${1:-}" ] || wl_shot "$shot" || return 1
  read -r BOX_W BOX_H BOX_X BOX_Y < <(convert "$shot" -crop "${OUTPUT_W}x$((OUTPUT_H - BAR_H))+0+$BAR_H" +repage \
    -channel RB -separate +channel -evaluate-sequence Max -threshold 8% -format '%@' info: | tr 'x+' '  ')
  BOX_Y=$((${BOX_Y:-0} + BAR_H))
  [ "${BOX_W:-0}" -ge 250 ] && [ "${BOX_H:-0}" -ge 300 ]
}
# ornament_at X Y: the ornament's window stands at X,Y (its tree 35,7 from its corner).
ornament_at() { ornament_box && [ "$((BOX_X - 35)),$((BOX_Y - 7))" = "$1,$2" ]; }

# The tray icon in swaybar's right end (the bar is black): TRAY_X TRAY_Y, its middle.
tray_icon_at() {
  wl_shot "$E2E_DIR/bar.png" || return 1
  local w h x y
  read -r w h x y < <(convert "$E2E_DIR/bar.png" -crop "60x20+$((OUTPUT_W - 60))+0" +repage \
    -fuzz 10% -fill black -opaque black -bordercolor black -border 1 -trim -format '%w %h %X %Y' info: | tr '+' ' ')
  [ "${w:-0}" -ge 8 ] && [ "${w:-0}" -le 40 ] || return 1
  TRAY_X=$((OUTPUT_W - 60 + x - 1 + w / 2)) TRAY_Y=$((y - 1 + h / 2))
}

# The tip's box (TIP: WxH+X+Y, from its blue), beneath the ornament's box (BOX_*, found before
# the tip showed) and centred on it.
tip_beneath_ornament() {
  wl_shot "$E2E_DIR/tip.png" || return 1
  local below=$((BOX_Y + BOX_H)) w h x y
  TIP=$(convert "$E2E_DIR/tip.png" -crop "${OUTPUT_W}x$((OUTPUT_H - below))+0+$below" +repage \
    -fill black -fuzz 8% +opaque '#0000ff' -format '%@' info:)
  read -r w h x y < <(echo "$TIP" | tr 'x+' '  ')
  y=$((y + below))
  TIP=${w}x$h+$x+$y
  [ "$w" -ge 100 ] && [ "$h" -ge 20 ] && [ "$y" -le $((below + 20)) ] &&
    [ $((2 * x + w - 2 * BOX_X - BOX_W)) -ge -80 ] && [ $((2 * x + w - 2 * BOX_X - BOX_W)) -le 80 ]
}

# The program on the Wayland socket alone, as the session names its desktop: it chooses the
# layer surface itself.
start_native_program() {
  env -u QT_QPA_PLATFORM -u DISPLAY XDG_CURRENT_DESKTOP="$WL_DESKTOP" "$GLIMMER_PROGRAM" "$@" >>"$E2E_DIR/program.log" 2>&1 &
  E2E_PIDS+=($!)
  PROGRAM_PID=$!
}
program_exited() { ! ps -o stat= -p "$PROGRAM_PID" | grep -qv Z; }

# shows_at X Y "R G B": the output shows that colour there now; not_shows_at: any other.
shows_at() { wl_shot "$E2E_DIR/probe.png" && near "$(rgb_at "$E2E_DIR/probe.png" "$1" "$2")" "$3"; }
not_shows_at() { wl_shot "$E2E_DIR/probe.png" && ! near "$(rgb_at "$E2E_DIR/probe.png" "$1" "$2")" "$3"; }

# The menu's grey starts at the point it opened at: the pixel just inside its corner is grey and
# bright, the one just outside is not.
menu_shows_at() {
  wl_shot "$E2E_DIR/menu.png" || return 1
  local -a inside outside
  read -r -a inside < <(rgb_at "$E2E_DIR/menu.png" $(($1 + 3)) $(($2 + 3)))
  read -r -a outside < <(rgb_at "$E2E_DIR/menu.png" $(($1 - 3)) $(($2 - 3)))
  [ "${inside[0]}" -ge 200 ] && near "${inside[*]}" "${inside[0]} ${inside[0]} ${inside[0]}" 4 &&
    ! near "${outside[*]}" "${inside[*]}" 16
}
# open_menu X Y: right-clicks there and waits for the menu; MENU_X MENU_Y is where it opened.
open_menu() {
  point "$1" "$2"
  xdotool click 3
  wait_for 5 menu_shows_at "$1" "$2" || fail "no menu opened at $1,$2"
  MENU_X=$1 MENU_Y=$2
  sleep 0.2
}
# menu_key KEY...: types into the open menu, then waits until it has closed.
menu_key() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
  wait_for 5 eval '! menu_shows_at $MENU_X $MENU_Y' || fail "the menu stayed open after: $*"
}
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }

# Ends every process of this desktop, last started first.
end_desktop() {
  local i
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do kill "${E2E_PIDS[i]}" 2>/dev/null || true; done
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do wait "${E2E_PIDS[i]}" 2>/dev/null || true; done
  E2E_PIDS=()
}
