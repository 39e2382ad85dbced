#!/usr/bin/env bash
# The ornament lives on while a modal loop runs. With no audio device the hourly chime fails and
# its error box opens from inside a refresh tick: the countdown goes on behind the box, the box
# stands above the always-on-top ornament, the tip goes, and no second box opens in that minute.
# The open menu and the font dialog keep the count going too.
source "$(dirname "$0")/lib.sh"

# No audio device: SDL on ALSA, whose configuration defines no device at all.
: >"$E2E_DIR/asound.conf"
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$E2E_DIR/asound.conf

# start_before_the_hour TIME: the program, its window (OX, OY, OW, OH, XWIN), the strip of its
# countdown text, and alone.png, a screenshot of the ornament alone.
start_before_the_hour() {
  FAKETIME_AT=$1 start_program
  window_geometry "$WIN"
  OX=$X OY=$Y OW=$WIDTH OH=$HEIGHT
  XWIN=$(printf '0x%x' "$WIN")
  # The countdown text stands below the skin, which is 372 pixels high.
  STRIP="${OW}x$((OH - 372))+$OX+$((OY + 372))"
  xdotool mousemove 5 5
  # The window manager's compositor shows the desktop before the ornament is judged against it.
  eventually_shows 2 $((OY + OH / 2)) "$((16#${WALLPAPER:1:2})) $((16#${WALLPAPER:3:2})) $((16#${WALLPAPER:5:2}))" 0 10 ||
    fail "the wallpaper does not show"
  sleep 1
  screenshot "$E2E_DIR/alone.png"
  ! error_box >/dev/null || fail "the box opened before the ornament was seen alone: a slow start"
}

# The tip's window, while it shows (xdotool matches the name without regard to case).
tip_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Countdown$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = Countdown ] && { echo "$id"; return 0; }
  done
  return 1
}
tip_shown() { tip_window >/dev/null; }
tip_gone() { ! tip_shown; }

# countdown_moves WHAT: three screenshots a second apart; the countdown text differs in each.
countdown_moves() {
  local i
  for i in 0 1 2; do
    screenshot "$E2E_DIR/shot$i.png"
    convert "$E2E_DIR/shot$i.png" -crop "$STRIP" +repage "$E2E_DIR/strip$i.png"
    [ "$i" = 2 ] || sleep 1
  done
  for i in 0 1; do
    local changed
    changed=$(compare -metric AE "$E2E_DIR/strip$i.png" "$E2E_DIR/strip$((i + 1)).png" null: 2>&1 || true)
    [ "${changed%% *}" != 0 ] || fail "the countdown stood still for a second while $1"
  done
}

# covers WINDOW: WINDOW overlaps the strip of the countdown text.
covers_strip() {
  local x y w h
  read -r x y w h < <(client_box "$1")
  [ $((y + h)) -gt $((OY + 372)) ] && [ "$y" -lt $((OY + OH)) ] && [ $((x + w)) -gt "$OX" ] && [ "$x" -lt $((OX + OW)) ]
}
client_box() {  # X Y WIDTH HEIGHT of a window's own area, without the window manager's frame
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# stands_above WINDOW SHOT: where WINDOW overlaps the tree (pixels of alone.png that are not the
# wallpaper), SHOT shows the window, not the tree.
stands_above() {
  local x y w h
  read -r x y w h < <(client_box "$1")
  convert "$E2E_DIR/alone.png" -crop "${w}x$h+$x+$y" +repage ppm:"$E2E_DIR/under.ppm"
  convert "$2" -crop "${w}x$h+$x+$y" +repage ppm:"$E2E_DIR/over.ppm"
  python3 - "$E2E_DIR/under.ppm" "$E2E_DIR/over.ppm" "$WALLPAPER" <<'PY'
import sys
def ppm(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:  # P6, width, height, maximum
        while data[at:at + 1].isspace(): at += 1
        end = at
        while not data[end:end + 1].isspace(): end += 1
        fields.append(data[at:end]); at = end
    w, h = int(fields[1]), int(fields[2])
    px = data[at + 1:]
    return w, h, [tuple(px[i:i + 3]) for i in range(0, w * h * 3, 3)]
w, h, under = ppm(sys.argv[1])
_, _, over = ppm(sys.argv[2])
wall = tuple(int(sys.argv[3][i:i + 2], 16) for i in (1, 3, 5))
tree = [i for i, p in enumerate(under) if max(abs(a - b) for a, b in zip(p, wall)) > 8]
# Twinkling stars change a few of them; a window above hides nearly all.
seen = sum(1 for i in tree if over[i] == under[i])
print(f"{len(tree)} pixels of the tree under the window, {seen} still seen")
assert len(tree) > 2000, "the window hardly overlaps the tree"
assert seen < 0.1 * len(tree), "the tree shows through: the window is not above the ornament"
PY
}

# check_chime_box WM: the open box belongs to the ornament and stands above it, the countdown
# goes on behind it, and no second box opens; then OK closes it.
check_chime_box() {
  xprop -id "$BOX" WM_TRANSIENT_FOR | grep -q "$XWIN" || fail "the box is not transient for the ornament on $1"
  covers_strip "$BOX" && fail "the box covers the countdown text"
  # Shown where it stands beside the ornament, the box is on the screen.
  local x y w h
  read -r x y w h < <(client_box "$BOX")
  [ "$x" -lt $((OX - 3)) ] || fail "the box is not wider than the ornament"
  wait_for 5 bash -c "import -window root $E2E_DIR/now.png && [ \"\$(convert $E2E_DIR/now.png -format '%[pixel:p{$((x + 1)),$((y + h / 2))}]' info:)\" != \"\$(convert $E2E_DIR/alone.png -format '%[pixel:p{$((x + 1)),$((y + h / 2))}]' info:)\" ]" ||
    fail "the box does not show beside the ornament on $1"
  countdown_moves "the chime's box was open on $1"
  stands_above "$BOX" "$E2E_DIR/shot2.png" || fail "the box is not above the ornament on $1"
  [ "$(error_box)" = "$BOX" ] || fail "a second box opened on $1"
  [[ $(box_text "$BOX") == *"No audio device is available"* ]] || fail "the box says: $(box_text "$BOX")"
  dismiss_box "$BOX"
  pass "the countdown runs on behind the chime's box, which stands above the ornament, on $1"
}

start_x; start_compositor; start_wm
started=$SECONDS
start_before_the_hour '2026-12-24 10:59:35'

# The tip, shown by the resting pointer, goes when the box opens.
opaque_point "$WIN"
xdotool mousemove "$PX" "$PY"
wait_for 5 tip_shown || fail "no tip while the pointer rests on the ornament"
eval "$(xdotool getwindowgeometry --shell "$(tip_window)" | sed 's/^/TIP_/')"
TIP_PX="$((TIP_X + 2)) $((TIP_Y + TIP_HEIGHT - 3))"
# shellcheck disable=SC2086
eventually_shows $TIP_PX "0 0 255" 0 || fail "the tip is not on the screen"

wait_for 40 error_box || fail "no box when the chime failed at 11:00"
BOX=$(error_box)
wait_for 5 tip_gone || fail "the tip stayed when the box opened"
# shellcheck disable=SC2086
eventually_shows $TIP_PX "$(rgb_at "$E2E_DIR/alone.png" $TIP_PX)" 3 ||
  fail "the tip's place does not show what was there before the tip"
pass "the tip goes when the box opens"

check_chime_box "openbox"

# The open menu.
xdotool mousemove "$PX" "$PY" sleep 0.1 click 3
wait_for 5 popup_menus || fail "no menu on the ornament"
sleep 0.3
while read -r menu _; do covers_strip "$menu" && fail "the menu covers the countdown text"; done < <(popup_menus)
countdown_moves "the menu was open"
xdotool key Escape
wait_for 5 no_popup_menu || fail "Escape did not close the menu"
pass "the countdown runs on while the menu is open"

# The font dialog: above the ornament, then moved aside to watch the count.
open_menu_at "$PX" "$PY"
menu_keys Down Down Down Down Down Down Down Down Return # Font...
wait_for 10 program_dialog Font || fail "the font dialog did not open"
DIALOG=$(program_dialog Font)
xprop -id "$DIALOG" WM_TRANSIENT_FOR | grep -q "$XWIN" || fail "the font dialog is not transient for the ornament"
sleep 0.5
screenshot "$E2E_DIR/dialog.png"
stands_above "$DIALOG" "$E2E_DIR/dialog.png" || fail "the font dialog is not above the ornament"
xdotool windowmove "$DIALOG" $((OX + OW + 20)) 0
for _ in $(seq 50); do covers_strip "$DIALOG" || break; sleep 0.1; done
covers_strip "$DIALOG" && fail "the font dialog could not be moved off the countdown"
countdown_moves "the font dialog was open"
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
xdotool key Escape
wait_for 5 no_program_dialog Font || fail "Escape did not close the font dialog"
pass "the countdown runs on while the font dialog is open"

# Nothing reported the failed chime again in its minute, which ends 85 s after the start.
while [ $((SECONDS - started)) -lt 87 ]; do
  error_box >/dev/null && fail "a second box opened in the minute of the failed chime"
  sleep 1
done
pass "one box for the failed chime in its minute"

# Another window manager: xfwm4 (its own compositor off; xcompmgr stays), on a session bus of
# its own (its settings service is started on the bus and ends with it).
kill "$PROGRAM_PID"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
kill "$WM_PID"
wait "$WM_PID" 2>/dev/null || true
start_session_bus
NO_AT_BRIDGE=1 spawn xfwm4 --compositor=off
wait_for 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "xfwm4 did not start"
start_before_the_hour '2026-12-24 11:59:35'
wait_for 40 error_box || fail "no box when the chime failed at 12:00 on xfwm4"
BOX=$(error_box)
check_chime_box "xfwm4"

# Ended here, so that it has saved before the test's folder goes.
kill "$PROGRAM_PID"
wait_for 10 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
