#!/usr/bin/env bash
# The ornament lives on while a modal loop runs. With no audio device the hourly chime fails and
# its error box opens from inside a refresh tick: the countdown goes on behind the box, the box
# stands above the always-on-top ornament, the tip goes, and no second box opens in that minute.
# The open menu and the font dialog keep the count going too.
source "$(dirname "$0")/lib.sh"

# No audio device: SDL on ALSA, whose configuration defines no device at all.
: >"$E2E_DIR/asound.conf"
export SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$E2E_DIR/asound.conf

start_x; start_compositor; start_wm
started=$SECONDS
FAKETIME_AT='2026-12-24 10:59:50' start_program
window_geometry "$WIN"
OX=$X OY=$Y OW=$WIDTH OH=$HEIGHT
XWIN=$(printf '0x%x' "$WIN")
# The countdown text stands below the skin, which is 372 pixels high.
STRIP="${OW}x$((OH - 372))+$OX+$((OY + 372))"

xdotool mousemove 5 5
sleep 1
screenshot "$E2E_DIR/alone.png"

tip_shown() { xdotool search --onlyvisible --pid "$PROGRAM_PID" --name '^Countdown$' 2>/dev/null | grep -q .; }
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
# wallpaper), SHOT shows the window's own background, not the tree.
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
background = over[3 * w + 3]  # inside the window's corner: its plain background
tree = [i for i, p in enumerate(under) if max(abs(a - b) for a, b in zip(p, wall)) > 8]
shown = sum(1 for i in tree if over[i] == background)
print(f"{len(tree)} pixels of the tree under the window, {shown} show its background {background}")
assert len(tree) > 2000, "the window hardly overlaps the tree"
assert shown > 0.6 * len(tree), "the tree shows through: the window is not above the ornament"
PY
}

# The tip, shown by the resting pointer, goes when the box opens.
opaque_point "$WIN"
xdotool mousemove "$PX" "$PY"
wait_for 5 tip_shown || fail "no tip while the pointer rests on the ornament"
TIP=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name '^Countdown$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$TIP" | sed 's/^/TIP_/')"
TIP_PX="$((TIP_X + 2)) $((TIP_Y + TIP_HEIGHT - 3))"
# shellcheck disable=SC2086
eventually_shows $TIP_PX "0 0 255" 0 || fail "the tip is not on the screen"

wait_for 20 error_box || fail "no box when the chime failed at 11:00"
BOX=$(error_box)
wait_for 5 tip_gone || fail "the tip stayed when the box opened"
# shellcheck disable=SC2086
eventually_shows $TIP_PX "$(rgb_at "$E2E_DIR/alone.png" $TIP_PX)" 3 ||
  fail "the tip's place does not show what was there before the tip"
pass "the tip goes when the box opens"

# The box belongs to the ornament and stands above it; the countdown goes on behind it.
xprop -id "$BOX" WM_TRANSIENT_FOR | grep -q "$XWIN" || fail "the box is not transient for the ornament"
covers_strip "$BOX" && fail "the box covers the countdown text"
sleep 0.5
countdown_moves "the chime's box was open"
stands_above "$BOX" "$E2E_DIR/shot2.png" || fail "the box is not above the ornament"
[ "$(error_box)" = "$BOX" ] || fail "a second box opened"
[[ $(box_text "$BOX") == *"No audio device is available"* ]] || fail "the box says: $(box_text "$BOX")"
dismiss_box "$BOX"
pass "the countdown runs on behind the chime's box, which stands above the ornament"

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

# Nothing reported the failed chime again in its minute, which ends 70 s after the start.
while [ $((SECONDS - started)) -lt 72 ]; do
  error_box >/dev/null && fail "a second box opened in the minute of the failed chime"
  sleep 1
done
pass "one box for the failed chime in its minute"
