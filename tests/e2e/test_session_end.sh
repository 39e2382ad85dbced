#!/usr/bin/env bash
# Ending the program with SIGTERM, SIGHUP or SIGINT saves as Exit does: a drag and a skin
# chosen just before come back at the next start.
source "$(dirname "$0")/lib.sh"

start_desktop

# A shell runs background jobs with SIGINT ignored, and the program keeps a signal that it
# inherits ignored (as nohup asks); the default action is what a terminal's program gets.
start_ornament() {
  spawn env --default-signal=INT,HUP,TERM "$CLOCKED" "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  wait_for 30 program_window || fail "the ornament window did not appear"
  WIN=$(program_window)
}
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }

# signal, skin chosen (Down presses into the sorted Skins submenu), its name, drag offset
rounds=(
  "TERM 5 wreath -200 -100"
  "HUP 2 nightbauble 150 80"
  "INT 0 gingerbread -120 60"
)
for round in "${rounds[@]}"; do
  read -r signal downs skin dx dy <<<"$round"
  start_ornament
  window_geometry "$WIN"
  want_x=$((X + dx)) want_y=$((Y + dy))
  opaque_point "$WIN"
  xdotool mousemove "$PX" "$PY" sleep 0.1 mousedown 1 sleep 0.2 mousemove $((PX + dx / 10)) \
    $((PY + dy / 10)) sleep 0.2 mousemove $((PX + dx)) $((PY + dy)) sleep 0.3 mouseup 1
  # The window manager keeps the first few pixels of a drag as its threshold.
  near_target() { window_geometry "$WIN"; near "$X $Y 0" "$want_x $want_y 0" 40; }
  wait_for 5 near_target ||
    fail "SIG$signal: the drag left the ornament at $(xdotool getwindowgeometry "$WIN" | grep Position)"
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
  menu_keys $(down 6) Right $(down "$downs") Return
  skin_size() { window_geometry "$WIN"; [ "$WIDTH" != "$1" ] || [ "$HEIGHT" != "$2" ]; }
  wait_for 5 skin_size "$WIDTH" "$HEIGHT" || fail "SIG$signal: choosing $skin did not change the ornament"
  window_geometry "$WIN"
  chosen="$X $Y $WIDTH $HEIGHT"

  kill -"$signal" "$PROGRAM_PID"
  status=0
  wait "$PROGRAM_PID" || status=$?
  [ "$status" = 0 ] || fail "SIG$signal: exit status $status"
  [ "$(ini_value sSkinName)" = "$skin" ] || fail "SIG$signal: saved skin $(ini_value sSkinName)"

  start_ornament
  window_geometry "$WIN"
  [ "$X $Y $WIDTH $HEIGHT" = "$chosen" ] ||
    fail "SIG$signal: after the restart the ornament is at $X $Y $WIDTH $HEIGHT, not $chosen"
  kill -TERM "$PROGRAM_PID"
  wait "$PROGRAM_PID" || fail "SIG$signal: the restarted program did not end cleanly"
  pass "SIG$signal saves the drag and the skin $skin as Exit does"
done
