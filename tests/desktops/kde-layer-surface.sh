# The native ornament on Plasma 6 Wayland: a layer surface of KWin's, which no X tool can see, so
# every check reads KWin's picture on the host Xvfb. The wallpaper is a plain green, so the
# ornament (its stars off) is the box of pixels with red or blue in them above the panel. Source
# from kde-wayland.sh after its desktop_login, desktop_logout and x.

WALLPAPER_RGB="0 128 0"
SAVED_X=200 SAVED_Y=120
ORNAMENT_W=396 ORNAMENT_H=353
# The tree's box stands this far from the window's corner; a point on it and one beside its
# star that the ornament leaves see-through.
TREE_DX=35 TREE_DY=7
OPAQUE_DX=166 OPAQUE_DY=207
CLEAR_DX=45 CLEAR_DY=17

# plasmashell draws the wallpaper: a plain colour, set through its scripting.
plain_wallpaper() {
  timeout -k 5 "$QUICK_LIMIT" dbus-send --session --print-reply --dest=org.kde.plasmashell /PlasmaShell org.kde.PlasmaShell.evaluateScript \
    "string:for (const d of desktops()) { d.wallpaperPlugin = 'org.kde.color'; d.currentConfigGroup = ['Wallpaper', 'org.kde.color', 'General']; d.writeConfig('Color', '${WALLPAPER_RGB// /,}'); }" \
    >>"$LOG" 2>&1 || why "plasmashell did not take the wallpaper script" || return 1
  wait_for 30 wallpaper_shows || why "the plain wallpaper does not show: $(pixel "$RUN_DIR/probe.ppm" 640 100)"
}
wallpaper_shows() { shot "$RUN_DIR/probe.ppm" && near "$(pixel "$RUN_DIR/probe.ppm" 640 100)" "$WALLPAPER_RGB" 2; }

# box_in SHOT X Y W H: BOX_X BOX_Y BOX_W BOX_H, the box of the pixels with red or blue in them
# within that part of the screen.
box_in() {
  local w h x y
  read -r w h x y < <(timeout -k 5 "$QUICK_LIMIT" convert "$1" -crop "${4}x$5+$2+$3" +repage -channel RB -separate +channel \
    -evaluate-sequence Max -threshold 8% -format '%@' info: | tr 'x+' '  ')
  BOX_W=${w:-0} BOX_H=${h:-0} BOX_X=$(($2 + ${x:-0})) BOX_Y=$(($3 + ${y:-0}))
}
# ornament_at X Y: the ornament's window stands at X,Y and covers nothing of itself: the box of
# coloured pixels within its place is its tree's.
ornament_at() {
  shot "$RUN_DIR/probe.ppm" || return 1
  box_in "$RUN_DIR/probe.ppm" "$1" "$2" "$ORNAMENT_W" "$ORNAMENT_H"
  [ "$BOX_W" -ge 250 ] && [ "$BOX_H" -ge 300 ] && [ "$((BOX_X - TREE_DX)),$((BOX_Y - TREE_DY))" = "$1,$2" ]
}
# The ornament anywhere above the panel: PLACE_X PLACE_Y.
ornament_anywhere() {
  shot "$RUN_DIR/probe.ppm" || return 1
  box_in "$RUN_DIR/probe.ppm" 0 0 1280 $((PANEL_Y - 30))
  PLACE_X=$((BOX_X - TREE_DX)) PLACE_Y=$((BOX_Y - TREE_DY))
  [ "$BOX_W" -ge 250 ] && [ "$BOX_H" -ge 300 ]
}
# Its place shows no tree: hidden, or covered.
ornament_not_at() { shot "$RUN_DIR/probe.ppm" && box_in "$RUN_DIR/probe.ppm" "$1" "$2" "$ORNAMENT_W" "$ORNAMENT_H" && [ "$BOX_W" -lt 250 ]; }
# A check that did not find it: the last shot is kept as missed-N.ppm.
MISSED=0
not_here() {
  MISSED=$((MISSED + 1))
  cp "$RUN_DIR/probe.ppm" "$RUN_DIR/missed-$MISSED.ppm"
  why "$1 (box ${BOX_W}x$BOX_H+$BOX_X+$BOX_Y, missed-$MISSED.ppm)"
}

# The program as a Plasma Wayland session starts it: it chooses the layer surface itself.
start_native() {
  env -u QT_QPA_PLATFORM "$@" "$GLIMMER_PROGRAM" >>"$LOG" 2>&1 &
  PIDS+=($!)
  PROGRAM_PID=$!
}
native_shows() {
  wait_for 30 ornament_anywhere || not_here "the ornament did not show" || return 1
  [ "$PLACE_X,$PLACE_Y" = "$1,$2" ] || not_here "it shows at $PLACE_X,$PLACE_Y, not at its saved place $1,$2" || return 1
  # No X window of it: it is KWin's layer surface, not XWayland's.
  [ -z "$(windows --name "FREE Glimmerpine" --any yes)" ] || why "it shows through XWayland"
}

# The menu's light grey starts at the pointer: inside its corner grey and bright, outside not.
menu_at() {
  local -a inside outside
  shot "$RUN_DIR/menu.ppm" || return 1
  read -r -a inside < <(pixel "$RUN_DIR/menu.ppm" $(($1 + 6)) $(($2 + 6)))
  read -r -a outside < <(pixel "$RUN_DIR/menu.ppm" $(($1 - 4)) $(($2 - 4)))
  [ "${inside[0]}" -ge 200 ] && near "${inside[*]}" "${inside[0]} ${inside[0]} ${inside[0]}" 6 &&
    ! near "${outside[*]}" "${inside[*]}" 16
}
no_menu_at() { ! menu_at "$@"; }
# open_menu: a right click on the tree, and the menu there.
open_menu() {
  click_at $((PX + OPAQUE_DX)) $((PY + OPAQUE_DY)) 3
  wait_for 5 menu_at $((PX + OPAQUE_DX)) $((PY + OPAQUE_DY)) ||
    { cp "$RUN_DIR/menu.ppm" "$RUN_DIR/probe.ppm"; not_here "no menu opened at the pointer"; } || return 1
  sleep 0.2
}
menu_keys() {
  local k
  for k in "$@"; do key "$k"; sleep 0.15; done
  wait_for 5 no_menu_at $((PX + OPAQUE_DX)) $((PY + OPAQUE_DY)) || why "the menu stayed open after: $*"
}
downs() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
toggle_on_top() { open_menu && menu_keys $(downs 9) Right Down Return; }  # Settings > Always On Top

# ---- The checks ----

first_native_start() {
  mkdir -p "$(dirname "$(settings_file)")"
  printf '[MainForm]\nNormPos=%d,%d,%d,%d\nShowRandomStars1_Checked=False\n' \
    $SAVED_X $SAVED_Y $((SAVED_X + ORNAMENT_W)) $((SAVED_Y + ORNAMENT_H)) >"$(settings_file)"
  shot "$RUN_DIR/before.ppm" || return 1
  start_native
  native_shows $SAVED_X $SAVED_Y || return 1
  PX=$SAVED_X PY=$SAVED_Y
}
native_tray_icon() {
  X=$PX Y=$PY WIDTH=$ORNAMENT_W HEIGHT=$ORNAMENT_H
  ICON=""
  wait_for 20 find_icon || why "no tray icon appeared (last seen: ${ICON:-nothing})" || return 1
  read -r ICON_X ICON_Y _ <<<"$ICON"
  note "tray icon at $ICON_X,$ICON_Y"
}
tray_toggles() {
  click_at "$ICON_X" "$ICON_Y" 1
  wait_for 5 ornament_not_at "$PX" "$PY" || not_here "a click on the tray icon did not hide it" || return 1
  click_at "$ICON_X" "$ICON_Y" 1
  wait_for 5 ornament_at "$PX" "$PY" || not_here "a second click on the tray icon did not show it"
}
menu_opens() { open_menu && menu_keys Escape; }

# native_drag DX DY: from the tree, in several steps; the ornament follows from the press on.
native_drag() {
  local ax=$((PX + OPAQUE_DX)) ay=$((PY + OPAQUE_DY))
  pointer_to "$ax" "$ay" && sleep 0.1 && button mousedown 1 && sleep 0.2 &&
    pointer_to $((ax + $1 / 10)) $((ay + $2 / 10)) && sleep 0.2 &&
    pointer_to $((ax + $1 / 2)) $((ay + $2 / 2)) && sleep 0.2 &&
    pointer_to $((ax + $1)) $((ay + $2)) && sleep 0.3 && button mouseup 1 || return 1
  wait_for 10 ornament_at $((PX + $1)) $((PY + $2)) ||
    not_here "a drag by $1,$2 did not move it from $PX,$PY to $((PX + $1)),$((PY + $2))" || return 1
  PX=$((PX + $1)) PY=$((PY + $2))
}

# A black X window beneath it that writes down its clicks, larger than its place: KWin's title bar
# above, and xev's white square at its top left, stay outside that place.
open_black_window() {
  XEV_LOG=$RUN_DIR/xev.log
  x xev -rv -name glimmer-beneath -geometry "$((ORNAMENT_W + 200))x$((ORNAMENT_H + 40))+$((PX - 100))+$((PY - 40))" \
    -event button >"$XEV_LOG" 2>&1 &
  PIDS+=($!)
  wait_for 10 eval 'windows --name glimmer-beneath | grep -q .' || why "xev did not open" || return 1
  BENEATH=$(windows --name glimmer-beneath | head -1)
  wait_for 10 black_beside || why "the window beneath does not show" || return 1
}
# Beneath the ornament's right end, where it draws nothing.
black_beside() { shot "$RUN_DIR/probe.ppm" && near "$(pixel "$RUN_DIR/probe.ppm" $((PX + ORNAMENT_W + 20)) $((PY + 200)))" "0 0 0" 8; }
clicks_through() {
  open_black_window || return 1
  wait_for 10 ornament_at "$PX" "$PY" || not_here "the window beneath covers it" || return 1
  : >"$XEV_LOG"
  click_at $((PX + OPAQUE_DX)) $((PY + OPAQUE_DY)) 1
  click_at $((PX + CLEAR_DX)) $((PY + CLEAR_DY)) 1
  wait_for 5 grep -q ButtonPress "$XEV_LOG" || why "a click on a transparent pixel did not fall through" || return 1
  sleep 0.3
  [ "$(grep -c ButtonPress "$XEV_LOG")" = 1 ] || why "the window beneath got $(grep -c ButtonPress "$XEV_LOG") presses, not the one of the transparent pixel"
}
above_when_on_top() {
  x xdotool windowactivate "$BENEATH" 2>>"$LOG" || return 1
  wait_for 5 bash -c "DISPLAY=$CLIENT_DISPLAY xprop -root _NET_ACTIVE_WINDOW | grep -qi $(printf '0x%x' "$BENEATH")" ||
    note "the raised window did not become active"
  sleep 0.5  # a wrong stacking would be on screen by now, with no event to wait on
  ornament_at "$PX" "$PY" || not_here "a raised window covers it while Always On Top is checked"
}
below_when_not() {
  toggle_on_top || return 1
  wait_for 5 ornament_not_at "$PX" "$PY" || not_here "with Always On Top unchecked it stays above the window"
}
# Workspace 2, where the window is not: there, the tray hides and shows it, and it is put on top
# again; back on workspace 1 it is above the window again.
native_workspaces() {
  x xdotool set_desktop 1 && wait_for 5 on_desktop 1 || why "workspace 2 did not come" || return 1
  wait_for 5 ornament_at "$PX" "$PY" || not_here "not on workspace 2" || return 1
  tray_toggles || return 1
  toggle_on_top || return 1
  x xdotool set_desktop 0 && wait_for 5 on_desktop 0 || why "workspace 1 did not come back" || return 1
  wait_for 5 black_beside || why "workspace 1 is not on screen" || return 1
  wait_for 5 ornament_at "$PX" "$PY" || not_here "back on workspace 1 and on top again, the window covers it"
}
# Hidden through its menu, a second start shows it and ends; the first one goes on.
native_second_start() {
  open_menu && menu_keys $(downs 4) Return || return 1  # Show/Hide
  wait_for 5 ornament_not_at "$PX" "$PY" || not_here "Show/Hide did not hide it" || return 1
  env -u QT_QPA_PLATFORM timeout 20 "$GLIMMER_PROGRAM" >>"$LOG" 2>&1 || why "the second start ended with $?" || return 1
  wait_for 10 ornament_at "$PX" "$PY" || not_here "the second start did not show it" || return 1
  ! exited "$PROGRAM_PID" || why "the first ornament ended"
}
# ksmserver's logout saves and ends its X clients; a Wayland client ends with the session, when the
# compositor does (kwin_wayland_wrapper ends KWin once the login's startplasma-wayland is done).
native_logout_saves() {
  desktop_logout || return 1
  exited "$PROGRAM_PID" || kill "$KWIN_PID"
  wait_for 30 exited "$PROGRAM_PID" || why "the ornament outlived the session's end" || return 1
  grep -q "^NormPos=$PX,$PY," "$(settings_file)" ||
    why "after the logout the save holds $(grep '^NormPos' "$(settings_file)"), not $PX,$PY"
}

# Two logins into one home, as run_matrix: the first starts it by hand, the second as a client of
# ksmserver, at the place the first left it; its logout must end it and save.
run_native_matrix() {
  local t0
  t0=$(now_ms)
  LOGIN_NUMBER=1
  desktop_login && record plain-wallpaper plain_wallpaper || { RESULTS+=("login FAIL"); FAILED=1; finish; }
  UP_TIME=$(since "$t0")
  record start first_native_start
  if [ "${RESULTS[-1]}" = "start ok" ]; then
    record tray-icon native_tray_icon
    [ "${RESULTS[-1]}" = "tray-icon ok" ] && record tray-click tray_toggles
    record menu menu_opens
    record drag native_drag 150 100
    record clicks clicks_through
    record above above_when_on_top
    record below-unchecked below_when_not
    [ -n "${ICON_X:-}" ] && record workspaces native_workspaces
    record second-start native_second_start
    kill "$PROGRAM_PID" 2>/dev/null
    wait_for 30 exited "$PROGRAM_PID" || { why "the ornament outlived its SIGTERM"; FAILED=1; }
  fi
  record logout1 desktop_logout
  end_run

  LOGIN_NUMBER=2
  t0=$(now_ms)
  desktop_login || { RESULTS+=("login2 FAIL"); FAILED=1; finish; }
  plain_wallpaper || note "no plain wallpaper at the second login"
  record start-in-session native_in_session
  if [ "${RESULTS[-1]}" = "start-in-session ok" ]; then
    SHOWN_TIME=$(since "$t0")
    record saved-place saved_place_shown
    record drag2 native_drag -120 -60
    record logout-saves native_logout_saves
  else
    record logout2 desktop_logout
  fi
  end_run
  finish
}
# Started as ksmserver starts a client, it shows where the first login left it.
native_in_session() {
  local file auth
  file=$(ls "$XDG_RUNTIME_DIR"/KSMserver* 2>/dev/null | head -1)
  [ -n "$file" ] || why "ksmserver wrote no address" || return 1
  auth=$(ls "$XDG_RUNTIME_DIR"/iceauth_* 2>/dev/null | head -1)
  start_native SESSION_MANAGER="$(head -1 "$file")" ${auth:+ICEAUTHORITY="$auth"}
  wait_for 30 ornament_anywhere || not_here "the ornament did not show" || return 1
  [ -z "$(windows --name "FREE Glimmerpine" --any yes)" ] || why "it shows through XWayland"
}
saved_place_shown() {
  [ "$PLACE_X,$PLACE_Y" = "$PX,$PY" ] || why "it shows at $PLACE_X,$PLACE_Y, not where the first login left it, $PX,$PY" || return 1
}
