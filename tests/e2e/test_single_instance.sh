#!/usr/bin/env bash
# One ornament per user and display: a later start shows the running ornament and leaves with
# status 0; ten starts at once leave one; a crashed instance's socket does not block a start.
source "$(dirname "$0")/lib.sh"

start_desktop
start_program
first=$PROGRAM_PID
window_geometry "$WIN"
placed="$X,$Y"

alive() { kill -0 "$1" 2>/dev/null && ! ps -o stat= -p "$1" | grep -q Z; }
# Every mapped ornament window on the display, whichever process it belongs to.
ornament_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '^FREE Glimmerpine$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "FREE Glimmerpine" ] && echo "$id"
  done
  return 0
}
start_again() {
  local status=0
  timeout 60 "$GLIMMER_PROGRAM" || status=$?
  [ "$status" = 0 ] || fail "a second start ended with status $status"
}

click_window "$(tray_icon)" 1
wait_for 10 ornament_hidden || fail "the tray click did not hide the ornament"
start_again
wait_for 10 ornament_visible || fail "starting again did not show the hidden ornament"
WIN=$(program_window)
window_geometry "$WIN"
[ "$X,$Y" = "$placed" ] || fail "shown again at $X,$Y, not $placed"
alive "$first" || fail "the running ornament ended"
[ "$(ornament_windows | wc -l)" = 1 ] || fail "windows: $(ornament_windows | tr '\n' ' ')"
pass "starting again shows the hidden ornament; the second start leaves with status 0"

start_again
alive "$first" || fail "the running ornament ended"
[ "$(ornament_windows | wc -l)" = 1 ] || fail "a start while shown added a window"
pass "starting again while it is shown changes nothing"

# A crash leaves the socket behind.
socket=$(ls "$XDG_RUNTIME_DIR"/glimmerpine-*.socket)
kill -KILL "$first"
wait "$first" 2>/dev/null || true
[ -S "$socket" ] || fail "no socket was left behind"
start_program
pass "a socket left by a killed instance does not block the next start"

kill -TERM "$PROGRAM_PID"
wait "$PROGRAM_PID" || fail "SIGTERM: the program did not end cleanly"
starts=()
for i in 1 2 3 4 5 6 7 8 9 10; do
  spawn "$CLOCKED" "$GLIMMER_PROGRAM"
  starts+=("$LAST_PID")
done
count_alive() { local n=0 pid; for pid in "${starts[@]}"; do alive "$pid" && n=$((n + 1)); done; echo $n; }
one_alive() { [ "$(count_alive)" = 1 ]; }
wait_for 120 one_alive || fail "$(count_alive) of ten starts still run"
for pid in "${starts[@]}"; do
  if alive "$pid"; then
    PROGRAM_PID=$pid
  else
    wait "$pid" || fail "a start that handed over ended with status $?"
  fi
done
wait_for 30 ornament_visible || fail "no ornament after ten starts"
[ "$(ornament_windows | wc -l)" = 1 ] || fail "ten starts left $(ornament_windows | wc -l) windows"
pass "ten starts at once leave one process and one ornament; the others leave with status 0"
