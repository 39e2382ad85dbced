#!/usr/bin/env bash
# TERM at 40 moments of the start, from 20 to 800 ms after exec: whatever was saved by then
# holds no place the ornament did not have: the stored one, or the one the window manager
# showed it at (weston may place a new window itself). The restored font is saved with it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"

ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }
mkdir -p "$XDG_CONFIG_HOME/Verholt"
stored='[MainForm]\nFontSize=30\nNormPos=300,200,696,553\n'

# term_at_start DESKTOP PLACE...: 40 starts, each ended by TERM after 20 to 800 ms.
term_at_start() {
  local desktop=$1 i ms pid place saved
  shift
  for ((i = 0; i < 40; i++)); do
    ms=$((20 + i * 20))
    printf "$stored" > "$(settings_file)"
    spawn env --default-signal=INT,HUP,TERM "$CLOCKED" "$GLIMMER_PROGRAM"
    pid=$LAST_PID
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    kill -TERM "$pid"
    wait_for 10 ended "$pid" || fail "$desktop, TERM after $ms ms: the program lives on"
    wait "$pid" || true
    saved=$(ini_value NormPos)
    [ "$(ini_value FontSize)" = 30 ] || fail "$desktop, TERM after $ms ms: FontSize saved as '$(ini_value FontSize)'"
    for place in "$@"; do [[ $saved == "$place",* ]] && continue 2; done
    fail "$desktop, TERM after $ms ms: NormPos saved as '$saved'; the ornament stood at ${*}"
  done
  pass "$desktop: TERM at 40 moments of the start saved no place the ornament did not have"
}

start_x; start_compositor; start_wm
term_at_start "openbox" 300,200

# weston shows a new X window either where it asked to be or with its frame at the screen's
# corner, the window 32 pixels in (the frame's shadow).
start_weston headless-backend.so
term_at_start "weston" 300,200 32,32
