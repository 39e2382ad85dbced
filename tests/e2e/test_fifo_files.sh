#!/usr/bin/env bash
# FIFOs where the program expects files: a skin picked in the menu, the settings file, a skin
# named by the settings. Each gives an error box naming the file, and the ornament goes on.
source "$(dirname "$0")/lib.sh"

make_program_folder "$E2E_DIR/program"
make_test_skin "$E2E_DIR/program/skins/nice4.png"
mkfifo "$E2E_DIR/program/skins/pipe.png"
start_x; start_compositor; start_wm
mkdir -p "$XDG_CONFIG_HOME/Verholt"

skin_shows() {
  window_geometry "$WIN"
  eventually_shows $((X + WIDTH / 2 - 50)) $((Y + 100)) "255 0 0"
}
stop_program() { kill "$PROGRAM_PID"; wait "$PROGRAM_PID" 2>/dev/null || true; }
# The box comes while the ornament is being shown, before its window appears.
start_program_with_box() {  # start_program_with_box TEXT-PATTERN WHAT
  spawn "$CLOCKED" "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  expect_box "$@"
  wait_for 10 program_window || fail "the ornament did not appear after the box $2"
  WIN=$(program_window)
}

start_program
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
# Skins are listed by name without regard to case.
index=$(ls "$E2E_DIR/program/skins" | sed -n 's/\.png$//p' | grep -v '@' | sort -f | grep -nx pipe | cut -d: -f1)
keys=(Down Down Down Down Down Down Right)
for ((i = 1; i < index; i++)); do keys+=(Down); done
menu_keys "${keys[@]}" Return # Skins > pipe
expect_box "^Cannot load the PNG picture \"$E2E_DIR/program/skins/pipe\.png\": it is not a regular file\.$" \
  "for a skin that is a FIFO"
skin_shows || fail "the skin went after a FIFO was picked"
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
xdotool key Escape
wait_for 5 no_popup_menu || fail "the menu stayed open"
pass "a FIFO picked as skin gives an error box; the ornament keeps its skin and its menu"
stop_program

rm -f "$(settings_file)"  # the ended program saved its settings
mkfifo "$(settings_file)"
start_program_with_box "^Cannot read settings from \"$(settings_file)\": it is not a regular file\.$" \
  "for a settings file that is a FIFO"
skin_shows || fail "no skin with a settings file that is a FIFO"
pass "a settings file that is a FIFO gives an error box and the ornament starts"
stop_program

rm "$(settings_file)"
printf '[MainForm]\nsSkinName=pipe\n' > "$(settings_file)"
start_program_with_box "^Cannot load the PNG picture \"$E2E_DIR/program/skins/pipe\.png\": it is not a regular file\.$" \
  "for a stored skin name that names a FIFO"
skin_shows || fail "no skin when the stored one is a FIFO"
pass "a stored skin that is a FIFO gives an error box and the ornament starts"
