# Shared helpers of the desktop matrix. A desktop's file sources this, defines how its desktop
# logs in (desktop_login), logs out through its session manager (desktop_logout) and, where it
# differs from X11 with xdotool, how X clients run, how the screen is read and how input is
# sent; then it calls run_matrix. Every process of a run carries GLIMMER_DESKTOP_RUN in its
# environment (D-Bus-activated helpers too, through the private bus), which is how the end of
# a run finds what a desktop left behind.
set -uo pipefail

: "${GLIMMER_PROGRAM:?GLIMMER_PROGRAM must name the built program}"
: "${DESKTOP:?each desktop file sets DESKTOP}"
DESKTOPS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The desktops differ between Debian releases: a desktop's file branches on this (12, 13).
DEBIAN_RELEASE=$(. /etc/os-release && echo "${VERSION_ID:-}")
RUN_DIR=$(mktemp -d "/tmp/glimmer-desktop-$DESKTOP.XXXXXX")
chmod 755 "$RUN_DIR"
LOG=$RUN_DIR/log
export GLIMMER_DESKTOP_RUN=$RUN_DIR
export HOME=$RUN_DIR/home XDG_RUNTIME_DIR=$RUN_DIR/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_CONFIG_HOME/autostart" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
# GL compositors run on Mesa's software renderer; the chimes go nowhere.
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS DISPLAY
unset XAUTHORITY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
unset XDG_CONFIG_DIRS XDG_DATA_DIRS GNOME_SETUP_DISPLAY KDE_FULL_SESSION

PIDS=()
trap end_run EXIT
FAILED=0
RESULTS=()

note() { echo "$DESKTOP: $*" >>"$LOG"; }
why() { note "$*"; return 1; }

# Runs a command in the background and remembers its PID.
spawn() { "$@" >>"$LOG" 2>&1 & PIDS+=($!); LAST_PID=$!; }

wait_for() {  # wait_for SECONDS COMMAND...: polls until the command succeeds
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# A timer for bring-up times and the run's whole time, in tenths of a second.
now_ms() { date +%s%3N; }
since() { local ms=$(($(now_ms) - $1)); printf '%d.%ds' $((ms / 1000)) $((ms % 1000 / 100)); }
RUN_START=$(now_ms)

# ---- The processes of a run ----

# Every live process of this run except this shell: those whose environment names the run.
run_processes() {
  local dir pid
  local -a env
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ] && continue
    mapfile -d "" env 2>/dev/null <"$dir/environ" || continue
    [[ " ${env[*]} " == *" GLIMMER_DESKTOP_RUN=$RUN_DIR"* ]] || continue
    exited "$pid" && continue
    echo "$pid"
  done
}
no_run_processes() { [ -z "$(run_processes)" ]; }
# exited PID: the process is gone, or a zombie its parent has yet to reap.
exited() { [ ! -e "/proc/$1" ] || [ "$(sed 's/.*) //; s/ .*//' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# Ends the started processes (last first), then whatever the desktop started on its own or D-Bus
# activated; SIGKILL only for what ignores SIGTERM for 5 s. Then the display's locks must be gone.
end_run() {
  local i pid left
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null; done
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do wait "${PIDS[i]}" 2>/dev/null; done
  PIDS=()
  left=$(run_processes)
  if [ -n "$left" ]; then
    note "ending what the desktop left: $(for pid in $left; do printf '%s(%s) ' "$pid" "$(cat /proc/"$pid"/comm 2>/dev/null)"; done)"
    # shellcheck disable=SC2086
    kill $left 2>/dev/null
    if ! wait_for 5 no_run_processes; then
      note "killing what ignored SIGTERM: $(run_processes | tr '\n' ' ')"
      # shellcheck disable=SC2046
      kill -KILL $(run_processes) 2>/dev/null
      wait_for 5 no_run_processes
    fi
  fi
}

# ---- X servers and buses ----

# start_xvfb VAR [OPTIONS...]: an Xvfb on a free display; VAR is set to ":N", XVFB_PID to its PID.
start_xvfb() {
  local var=$1 fd_file=$RUN_DIR/display.$1; shift
  spawn Xvfb -displayfd 9 -screen 0 1280x800x24 +extension GLX -nolisten tcp -noreset "$@" 9>"$fd_file"
  XVFB_PID=$LAST_PID
  wait_for 10 grep -q . "$fd_file" || why "Xvfb did not start" || return 1
  printf -v "$var" ':%s' "$(head -1 "$fd_file")"
  DISPLAYS+=("${!var#:}=$XVFB_PID")
}
DISPLAYS=()  # "N=PID" of each X server of the run

# start_bus VAR NAME: a private bus at $RUN_DIR/NAME (a path, not an abstract socket, so that a
# namespaced compositor can reach it); VAR is set to its address.
start_bus() {
  local address=unix:path=$RUN_DIR/$2
  rm -f "$RUN_DIR/$2"
  spawn dbus-daemon --session --nofork --nopidfile --address="$address"
  wait_for 10 test -S "$RUN_DIR/$2" || why "the $2 bus did not start" || return 1
  printf -v "$1" '%s' "$address"
}
on_bus() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'; }
bus_names() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames 2>/dev/null; }

# Overrides that keep the system's autostart entries out of a test session.
hide_system_autostart() {
  local entry
  for entry in /etc/xdg/autostart/*.desktop; do
    [ -e "$entry" ] || continue
    printf '[Desktop Entry]\nType=Application\nName=%s\nExec=true\nHidden=true\n' \
      "$(basename "$entry" .desktop)" >"$XDG_CONFIG_HOME/autostart/$(basename "$entry")"
  done
}

# ---- The screen and input; a desktop's file replaces these where they differ ----
CLIENT_DISPLAY=""  # where the ornament and other X clients run
INPUT_DISPLAY=""   # where xdotool sends input and screenshots are taken
# A query or an input step that hangs (an X server or compositor that stopped answering) ends
# after QUICK_LIMIT seconds and fails its check; long-lived clients (the program, xev) are not
# limited.
QUICK_LIMIT=${QUICK_LIMIT:-30}
quick_limit() {  # prints the timeout prefix for a command that must return soon
  case "$(basename "$1")" in
    xdotool | xprop | xwininfo | xdpyinfo | import | gnome-screenshot | python3 | convert)
      echo timeout -k 5 "$QUICK_LIMIT" ;;
  esac
}
x() { DISPLAY=$CLIENT_DISPLAY $(quick_limit "$1") "$@"; }
shot() { DISPLAY=$INPUT_DISPLAY timeout -k 5 "$QUICK_LIMIT" import -window root -depth 8 "ppm:$1"; }
pointer_to() { DISPLAY=$INPUT_DISPLAY timeout -k 5 "$QUICK_LIMIT" xdotool mousemove "$1" "$2"; }
button() { DISPLAY=$INPUT_DISPLAY timeout -k 5 "$QUICK_LIMIT" xdotool "$@"; }  # click|mousedown|mouseup N
key() { DISPLAY=$INPUT_DISPLAY timeout -k 5 "$QUICK_LIMIT" xdotool key "$1"; }
click_at() { pointer_to "$1" "$2" && sleep 0.1 && button click "$3"; }

# ---- The ornament ----
# windows [--name NAME] [--pid PID] [--any yes]: the ids of the shown windows so titled or owned,
# with the windows that other clients make and destroy meanwhile left out (xdotool search
# aborts on them, and would then find nothing).
windows() { x /usr/bin/python3 "$DESKTOPS_DIR/windows.py" "$@"; }
ornament_window() { windows --name "FREE Glimmerpine" | grep -m1 .; }
ornament_gone() { ! ornament_window >/dev/null; }
ornament_active() { [ "$(x xdotool getactivewindow 2>/dev/null)" = "$WIN" ]; }
geometry() {  # sets X Y WIDTH HEIGHT of window $1
  local SCREEN WINDOW
  eval "$(x xdotool getwindowgeometry --shell "$1")"
}
settings_file() { echo "$XDG_CONFIG_HOME/Verholt/FREEGlimmerpine.ini"; }
saved_place() { sed -n 's/^NormPos=\([-0-9]*\),\([-0-9]*\),.*/\1 \2/p' "$(settings_file)" 2>/dev/null; }
# The ornament saves its place in Qt's logical pixels: device pixels scaled by 96 / Xft.dpi
# (100 dpi on MATE makes 366 device pixels 351 logical ones).
logical_place() {  # logical_place "X Y" -> "X Y" in logical pixels
  local dpi v out=()
  dpi=$(x xprop -root RESOURCE_MANAGER 2>/dev/null | grep -o 'Xft\.dpi:\\t[0-9]*' | grep -o '[0-9]*$' | head -1)
  dpi=${dpi:-96}
  for v in $1; do
    if [ "$v" -ge 0 ]; then out+=($(((v * 96 * 2 + dpi) / (2 * dpi)))); else out+=($(((v * 96 * 2 - dpi) / (2 * dpi)))); fi
  done
  echo "${out[*]}"
}
program_pid() { x xprop -id "$1" _NET_WM_PID | sed -n 's/.* = //p'; }

# The open popup menus of the ornament, "X Y" each: its override-redirect windows titled
# "Glimmerpine" on the root, taller than a tooltip.
popup_menus() {
  local id X Y WIDTH HEIGHT found=1
  for id in $(windows --pid "$(program_pid "$WIN")" --name Glimmerpine); do
    x xwininfo -id "$id" -children 2>/dev/null | grep 'Parent window id' | grep -q 'the root window' || continue
    x xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    geometry "$id"
    [ "$HEIGHT" -ge 60 ] || continue
    echo "$X $Y"
    found=0
  done
  return $found
}
no_popup_menu() { ! popup_menus >/dev/null; }

# pixel SHOT X Y -> "R G B"
pixel() { /usr/bin/python3 "$DESKTOPS_DIR/screen.py" pixel "$@"; }
near() {  # near "R G B" "R G B" TOLERANCE
  local -a a=($1) b=($2); local i d
  for i in 0 1 2; do
    d=$((a[i] - b[i])); d=${d#-}
    [ "$d" -le "$3" ] || return 1
  done
}
# The desktop has settled: two shots a moment apart are the same, and show something. A shell
# still starting shows a black screen, which is as still (Cinnamon then fades its panel in).
settled() {
  shot "$RUN_DIR/settle-a.ppm" && sleep "${SETTLE_GAP:-0.3}" && shot "$RUN_DIR/settle-b.ppm" &&
    cmp -s "$RUN_DIR/settle-a.ppm" "$RUN_DIR/settle-b.ppm" &&
    ! /usr/bin/python3 "$DESKTOPS_DIR/screen.py" blank "$RUN_DIR/settle-b.ppm"
}
# The desktop has drawn itself: the screen settled. At the second login the ornament may be
# twinkling already (the first login has shown that the desktop draws).
LOGIN_NUMBER=0
desktop_drawn() { [ "$LOGIN_NUMBER" = 2 ] || settled; }
# The screen shows the ornament where it is now (its box at BOX_X BOX_Y): most of the pixels it
# drew at the first shot are there again (the stars twinkle and the countdown ticks meanwhile).
ornament_shown() {
  local percent
  shot "$RUN_DIR/probe.ppm" || return 1
  percent=$(/usr/bin/python3 "$DESKTOPS_DIR/screen.py" present "$RUN_DIR/shown.ppm" "$RUN_DIR/hidden.ppm" \
    "$SHOWN_X" "$SHOWN_Y" "$SHOWN_W" "$SHOWN_H" "$RUN_DIR/probe.ppm" "$BOX_X" "$BOX_Y") || return 1
  [ "$percent" -ge 80 ]
}

# drag FROM_X FROM_Y DX DY: presses, moves in eight steps, releases.
# The ornament follows from the first motion on, so that first step is a single pixel.
drag() {
  local i
  pointer_to "$1" "$2" && sleep 0.1 && button mousedown 1 || return 1
  sleep 0.05
  pointer_to $(($1 + 1)) $(($2 + 1)) || return 1
  for i in 1 2 3 4 5 6 7 8; do
    sleep 0.05
    pointer_to $(($1 + $3 * i / 8)) $(($2 + $4 * i / 8)) || return 1
  done
  sleep 0.2
  button mouseup 1
}

record() {  # record NAME COMMAND...: runs one check, keeps its result
  local name=$1; shift
  note "check $name"
  if "$@"; then RESULTS+=("$name ok"); else RESULTS+=("$name FAIL"); FAILED=1; fi
}

# ---- The checks ----

# The ornament's first start, by hand: it shows, and its tray icon is the one new coloured thing
# outside its box (a task-bar entry would be a second one).
first_start() {
  wait_for 30 settled || why "the desktop never settled before the start" || return 1
  cp "$RUN_DIR/settle-b.ppm" "$RUN_DIR/before.ppm"
  cp "$RUN_DIR/settle-b.ppm" "$RUN_DIR/hidden.ppm"
  x "$GLIMMER_PROGRAM" >>"$LOG" 2>&1 &
  PIDS+=($!)
  wait_for 30 ornament_window || why "the ornament did not show" || return 1
  WIN=$(ornament_window)
  # $! is the shell that runs x, whose SIGTERM would leave the program running: the program is
  # the window's owner.
  PROGRAM_PID=$(program_pid "$WIN")
  geometry "$WIN"
  note "the ornament shows at $X,$Y ${WIDTH}x$HEIGHT"
  shot_shown
}

# The one new coloured thing, the same on two shots in a row: a window manager may show a task-bar
# button for a moment before it reads the window's skip-taskbar state.
new_thing() {
  shot "$RUN_DIR/after.ppm" &&
    /usr/bin/python3 "$DESKTOPS_DIR/screen.py" icon "$RUN_DIR/before.ppm" "$RUN_DIR/after.ppm" \
      $((X - 40)) $((Y - 40)) $((WIDTH + 80)) $((HEIGHT + 80)) 2>>"$LOG"
}
find_icon() {
  local previous=${ICON:-}
  ICON=$(new_thing) && [ "$ICON" = "$previous" ]
}
tray_icon_shows() {
  geometry "$WIN"
  ICON=""
  wait_for 20 find_icon || why "no tray icon appeared (last seen: ${ICON:-nothing})" || return 1
  read -r ICON_X ICON_Y _ <<<"$ICON"
  note "tray icon at $ICON_X,$ICON_Y"
}

no_taskbar_entry() {
  x xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    why "the window manager keeps no skip-taskbar state: $(x xprop -id "$WIN" _NET_WM_STATE)"
}

# GNOME's AppIndicator extension (46) opens an item's menu on a single left click and activates
# it only on a double click, whatever the item asks for: on GNOME Wayland, where the ornament's
# icon is an item, the check double-clicks. On X11 the icon is an XEmbed one, which takes one
# click.
double_click() { button click --repeat 2 --delay 120 1; }
tray_click() {
  if [ "${TRAY_DOUBLE_CLICK:-0}" = 1 ]; then
    pointer_to "$ICON_X" "$ICON_Y" && sleep 0.1 && double_click
  else
    click_at "$ICON_X" "$ICON_Y" 1
  fi
}
# Where the tray icon is now, for a click on it that did nothing: a panel that shows an applet
# late moves the icons beside it.
icon_now() {
  local found cx cy
  geometry "$WIN"
  shot "$RUN_DIR/now.ppm" || return 0
  if found=$(/usr/bin/python3 "$DESKTOPS_DIR/screen.py" icon "$RUN_DIR/before.ppm" "$RUN_DIR/now.ppm" \
    $((X - 40)) $((Y - 40)) $((WIDTH + 80)) $((HEIGHT + 80)) 2>&1); then
    read -r cx cy _ <<<"$found"
    echo "clicked at $ICON_X,$ICON_Y, the icon is at $cx,$cy now"
  else
    echo "clicked at $ICON_X,$ICON_Y; now $found"
  fi
}
# One left click on the icon hides the ornament, the next shows it.
tray_hides_and_shows() {
  tray_click || return 1
  if ! wait_for 5 ornament_gone; then
    why "a click on the tray icon did not hide the ornament ($(icon_now))"
    key Escape  # whatever the click opened instead
    return 1
  fi
  tray_click || return 1
  wait_for 10 ornament_window || why "a second click on the tray icon did not show the ornament" || return 1
  WIN=$(ornament_window)
  # The panel keeps the keyboard after a double click on its icon; give it back.
  [ "${TRAY_DOUBLE_CLICK:-0}" = 1 ] && key Escape
  return 0
}
# A right click on the tray icon opens the program's own menu (where the host draws none of its
# own: TRAY_MENU=1).
tray_menu_opens() {
  click_at "$ICON_X" "$ICON_Y" 3
  wait_for 5 popup_menus || why "a right click on the tray icon opened no menu" || return 1
  key Escape
  wait_for 5 no_popup_menu || why "Escape left the tray icon's menu open"
}
# Show/Hide from the ornament's own menu, the fourth item.
hide_by_menu() {
  click_at "$OX" "$OY" 3
  wait_for 5 popup_menus || why "no menu opened on the ornament" || return 1
  local k
  for k in Down Down Down Down Return; do key $k; done
  wait_for 5 ornament_gone || why "Show/Hide did not hide the ornament"
}
# The shot with the ornament drawn: its box has drawn and see-through parts (the stars twinkle
# on, so the screen never settles).
drawn() {
  geometry "$WIN" && shot "$RUN_DIR/shown.ppm" &&
    POINTS=$(/usr/bin/python3 "$DESKTOPS_DIR/screen.py" points "$RUN_DIR/shown.ppm" "$RUN_DIR/hidden.ppm" \
      "$X" "$Y" "$WIDTH" "$HEIGHT" 2>>"$LOG")
}
shot_shown() { wait_for 10 drawn || why "the ornament's box has no drawn and see-through parts"; }

# A desktop's own checks of the first start, "NAME FUNCTION" each.
DESKTOP_CHECKS=()
# Without a compositor the frame is blended over what the desktop shows: hardly a pixel of its
# box is black where the desktop is not (blended over a black root, its soft shadow would be).
shadow_not_black() {
  local count
  [ -n "${SHOWN_X:-}" ] || why "no shots of the desktop with and without the ornament" || return 1
  count=$(/usr/bin/python3 "$DESKTOPS_DIR/screen.py" blackened "$RUN_DIR/shown.ppm" "$RUN_DIR/hidden.ppm" \
    "$SHOWN_X" "$SHOWN_Y" "$SHOWN_W" "$SHOWN_H") || return 1
  note "$count pixels of the box black where the desktop is not"
  [ "$count" -le "${BLACK_LIMIT:-200}" ] || why "$count pixels of the ornament's box are black where the desktop is not"
}

# Where the ornament is drawn and where the desktop shows through it.
wallpaper_through() {
  local percent
  [ -n "${POINTS:-}" ] || why "no shots of the desktop with and without the ornament" || return 1
  read -r OX OY TX TY percent <<<"$POINTS"
  SHOWN_X=$X SHOWN_Y=$Y SHOWN_W=$WIDTH SHOWN_H=$HEIGHT BOX_X=$X BOX_Y=$Y
  OPAQUE_RGB=$(pixel "$RUN_DIR/shown.ppm" "$OX" "$OY")
  note "opaque at $OX,$OY ($OPAQUE_RGB), transparent at $TX,$TY, $percent% of the box shows the desktop"
  [ "$percent" -ge 25 ] || why "only $percent% of the ornament's box shows the desktop"
}

# A window opened beneath the ornament gets a click on a transparent pixel; a right click on an
# opaque pixel reaches the ornament, whose menu opens at the pointer.
XEV_LOG=""
open_window_beneath() {
  geometry "$WIN"
  XEV_LOG=$RUN_DIR/xev.log
  x xev -name glimmer-beneath -geometry "${WIDTH}x$HEIGHT+$X+$Y" -event button >"$XEV_LOG" 2>&1 &
  PIDS+=($!)
  wait_for 10 eval 'windows --name glimmer-beneath | grep -q .' || why "xev did not open" || return 1
  BENEATH=$(windows --name glimmer-beneath | head -1)
  # A point of it the ornament never covers (the drags go left and down, then back half way).
  BENEATH_PX=$((X + WIDTH - 10)) BENEATH_PY=$((Y + 10))
}
# The window beneath (white, on workspace 1 only) is off the screen: a workspace switch is drawn.
beneath_gone() {
  shot "$RUN_DIR/probe.ppm" && ! near "$(pixel "$RUN_DIR/probe.ppm" "$BENEATH_PX" "$BENEATH_PY")" "255 255 255" 8
}
clicks() {
  local mx my
  [ -n "${OX:-}" ] || why "no opaque point known" || return 1
  open_window_beneath || return 1
  wait_for 10 ornament_shown || why "the window beneath covers the ornament" || return 1
  : >"$XEV_LOG"
  click_at "$TX" "$TY" 1
  wait_for 5 grep -q ButtonPress "$XEV_LOG" || why "a click on a transparent pixel did not fall through" || return 1
  : >"$XEV_LOG"
  click_at "$OX" "$OY" 3
  wait_for 5 popup_menus || why "a right click on an opaque pixel opened no menu" || return 1
  read -r mx my < <(popup_menus | head -1)
  # Keys reach the menu once the window manager has made the ornament, which the right click
  # focused, the active window (GNOME on Wayland can take a while under load).
  wait_for 5 ornament_active || note "the ornament did not become the active window"
  key Escape
  wait_for 5 no_popup_menu || why "Escape left the menu open" || return 1
  ! grep -q ButtonPress "$XEV_LOG" || why "the click on an opaque pixel reached the window beneath" || return 1
  [ "$mx $my" = "$OX $OY" ] || why "the menu opened at $mx,$my, the pointer was at $OX,$OY"
}

# The window beneath, raised (activated), stays below the ornament.
above_raised() {
  [ -n "${BENEATH:-}" ] || why "no window beneath" || return 1
  x xdotool windowactivate "$BENEATH" 2>>"$LOG" || x xdotool windowraise "$BENEATH" || return 1
  wait_for 5 bash -c "DISPLAY=$CLIENT_DISPLAY xprop -root _NET_ACTIVE_WINDOW | grep -qi $(printf '0x%x' "$BENEATH")" ||
    note "the raised window did not become active"
  # A compositor's repaint has no event to wait on: a wrong stacking would be on screen by now,
  # and it would show on every shot, while a star twinkling over the point passes.
  sleep 0.5
  wait_for 5 ornament_shown || why "a raised window covers the ornament"
}

# A drag in several steps moves the ornament by the pointer's way (less the window manager's
# threshold of a few pixels).
DRAG_DX=-160 DRAG_DY=90
drags() {
  local x0 y0
  [ -n "${OX:-}" ] || why "no opaque point known" || return 1
  geometry "$WIN"
  x0=$X y0=$Y
  drag "$OX" "$OY" "$DRAG_DX" "$DRAG_DY" || return 1
  # The move follows the pointer from where the window manager takes it over: after the first
  # motion, or a step later when a busy program or server merges the first two motions.
  moved() {
    geometry "$WIN"
    local k lx=$((x0 + DRAG_DX - X)) ly=$((y0 + DRAG_DY - Y)) ex ey
    for k in 0 1; do
      ex=$((lx - 1 - k * DRAG_DX / 8)) ey=$((ly - 1 - k * DRAG_DY / 8))
      [ ${ex#-} -le 3 ] && [ ${ey#-} -le 3 ] && return 0
    done
    return 1
  }
  wait_for 5 moved
  OX=$((OX + X - x0)) OY=$((OY + Y - y0)) TX=$((TX + X - x0)) TY=$((TY + Y - y0)) BOX_X=$X BOX_Y=$Y
  moved || why "a drag by $DRAG_DX,$DRAG_DY moved the ornament from $x0,$y0 to $X,$Y" || return 1
  [ -z "${ICON_X:-}" ] || ! near "$OX $OY 0" "$ICON_X $ICON_Y 0" 40 || note "the ornament is near its icon now"
}

# On workspace 2: the ornament is there, a tray click hides and one more shows it, and a
# second start shows it there too. Back on workspace 1 it is shown.
on_desktop() { [ "$(x xdotool get_desktop 2>/dev/null)" = "$1" ]; }
# The names of the mapped windows, for a check that found something in the way.
visible_windows() {
  local id
  for id in $(x xdotool search --onlyvisible --name . 2>/dev/null); do
    printf '"%s" ' "$(x xdotool getwindowname "$id" 2>/dev/null)"
  done
}
# What the window manager says of the ornament, for a check that did not see it; the last shot
# is kept as missed.ppm.
where_it_is() {
  local id X Y WIDTH HEIGHT
  cp "$RUN_DIR/probe.ppm" "$RUN_DIR/missed.ppm" 2>/dev/null
  if ! id=$(ornament_window); then
    # Unmapped: hidden, or kept on another workspace by the window manager.
    for id in $(windows --name "FREE Glimmerpine" --any yes); do
      printf 'not viewable: %s, %s, desktop %s; ' "$id" "$(x xprop -id "$id" WM_STATE 2>&1 | tr '\n' ' ')" \
        "$(x xprop -id "$id" _NET_WM_DESKTOP _NET_WM_STATE 2>&1 | tr '\n' ' ')"
    done
    echo "current workspace $(x xdotool get_desktop)"
    return
  fi
  geometry "$id"
  echo "mapped at $X,$Y, expected at $BOX_X,$BOX_Y, workspace $(x xdotool get_desktop_for_window "$id" 2>&1) of" \
    "$(x xdotool get_desktop), $(x xprop -id "$id" _NET_WM_STATE | sed 's/.*= //')"
}
workspaces() {
  local n ok=0
  n=$(x xdotool get_num_desktops 2>/dev/null || echo 0)
  [ "$n" -ge 2 ] || x xdotool set_num_desktops 2 || why "no second workspace ($n)" || return 1
  x xdotool set_desktop 1 && wait_for 5 on_desktop 1 || why "workspace 2 did not come" || return 1
  [ -z "${BENEATH:-}" ] || wait_for 10 beneath_gone || why "workspace 2 is not on screen" || return 1
  if ! wait_for 5 ornament_shown; then
    why "not on workspace 2 ($(where_it_is))"
    ok=1
  elif ! { tray_click && wait_for 5 ornament_gone; }; then
    why "on workspace 2 a tray click did not hide it ($(icon_now))"
    ok=1
  elif ! { tray_click && wait_for 5 ornament_shown; }; then
    why "on workspace 2 a second tray click did not show it ($(where_it_is))"
    ok=1
  elif ! { tray_click && wait_for 5 ornament_gone; }; then
    why "on workspace 2 a tray click did not hide it again ($(icon_now))"
    ok=1
  elif ! x "$GLIMMER_PROGRAM" >>"$LOG" 2>&1; then
    why "a second start on workspace 2 ended with $?"
    ok=1
  elif ! wait_for 5 ornament_shown; then
    why "a second start on workspace 2 did not show it there ($(where_it_is))"
    ok=1
  fi
  x xdotool set_desktop 0 && wait_for 5 on_desktop 0 || why "workspace 1 did not come back" || return 1
  # Shown again where the checks go on, whatever happened above.
  wait_for 5 ornament_window || x "$GLIMMER_PROGRAM" >>"$LOG" 2>&1
  wait_for 5 ornament_window || why "the ornament is not back on workspace 1" || return 1
  WIN=$(ornament_window)
  return $ok
}

# Hidden, a second start shows it again and ends at once.
second_start() {
  hide_by_menu || return 1
  x "$GLIMMER_PROGRAM" >>"$LOG" 2>&1 || why "the second start ended with $?" || return 1
  wait_for 10 ornament_shown || why "the second start did not show it" || return 1
  WIN=$(ornament_window)
  # The keyboard reaches it: the second start gives it the focus.
  wait_for 5 ornament_active ||
    why "after the second start the active window is $(x xdotool getactivewindow getwindowname 2>&1), not the ornament"
}

# The font dialog, opened from the menu and closed with Escape, gives the keyboard back to the
# ornament.
active_name() { x xdotool getactivewindow getwindowname 2>/dev/null; }
font_dialog_active() { [ "$(active_name)" = Font ]; }
dialog_focus() {
  [ -n "${OX:-}" ] || why "no opaque point known" || return 1
  click_at "$OX" "$OY" 3
  wait_for 5 popup_menus || why "no menu opened on the ornament" || return 1
  local k
  for k in Down Down Down Down Down Down Down Down Return; do key $k; done  # Font...
  wait_for 10 font_dialog_active || why "the font dialog did not take the keyboard (active: $(active_name))" || return 1
  key Escape
  wait_for 5 ornament_active || why "after the font dialog closed the active window is $(active_name), not the ornament"
}

# ---- A whole run: two logins into the same home ----

# The first login: the ornament started by hand (writing its autostart entry), checked, ended
# with SIGTERM (which saves, as tests/e2e check). The second login: the session manager starts
# it from that entry, at the place saved; a drag, then a logout through the session manager,
# which must save the new place.
run_matrix() {
  local t0 first
  t0=$(now_ms)
  LOGIN_NUMBER=1
  desktop_login || { RESULTS+=("login FAIL"); FAILED=1; finish; }
  UP_TIME=$(since "$t0")
  record start first_start
  if [ "${RESULTS[-1]}" = "start ok" ]; then
    record taskbar no_taskbar_entry
    record tray-icon tray_icon_shows
    record wallpaper wallpaper_through
    for check in "${DESKTOP_CHECKS[@]}"; do record $check; done
    [[ " ${RESULTS[*]} " == *" tray-icon ok "* ]] && record tray-click tray_hides_and_shows
    [ "${TRAY_MENU:-0}" = 1 ] && [ "${RESULTS[-1]}" = "tray-click ok" ] && record tray-menu tray_menu_opens
    if ${INPUT_OK:-true}; then
      record clicks+menu clicks
      record above above_raised
      record drag drags
    fi
    [ -f "$XDG_CONFIG_HOME/autostart/glimmerpine.desktop" ] || { why "no autostart entry after the first start"; FAILED=1; }
    ${INPUT_OK:-true} && record second-start second_start
    ${INPUT_OK:-true} && record dialog-focus dialog_focus
    [ -n "${ICON_X:-}" ] && record workspaces workspaces
    geometry "$WIN"
    first="$X $Y"
    kill "$PROGRAM_PID" 2>/dev/null
    wait_for 30 exited "$PROGRAM_PID" || { why "the ornament outlived its SIGTERM"; FAILED=1; }
  fi
  record logout1 desktop_logout
  end_run

  LOGIN_NUMBER=2
  t0=$(now_ms)
  desktop_login || { RESULTS+=("login2 FAIL"); FAILED=1; finish; }
  record "$AUTOSTART_CHECK" desktop_autostart
  if [ "${RESULTS[-1]}" = "$AUTOSTART_CHECK ok" ]; then
    SHOWN_TIME=$(since "$t0")
    WIN=$(ornament_window)
    geometry "$WIN"
    [ "$X $Y" = "${first:-}" ] && RESULTS+=("saved-place ok") || { RESULTS+=("saved-place FAIL"); FAILED=1; note "at $X $Y after the login, not ${first:-?}"; }
    if ${INPUT_OK:-true} && [ -n "${OX:-}" ]; then
      # Mapped is not yet on screen: the drag waits for the ornament to show where it is.
      BOX_X=$X BOX_Y=$Y
      wait_for 10 ornament_shown || note "the autostarted ornament is not on screen"
      # Back towards the middle: KWin snaps a window whose edge comes near a panel's.
      DRAG_DX=120 DRAG_DY=-60
      record drag2 drags
      geometry "$WIN"
      first="$X $Y"
    else
      DRAG_DX=0 DRAG_DY=0
    fi
    record logout-saves logout_saves
  else
    record logout2 desktop_logout
  fi
  end_run
  finish
}

# The session manager starts the ornament from its autostart entry.
AUTOSTART_CHECK=autostart
desktop_autostart() { wait_for 60 ornament_window; }

logout_saves() {
  local pid saved
  pid=$(program_pid "$WIN")
  saved=$(logical_place "$first")  # read while the display is there
  desktop_logout || return 1
  wait_for 30 exited "$pid" || why "the ornament outlived the logout" || return 1
  [ "$(saved_place)" = "$saved" ] || why "after the logout the saved place is $(saved_place), not $saved ($first on the screen)"
}

# Prints the run's line and ends; on a failure, what went wrong and the log's end.
finish() {
  end_run
  local left
  left=$(run_processes)
  [ -z "$left" ] || { RESULTS+=("clean FAIL"); FAILED=1; note "still running: $left"; }
  # A display number is free again once its server is gone, and another server may have taken it
  # since: a lock left behind is one that names a server of this run.
  local d
  for d in "${DISPLAYS[@]}"; do
    [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X${d%%=*}-lock")" != "${d#*=}" ] ||
      { RESULTS+=("locks FAIL"); FAILED=1; note "the lock of :${d%%=*} is left"; }
  done
  echo "$DESKTOP: up ${UP_TIME:-?}, shown at the 2nd login ${SHOWN_TIME:-?}, $(since "$RUN_START") in all | ${RESULTS[*]/%/ |}" | sed 's/ | |/ |/g; s/ |$//'
  if [ "$FAILED" != 0 ]; then
    grep "^$DESKTOP: " "$LOG" | grep -v ': check ' | sed 's/^/    /' >&2
    echo "    log: $LOG" >&2
    exit 1
  fi
  rm -rf "$RUN_DIR"
  exit 0
}
