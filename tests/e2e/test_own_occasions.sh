#!/usr/bin/env bash
# An own occasion as a person makes one: "Another Date..." opens the dialog over the ornament,
# OK adds the occasion and chooses it, and the description (the tip's text and the time left)
# names it; a restart restores it; hidden, the ornament notifies at its moment through the
# session bus's notification server; "Remove" takes it away.
source "$(dirname "$0")/lib.sh"
ATSPI=(/usr/bin/python3 "$(dirname "$0")/atspi.py")

# The program at a fixed moment with its clock running on, libfaketime preloaded so that the
# windows and PROGRAM_PID are the program's own. Sets STARTED, the real time of the start.
start_at() {
  STARTED=$(date +%s.%N)
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
    LD_PRELOAD="$LIBFAKETIME" FAKETIME="@$1" \
    spawn "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  wait_for 30 program_window || fail "the ornament window did not appear"
  WIN=$(program_window)
}
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
menu_on_ornament() {
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
}
described() { "${ATSPI[@]}" window | sed -n 2p; }
described_as() { [[ $(described) =~ ^$1$ ]]; }
exit_from_menu() {
  menu_on_ornament
  menu_keys $(down 10) Return
  wait_for 10 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
}

start_x; start_compositor; start_wm
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
notified=$E2E_DIR/notified
spawn /usr/bin/python3 "$(dirname "$0")/notification_server.py" "$notified"
wait_for 10 test -f "$notified.ready" || fail "the stand-in notification server did not take its name"

start_at '2026-12-20 09:14:30'
# Due Date > the four, the separator, "Another Date...".
menu_on_ornament
menu_keys $(down 5) Right $(down 4) Return
wait_for 10 program_dialog 'Another Date' || fail "no dialog from Another Date..."
DIALOG=$(program_dialog 'Another Date')
xprop -id "$DIALOG" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$WIN")" ||
  fail "the dialog is not transient for the ornament: $(xprop -id "$DIALOG" WM_TRANSIENT_FOR)"
xprop -id "$DIALOG" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  fail "the dialog does not stand above like the ornament it belongs to"
said=$("${ATSPI[@]}" windows)
for line in 'dialog: Another Date' '  label: Name:' '  label: Date:' '  label: Time:' \
  '  check box: Every year' '  push button: OK' '  push button: Cancel'; do
  grep -qxF -- "$line" <<<"$said" || fail "the dialog has no '$line'; a screen reader finds: $said"
done
pass "Another Date... opens its dialog, owned by the ornament and above like it"

# Its loop runs the ornament's timers: the count goes on while the dialog is open.
window_geometry "$WIN"
count_at() { import -window root -crop "${WIDTH}x$((HEIGHT / 4))+$X+$((Y + HEIGHT * 3 / 4))" "$1"; }
count_at "$E2E_DIR/count1.png"
sleep 1.2
count_at "$E2E_DIR/count2.png"
[ "$(compare -metric AE "$E2E_DIR/count1.png" "$E2E_DIR/count2.png" null: 2>&1 || true)" != 0 ] ||
  fail "the count stood still while the dialog was open"
pass "the count goes on while the dialog is open"

# The name, the date as it stands (today), the time of day reached by its label's key; "Every
# year" as it stands.
xdotool windowactivate --sync "$DIALOG" 2>/dev/null || true
xdotool type --delay 40 'Launch'
xdotool key alt+t
xdotool type --delay 40 '09:15'
xdotool key Return
wait_for 5 no_program_dialog 'Another Date' || fail "OK did not close the dialog"
wait_for 5 described_as 'Till Launch - 2026-12-20 09:15: (less than a minute|1 minute) left' ||
  fail "after OK the description is: $(described)"
pass "OK adds the occasion and chooses it; the description names it"
exit_from_menu
[ "$(ini_value OwnOccasionCount)" = 1 ] && [ "$(ini_value OwnOccasion1_Name)" = Launch ] &&
  [ "$(ini_value OwnOccasion1_Date)" = 2026-12-20 ] && [ "$(ini_value OwnOccasion1_Time)" = 09:15 ] &&
  [ "$(ini_value OwnOccasion1_Yearly)" = True ] && [ "$(ini_value OwnOccasion1_Checked)" = True ] ||
  fail "the settings file holds: $(grep OwnOccasion "$(settings_file)")"

# A restart ten seconds before its moment restores it, chosen.
start_at '2026-12-20 09:14:50'
wait_for 5 described_as 'Till Launch - 2026-12-20 09:15: less than a minute left' ||
  fail "after a restart the description is: $(described)"
pass "a restart restores the occasion, chosen"

# Hidden, the ornament notifies at the moment, once.
menu_on_ornament
menu_keys $(down 4) Return  # Show/Hide
wait_for 5 ornament_hidden || fail "Show/Hide did not hide the ornament"
[ ! -s "$notified" ] || fail "notified before the moment: $(cat "$notified")"
wait_for 20 test -s "$notified" || fail "no notification at the moment"
IFS=$'\t' read -r at app summary <"$notified"
[ "$summary" = Launch ] && [ "$app" = Glimmerpine ] || fail "the notification says '$app' '$summary'"
late=$(awk -v at="$at" -v started="$STARTED" 'BEGIN { printf "%.3f", at - started - 10 }')
# The faked clock starts when the program does, a little after STARTED.
awk -v late="$late" 'BEGIN { exit !(late >= 0 && late < 2.5) }' || fail "notified $late s after the moment"
sleep 2
[ "$(wc -l <"$notified")" = 1 ] || fail "notified more than once: $(cat "$notified")"
pass "hidden, the ornament notifies at the moment ($late s after it), once"

# Shown again by a second start; "Remove" takes the occasion away and Christmas is chosen again.
"$GLIMMER_PROGRAM" &
wait_for 10 ornament_visible || fail "a second start did not show the ornament"
WIN=$(program_window)
# Due Date > the four, Launch, "Another Date...", "Remove" > Launch.
menu_on_ornament
menu_keys $(down 5) Right $(down 6) Right Return
wait_for 5 described_as 'Till Christmas - December 25 2026: 4 days, 14 hours, [0-9]+ minutes left' ||
  fail "after Remove the description is: $(described)"
exit_from_menu
[ "$(ini_value OwnOccasionCount)" = 0 ] && [ "$(ini_value Christmas1_Checked)" = True ] ||
  fail "after Remove the settings file holds: $(grep 'OwnOccasion\|Christmas1' "$(settings_file)")"
pass "Remove takes the occasion away"
