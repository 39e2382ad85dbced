# Shared helpers of the end-to-end tests: each test starts its own headless
# desktop (X server, compositor, window manager, tray host, audio server) on a
# display of its own, drives the real program and ends every process by PID.
set -euo pipefail

: "${GLIMMER_PROGRAM:?GLIMMER_PROGRAM must name the built program}"
E2E_DIR=$(mktemp -d /tmp/glimmer-e2e.XXXXXX)
E2E_PIDS=()
export XDG_RUNTIME_DIR=$E2E_DIR/runtime XDG_CONFIG_HOME=$E2E_DIR/config HOME=$E2E_DIR/home
mkdir -p -m 0700 "$XDG_RUNTIME_DIR" && mkdir -p "$XDG_CONFIG_HOME" "$HOME"
export QT_QPA_PLATFORM=xcb
# The program speaks the user's language; the tests read its texts as written.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

e2e_cleanup() {
  local i
  # A stopped process (kill -STOP) takes the signal only once it runs again.
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${E2E_PIDS[i]}" 2>/dev/null && kill -CONT "${E2E_PIDS[i]}" 2>/dev/null || true
  done
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do wait "${E2E_PIDS[i]}" 2>/dev/null || true; done
  if [ "${E2E_KEEP:-0}" = 1 ]; then echo "kept $E2E_DIR"; else rm -rf "$E2E_DIR"; fi
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# Runs a command in the background and remembers its PID for the cleanup.
spawn() { "$@" & E2E_PIDS+=($!); LAST_PID=$!; }

wait_for() {  # wait_for SECONDS COMMAND...: polls until the command succeeds
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

WALLPAPER=${WALLPAPER:-#00ff00}

# XVFB_SCREEN=WIDTHxHEIGHT for another screen size; XVFB_OPTIONS such as "+extension RANDR".
start_x() {
  # Xvfb picks a free display itself, so tests running side by side never share one.
  # shellcheck disable=SC2086
  spawn Xvfb -displayfd 9 -screen 0 "${XVFB_SCREEN:-1280x800}x24" ${XVFB_OPTIONS:-} -noreset -nolisten tcp \
    9>"$E2E_DIR/display"
  wait_for 10 grep -q . "$E2E_DIR/display" || fail "Xvfb did not start"
  export DISPLAY=:$(head -1 "$E2E_DIR/display")
  wait_for 10 xdpyinfo || fail "Xvfb did not answer"
  hsetroot -solid "$WALLPAPER" >/dev/null 2>&1
}
start_compositor() { spawn xcompmgr; COMPOSITOR_PID=$LAST_PID; sleep 0.3; }
start_wm() {
  spawn openbox --sm-disable; WM_PID=$LAST_PID
  wait_for 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "openbox did not start"
}
start_tray() {
  spawn trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 28 \
    --SetDockType true --transparent true --alpha 0
  TRAY_PID=$LAST_PID
  wait_for 10 bash -c 'xwininfo -root -children | grep -q "\"trayer\""' || true
  sleep 0.3
}
start_audio() {
  export PULSE_SERVER=unix:$E2E_DIR/pulse-native PULSE_SINK=test_sink
  spawn pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --disable-shm=yes -L "module-native-protocol-unix auth-anonymous=1 socket=$E2E_DIR/pulse-native" \
    -L "module-null-sink sink_name=test_sink rate=44100 channels=2 norewinds=1"
  wait_for 10 pactl info || fail "pulseaudio did not start"
}

# A session bus with the accessibility bus beside it, as a desktop session has them; read it
# with tests/e2e/atspi.py.
start_accessibility_bus() {
  spawn dbus-daemon --session --nofork --print-address=9 9>"$E2E_DIR/bus"
  wait_for 10 grep -q . "$E2E_DIR/bus" || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_DIR/bus")
  spawn /usr/libexec/at-spi-bus-launcher --launch-immediately
  # Asked before the launcher has its name, the bus would start a second one of its own.
  wait_for 10 bash -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q "boolean true"' ||
    fail "no accessibility bus"
}

# A private session bus for the program and the test's stand-ins.
start_session_bus() {
  spawn dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus-address"
  wait_for 10 grep -q . "$E2E_DIR/bus-address" || fail "the session bus did not start"
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_DIR/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
}
# The usual desktop: X, wallpaper, compositor, window manager, tray host, audio.
start_desktop() { start_x; start_compositor; start_wm; start_tray; start_audio; }

# Starts the program, on a clock of its own (see clocked): FAKETIME_AT='2026-12-24 10:59:54'.
# libfaketime is preloaded, not run through the faketime command: that one forks, and leaves a
# semaphore named by its PID in /dev/shm whenever it is killed, on which a later faketime whose
# PID is that one again fails to start.
export LIBFAKETIME=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -1)
CLOCKED=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/clocked
start_program() {
  spawn "$CLOCKED" "$GLIMMER_PROGRAM" "$@"
  PROGRAM_PID=$LAST_PID
  wait_for 30 program_window || fail "the ornament window did not appear"
  WIN=$(program_window)
}
# The ornament's window: titled "FREE Glimmerpine" (the tray icon's window, whose tip
# matches too since xdotool ignores case, is told apart by its title's case).
program_window() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^FREE Glimmerpine$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "FREE Glimmerpine" ] && { echo "$id"; return 0; }
  done
  return 1
}

window_geometry() {  # sets X Y WIDTH HEIGHT of $1
  eval "$(xdotool getwindowgeometry --shell "$1")"
}

screenshot() { import -window root "$1"; }
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }  # pixel FILE X Y -> srgb(r,g,b)

# A program folder of the test's own: a copy of the real program (not a link: the
# program finds its files beside the resolved executable) with the given data.
make_program_folder() {  # make_program_folder DIR: copies the built program and its data
  mkdir -p "$1"
  cp "$GLIMMER_PROGRAM" "$1/glimmerpine"
  cp -r "$(dirname "$GLIMMER_PROGRAM")"/{skins,sounds,star.png,glimmerpine.png,translations} "$1/" 2>/dev/null || true
  GLIMMER_PROGRAM=$1/glimmerpine
}

# A 200x200 test skin: left half opaque red, top-right quarter half-transparent
# blue (alpha 128), bottom-right quarter fully transparent.
make_test_skin() {
  convert -size 200x200 xc:none -fill 'rgba(255,0,0,1)' -draw 'rectangle 0,0 99,199' \
    -fill 'rgba(0,0,255,0.5019608)' -draw 'rectangle 100,0 199,99' "PNG32:$1"
}

# Colour channels of a pixel as "R G B" (0..255).
rgb_at() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)] %[fx:int(255*p{$2,$3}.g+.5)] %[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# near "R G B" "R G B" [TOLERANCE]: succeeds when every channel is within the tolerance.
near() {
  local -a a=($1) b=($2); local tol=${3:-3} i d
  for i in 0 1 2; do
    d=$((a[i] - b[i])); d=${d#-}
    [ "$d" -le "$tol" ] || return 1
  done
}

settings_file() { echo "$XDG_CONFIG_HOME/Verholt/FREEGlimmerpine.ini"; }

# The text of the error box (a window titled "Glimmerpine"), if one is open.
error_box() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Glimmerpine$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "Glimmerpine" ] || continue
    eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/BOX_/')"
    [ "$BOX_WIDTH" -gt 50 ] && { echo "$id"; return 0; }
  done
  return 1
}

# ---- Menu, tray and settings helpers ----

# The program's tray icon: its window embedded in the tray host (override-redirect, like a
# menu, but its parent is not the root; Qt marks every top-level window with _XEMBED_INFO).
tray_icon() {
  local id
  for id in $(xdotool search --pid "$PROGRAM_PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "Glimmerpine" ] || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xwininfo -id "$id" -children 2>/dev/null | grep 'Parent window id' | grep -q 'the root window' && continue
    echo "$id"
    return 0
  done
  return 1
}

# click_window WINDOW BUTTON: presses and releases BUTTON over the middle of WINDOW. Two clicks
# on one spot within Qt's double-click time (400 ms) are a double click, which on the tray icon
# runs "Show/Hide" instead of the click's own action: a click comes 500 ms after the one before.
LAST_CLICK_MS=0
click_window() {
  local X Y WIDTH HEIGHT SCREEN WINDOW wait_ms
  eval "$(xdotool getwindowgeometry --shell "$1")"
  wait_ms=$((LAST_CLICK_MS + 500 - $(date +%s%3N)))
  [ "$wait_ms" -le 0 ] || sleep "$(printf '0.%03d' "$wait_ms")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) sleep 0.1 click "$2"
  LAST_CLICK_MS=$(date +%s%3N)
}

# The open popup menus of the program, one "ID X Y WIDTH HEIGHT" line each (submenus too):
# visible override-redirect windows titled "Glimmerpine" on the root (the tray icon is docked).
popup_menus() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW found=1
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "Glimmerpine" ] || continue
    xwininfo -id "$id" -children 2>/dev/null | grep 'Parent window id' | grep -q 'the root window' || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$HEIGHT" -ge 60 ] || continue
    echo "$id $X $Y $WIDTH $HEIGHT"
    found=0
  done
  return $found
}
no_popup_menu() { ! popup_menus >/dev/null; }

# open_menu_at X Y: right-clicks at a screen point and waits for the popup menu.
open_menu_at() {
  xdotool mousemove "$1" "$2" sleep 0.1 click 3
  wait_for 5 popup_menus || fail "no menu opened at $1,$2"
  sleep 0.2
}

# menu_keys KEY...: types keys into the open menu, a little apart so that submenus keep up;
# after the last key waits until every menu has closed.
menu_keys() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
  wait_for 5 no_popup_menu || fail "the menu stayed open after: $*"
}

# A visible top-level window of the program with this exact title (dialogs, boxes).
program_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] || continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG || continue
    echo "$id"
    return 0
  done
  return 1
}

no_program_dialog() { ! program_dialog "$1" >/dev/null; }

# box_text WINDOW: the text of a message box, selected with a triple click on its label.
box_text() {
  local X Y WIDTH HEIGHT
  # xdotool's position of a decorated window counts the frame twice; xwininfo's is exact.
  read -r X Y WIDTH HEIGHT < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF}
    /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3)) sleep 0.1 click --repeat 3 --delay 80 1
  sleep 0.3
  timeout 5 xclip -o -selection primary 2>/dev/null
}

# dismiss_box WINDOW: Return on the box, then waits until it is gone.
dismiss_box() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key Return
  wait_for 5 bash -c "! xwininfo -id $1 2>/dev/null | grep -q IsViewable" || fail "box $1 stayed open"
}

# expect_box TEXT-PATTERN WHAT: waits for the error box, checks its text and dismisses it.
expect_box() {
  wait_for 10 error_box || fail "no error box $2"
  local box text
  box=$(error_box)
  text=$(box_text "$box")
  [[ $text =~ $1 ]] || fail "the box $2 says: $text"
  dismiss_box "$box"
}

# ini_value NAME: a value of the [MainForm] section of the settings file.
ini_value() { sed -n "s/^$1=//p" "$(settings_file)"; }
# The value names of the settings file in their order, one a line.
ini_names() { sed -n 's/^\([^[;=][^=]*\)=.*/\1/p' "$(settings_file)"; }

ornament_visible() { program_window >/dev/null; }
ornament_hidden() { ! program_window >/dev/null; }
# The window manager's active window (_NET_ACTIVE_WINDOW), as a decimal id like xdotool's.
active_window() { echo $(($(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}'))); }
ornament_active() { [ "$(active_window)" = "$WIN" ]; }

# A program that stands in for xdg-open first on PATH: it appends its arguments, one a line,
# to $OPENED.
install_recording_opener() {
  OPENED=$E2E_DIR/opened.txt
  mkdir -p "$E2E_DIR/bin"
  : > "$OPENED"
  printf '#!/bin/sh\nfor a in "$@"; do printf "%%s\\n" "$a" >> "%s"; done\n' "$OPENED" > "$E2E_DIR/bin/xdg-open"
  chmod +x "$E2E_DIR/bin/xdg-open"
  export PATH=$E2E_DIR/bin:$PATH
}

# opaque_point WINDOW: sets PX PY to a screen point in the middle column of the window where
# the skin is drawn (the middle of the first run of 20 pixels that differ from the wallpaper).
opaque_point() {
  local X Y WIDTH HEIGHT SCREEN WINDOW shot=$E2E_DIR/opaque.png
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root "$shot"
  PX=$((X + WIDTH / 2))
  PY=$(convert "$shot" -crop "1x$HEIGHT+$PX+$Y" +repage txt:- | awk -F'[,:]' -v wall="$WALLPAPER" '
    NR > 1 { hex = $0; sub(/.*#/, "#", hex); sub(/ .*/, "", hex)
             if (toupper(hex) != toupper(wall)) { if (++run == 20 && !done) { print $2 - 10; done = 1 } } else run = 0 }')
  [ -n "$PY" ] || fail "no opaque pixel in the middle column of window $1"
  PY=$((Y + PY))
}

# screen_shows X Y "R G B" [TOLERANCE]: the screen's pixel there is that colour now.
screen_shows() {
  screenshot "$E2E_DIR/probe.png"
  near "$(rgb_at "$E2E_DIR/probe.png" "$1" "$2")" "$3" "${4:-3}"
}
# The same, polled for a few seconds: the compositor and window manager catch up.
eventually_shows() { wait_for "${5:-5}" screen_shows "$@"; }
