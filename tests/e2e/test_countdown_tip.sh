#!/usr/bin/env bash
# The countdown tip over the real ornament, and the count towards the checked occasion.
source "$(dirname "$0")/lib.sh"

start_x; start_compositor; start_wm
FAKETIME_AT='2026-12-22 21:00:00' start_program
window_geometry "$WIN"

# The count: to 25 December by default, from a clock set to 22 December 21:00.
xdotool mousemove 10 10
sleep 1
screenshot "$E2E_DIR/count.png"

xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 3))
wait_for 5 bash -c "xdotool search --onlyvisible --pid $PROGRAM_PID --name '^Countdown\$' | grep -q ." ||
  fail "no tip while the pointer rests on the ornament"
TIP=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" --name '^Countdown$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$TIP" | sed 's/^/TIP_/')"
[ "$TIP_Y" -ge $((Y + HEIGHT - 2)) ] || fail "tip at y=$TIP_Y, not below the ornament (bottom $((Y + HEIGHT)))"
centre=$((TIP_X + TIP_WIDTH / 2 - X - WIDTH / 2))
[ "${centre#-}" -le 2 ] || fail "tip not centred below the ornament (off by $centre)"
screenshot "$E2E_DIR/tip.png"
near "$(rgb_at "$E2E_DIR/tip.png" $((TIP_X + 2)) $((TIP_Y + TIP_HEIGHT - 3)))" "0 0 255" 0 ||
  fail "tip background is not blue"
convert "$E2E_DIR/tip.png" -crop "${TIP_WIDTH}x${TIP_HEIGHT}+${TIP_X}+${TIP_Y}" +repage \
  -fuzz 12% -fill black +opaque '#000080' -fill white -opaque '#000080' -format '%[fx:maxima]' info: |
  grep -qv '^0$' || fail "tip text is not navy on blue"
pass "the tip shows centred below the ornament, navy on blue"

xdotool mousemove 5 5
wait_for 5 bash -c "! xdotool search --onlyvisible --pid $PROGRAM_PID --name '^Countdown\$' | grep -q ." ||
  fail "the tip stays after the pointer left"
pass "the tip goes when the pointer leaves"
