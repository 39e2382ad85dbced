#!/usr/bin/env bash
# What a screen reader hears over the AT-SPI bus: the ornament's name and the time left in words,
# a new description when the minute turns or the occasion changes and none in between, and the
# menu's items as the focus moves over them. In German the same, in German; the frame and --help
# keep their shape in every language.
source "$(dirname "$0")/lib.sh"
ATSPI=(/usr/bin/python3 "$(dirname "$0")/atspi.py")

# The program at a fixed moment with its clock running on, libfaketime preloaded so that the
# windows and PROGRAM_PID are the program's own: start_at "YYYY-MM-DD HH:MM:SS".
start_at() {
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    LD_PRELOAD="$LIBFAKETIME" FAKETIME="@$1" \
    spawn "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  wait_for 30 program_window || fail "the ornament window did not appear"
  WIN=$(program_window)
}
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
# Exit from the menu, as a person ends the program; waits until it has ended.
# font_dialog_says LINE...: opens the font dialog from the menu, checks that a screen reader finds
# each line (see atspi.py windows) and closes it with Escape.
font_dialog_says() {
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
  menu_keys $(down 8) Return
  wait_for 10 bash -c '"$@" windows | grep -q "^dialog: "' _ "${ATSPI[@]}" || fail "no font dialog"
  local said line
  said=$("${ATSPI[@]}" windows)
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$said" || fail "the font dialog has no '$line'; a screen reader finds: $said"
  done
  xdotool windowactivate --sync "$(program_dialog "${1#dialog: }")" 2>/dev/null || true
  xdotool key Escape
  wait_for 5 bash -c '! "$@" windows | grep -q "^dialog: "' _ "${ATSPI[@]}" || fail "Escape did not close the font dialog"
}
exit_from_menu() {
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
  menu_keys $(down 10) Return
  wait "$PROGRAM_PID" 2>/dev/null || true
}

make_program_folder "$E2E_DIR/program"
echo "not a picture" > "$E2E_DIR/program/skins/broken.png"  # the first skin: its item gives a box
start_x; start_compositor; start_wm
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# 4 days, 5 hours, 30 minutes and 20 seconds before Christmas.
start_at '2026-12-20 18:29:40'
mapfile -t said < <("${ATSPI[@]}" window)
[ "${said[0]}" = Glimmerpine ] || fail "the ornament's accessible name is '${said[0]}'"
minutes='Till Christmas - December 25 2026: 4 days, 5 hours, (30|29) minutes left'
[[ ${said[1]} =~ ^$minutes$ ]] || fail "the ornament's description is '${said[1]}'"
[ "${said[2]}" = frame ] || fail "the ornament is a '${said[2]}', not a window (frame)"
pass "the ornament is a window named Glimmerpine and described with the occasion and the time left"

# Frames are drawn five times a second; the description changes once, when the minute turns.
if [[ ${said[1]} == *"30 minutes"* ]]; then
  mapfile -t changes < <("${ATSPI[@]}" description-changes 60)
  [ "${changes[0]}" = 1 ] || fail "the description changed ${changes[0]} times while the minute turned once"
  [ "${changes[1]}" = 'Till Christmas - December 25 2026: 4 days, 5 hours, 29 minutes left' ] ||
    fail "after the minute turned the description is '${changes[1]}'"
  pass "the description changes once, when the minute turns"
fi

# The menu key, pressed while the ornament has the keyboard; waits for the menu.
menu_key() {
  wait_for 5 ornament_active || fail "the ornament does not have the keyboard"
  xdotool key Menu
  wait_for 5 popup_menus || fail "the menu key opened no menu"
  sleep 0.2
}
# The menu as a screen reader meets it: its items are announced as the focus moves over them.
# menu_through_focus click|key LAST KEYS...: opens the menu with a right click or the menu key,
# types the keys and prints what the listener heard once it has heard a line LAST (a pattern).
menu_through_focus() {
  "${ATSPI[@]}" menu 30 > "$E2E_DIR/focus.txt" &
  local listener=$! how=$1 last=$2
  shift 2
  wait_for 10 grep -q listening "$E2E_DIR/focus.txt" || fail "the listener did not start"
  if [ "$how" = key ]; then
    menu_key
  else
    opaque_point "$WIN"
    open_menu_at "$PX" "$PY"
  fi
  menu_keys "$@"
  wait_for 10 grep -qx -- "$last" "$E2E_DIR/focus.txt"
  kill "$listener"; wait "$listener" 2>/dev/null || true
  cat "$E2E_DIR/focus.txt"
}

# From the keyboard: the menu opens on its first item, and each item says what it is. Display
# Shadow is turned off first, so that a switch shows both states.
menu_key
menu_keys $(down 8) Right Down Down Return
# Download, Due Date with two occasions, Skins, Sounds with two frequencies, then every switch.
heard=$(menu_through_focus key 'item: check box: Show Stars (checked)' Down Down Right Escape \
  Down Down Right Down Escape Down Right Escape Down Right Down Escape Down Down Right $(down 4) \
  Escape Escape)
[ "$(grep -m1 -v '^listening' <<<"$heard")" = 'shown: popup menu' ] ||
  fail "the menu was not announced as it opened; heard: $heard"
[ "$(grep -m1 '^focus: ' <<<"$heard")" = 'focus: About...' ] ||
  fail "the menu did not open on its first item; heard: $heard"
for item in 'menu item: About...' 'popup menu: Download' 'popup menu: Due Date' \
  'popup menu: Skins' 'popup menu: Sounds' 'popup menu: Settings' \
  'radio button: Christmas - December 24 2026 (not checked)' \
  'radio button: Christmas - December 25 2026 (checked)' 'radio button: broken (not checked)' \
  'radio button: Every Hour (checked)' 'radio button: Every Half Hour (not checked)' \
  'check box: Load at Startup (checked)' 'check box: Always On Top (checked)' \
  'check box: Display Shadow (not checked)' 'check box: Show Days Remaining (checked)' \
  'check box: Show Stars (checked)'; do
  grep -qxF "item: $item" <<<"$heard" || fail "no '$item' was heard; heard: $heard"
done
pass "from the menu key the menu opens on its first item; switches, radio items and submenus say what they are"

# Due Date > the first occasion, then down to New Year.
heard=$(menu_through_focus click 'focus: New Year - January 1 2027' $(down 5) Right Down Down Return)
for item in 'About...' 'Due Date' 'Skins' 'Sounds' 'Font...' 'Settings' 'Exit'; do
  grep -q "^menu: .*|$item|\|^menu: $item|\|^menu: .*|$item\$" <<<"$heard" ||
    fail "the menu's item '$item' was not found; heard: $heard"
done
grep -qx 'focus: Due Date' <<<"$heard" || fail "'Due Date' was not announced; heard: $heard"
grep -q '^menu: Christmas - December 24 2026|Christmas - December 25 2026|New Year - January 1 2027|Julian Christmas - January 7 2027' <<<"$heard" ||
  fail "the occasions were not found; heard: $heard"
grep -qx 'focus: New Year - January 1 2027' <<<"$heard" || fail "New Year was not announced; heard: $heard"
pass "the menu's items are found by name as the focus moves over them"

wait_for 5 bash -c "\"\${@}\" window | grep -q '^Till New Year - January 1 2027: 11 days, 5 hours, [0-9]* minutes left\$'" _ "${ATSPI[@]}" ||
  fail "after choosing New Year the description is: $("${ATSPI[@]}" window | tail -1)"
pass "choosing another occasion describes it"

# The font dialog and a box, as accessible as Qt makes them: named, their controls named.
font_dialog_says 'dialog: Font' '  label: Font style' '  label: Size' '  check box: Underline' \
  '  push button: Colour...' '  push button: OK' '  push button: Cancel'
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
menu_keys $(down 6) Right Return  # Skins > broken
wait_for 10 error_box || fail "no box for the broken skin"
said=$("${ATSPI[@]}" windows)
grep -qx 'alert: Glimmerpine' <<<"$said" || fail "the box is not an alert named Glimmerpine: $said"
grep -q '^  label: Cannot load the PNG picture .*/skins/broken\.png' <<<"$said" ||
  fail "the box's text is not found: $said"
grep -qx '  push button: OK' <<<"$said" || fail "the box's button is not found: $said"
dismiss_box "$(error_box)"
pass "the font dialog and the boxes are named, with their controls"
exit_from_menu

# German: the menu and the tip's words in German, with the occasion chosen in English.
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 start_at '2026-12-20 18:29:40'
mapfile -t said < <("${ATSPI[@]}" window)
[ "${said[0]}" = Glimmerpine ] || fail "in German the accessible name is '${said[0]}'"
[[ ${said[1]} =~ ^'Bis Neujahr – 1. Januar 2027: noch 11 Tage, 5 Stunden, '(30|29)' Minuten'$ ]] ||
  fail "in German the description is '${said[1]}'"
heard=$(menu_through_focus click 'item: check box: .*' $(down 9) Right Escape Escape)
for item in 'Über…' 'Anlass' 'Designs' 'Klänge' 'Schriftart…' 'Einstellungen' 'Beenden' \
  'Beim Anmelden starten' 'Immer im Vordergrund'; do
  grep -q "|$item|\||$item\$\|: $item|" <<<"$heard" || fail "no German item '$item'; heard: $heard"
done
# Qt's own texts of the font dialog come in German too.
font_dialog_says 'dialog: Schriftart' '  label: Schriftstil' '  label: Größe' '  check box: Unterstrichen' \
  '  push button: Farbe…' '  push button: OK' '  push button: Abbrechen'
pass "in German the menu, the tip's words, the description and the font dialog are German"
exit_from_menu

# The frame and the options are the same in every language.
for lang in C.UTF-8 de_DE.UTF-8; do
  LC_ALL=$lang LANG=$lang "$GLIMMER_PROGRAM" --render-frame "$E2E_DIR/frame-$lang.png" \
    --at '2026-12-20 18:29:30' || fail "--render-frame under $lang"
done
cmp "$E2E_DIR/frame-C.UTF-8.png" "$E2E_DIR/frame-de_DE.UTF-8.png" || fail "the frame differs under de_DE"
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$GLIMMER_PROGRAM" --help | head -1 | grep -qx 'Aufruf: glimmerpine \[OPTION\]…' ||
  fail "--help is not German under de_DE"
"$GLIMMER_PROGRAM" --help | head -1 | grep -qx 'Usage: glimmerpine \[OPTION\]...' || fail "--help is not English under C"
pass "the frame is byte for byte the same under de_DE and C; --help speaks the language"
