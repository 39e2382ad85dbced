#!/usr/bin/env bash
# Skin names are bytes: a file whose name is not UTF-8 is listed readably, loads when chosen
# from the menu and comes back after a restart; the empty name loads the file ".png" and stays
# the empty name in the settings file.
source "$(dirname "$0")/lib.sh"

start_x; start_compositor; start_wm
shipped_skins=$(dirname "$GLIMMER_PROGRAM")/skins
user_skins=$HOME/.local/share/glimmerpine/skins
mkdir -p "$user_skins"
odd=$(printf '\xff\xfe')
make_test_skin "$user_skins/$odd.png"

skin_shows() {
  window_geometry "$WIN"
  eventually_shows $((X + WIDTH / 2 - 50)) $((Y + 100)) "255 0 0"
}
stop_program() {
  kill -TERM "$PROGRAM_PID"
  wait "$PROGRAM_PID" || fail "the program did not end cleanly"
}
stored_skin_bytes() { sed -n 's/^sSkinName=//p' "$(settings_file)" | tr -d '\n' | od -An -tx1 | tr -d ' \n'; }

start_program
window_geometry "$WIN"
screen_shows $((X + WIDTH / 2 - 50)) $((Y + 100)) "255 0 0" && fail "the test skin shows before it was chosen"
# Its name sorts after every letter (shown as U+FFFD U+FFFD): the last of the Skins submenu.
count=$( (ls "$shipped_skins"; ls "$user_skins") |
  LC_ALL=C awk '/\.png$/ && !/@2x/ && !/^\./' | LC_ALL=C sort -u | wc -l)
keys=()
for ((i = 1; i < count; i++)); do keys+=(Down); done
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys Down Down Down Down Down Down Right "${keys[@]}" Return # Skins > the last one
skin_shows || fail "the skin named \\xff\\xfe did not load when chosen"
stop_program
[ "$(stored_skin_bytes)" = fffe ] || fail "the settings hold the skin name as bytes $(stored_skin_bytes)"
pass "a skin named \\xff\\xfe is chosen from the menu, loads and is stored as its bytes"

start_program
skin_shows || fail "the skin named \\xff\\xfe did not come back after a restart"
stop_program
pass "a restart restores the skin named \\xff\\xfe"

rm "$user_skins/$odd.png"
make_test_skin "$user_skins/.png"
printf '[MainForm]\nsSkinName=\n' > "$(settings_file)"
start_program
skin_shows || fail "the empty skin name did not load .png"
stop_program
grep -qx 'sSkinName=' "$(settings_file)" || fail "the settings hold: $(grep sSkinName "$(settings_file)")"
pass "the empty skin name loads .png and is stored as the empty name"
