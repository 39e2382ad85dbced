#!/usr/bin/env bash
# TERM, HUP and INT end the program with its settings saved at any moment: while a box of the
# first showing is up (before the event loop runs), and after that box was closed.
source "$(dirname "$0")/lib.sh"

start_x; start_compositor; start_wm
user_skins=$HOME/.local/share/glimmerpine/skins
mkdir -p "$user_skins" "$XDG_CONFIG_HOME/Verholt"
# A skin whose file ends half-way: its box opens inside the first showing.
head -c 300 "$(dirname "$GLIMMER_PROGRAM")/skins/nice4.png" > "$user_skins/aaa-broken.png"

# A child not yet reaped still answers kill -0: it has ended when it is gone or a zombie.
ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

# start_with_box: the program as a terminal starts it, up to its box about the broken skin.
start_with_box() {
  printf '[MainForm]\nsSkinName=aaa-broken\nFontSize=21\n' > "$(settings_file)"
  spawn env --default-signal=INT,HUP,TERM "$CLOCKED" "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  wait_for 30 error_box ||
    fail "no box about the broken skin$(ended "$PROGRAM_PID" && echo '; the program has ended')"
}

# end_with SIGNAL WHEN: the program ends with status 0 within a few seconds, having saved
# the settings it restored (FontSize) together with everything else (NormPos).
end_with() {
  kill -"$1" "$PROGRAM_PID"
  wait_for 5 ended "$PROGRAM_PID" || fail "SIG$1 $2: the program lives on"
  local status=0
  wait "$PROGRAM_PID" || status=$?
  [ "$status" = 0 ] || fail "SIG$1 $2: exit status $status"
  [ "$(ini_value FontSize)" = 21 ] || fail "SIG$1 $2: FontSize saved as '$(ini_value FontSize)'"
  [ -n "$(ini_value NormPos)" ] || fail "SIG$1 $2: the settings were not saved"
}

for signal in TERM HUP INT; do
  start_with_box
  end_with "$signal" "while the start-up box is up"
  pass "SIG$signal while the start-up box is up ends the program, settings saved"

  start_with_box
  dismiss_box "$(error_box)"
  wait_for 10 program_window || fail "the ornament did not appear after the box"
  end_with "$signal" "after the start-up box was closed"
  pass "SIG$signal after the start-up box was closed ends the program, settings saved"
done
