#!/usr/bin/env bash
# On Plasma 6, Qt programs load Plasma's platform theme, whose tray icon is an item of its own.
# The panel gets exactly one item from the program, the theme's, whether its watcher was there at
# the start, came later or restarted, and that item's Activate hides and shows the ornament.
# Exit status 77 skips where Plasma's platform theme for Qt 6 is not installed (Debian 12).
source "$(dirname "$0")/lib.sh"
skip() { echo "skipped: $*"; exit 77; }

theme=$(compgen -G '/usr/lib/*/qt6/plugins/platformthemes/KDEPlasmaPlatformTheme6.so' | head -1) ||
  skip "no Plasma platform theme for Qt 6 (plasma-integration)"

start_x
start_compositor
start_wm
start_audio
start_session_bus
# What a Plasma 6 session tells its programs; Qt picks the theme from it.
export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=6

items=$E2E_DIR/items
start_watcher() {
  rm -f "$items" "$items.ready"
  spawn /usr/bin/python3 "$(dirname "$0")/status_notifier_watcher.py" "$items"
  WATCHER_PID=$LAST_PID
  wait_for 10 test -f "$items.ready" || fail "the stand-in watcher did not take its name"
}
stop_watcher() {
  kill "$WATCHER_PID"
  wait "$WATCHER_PID" 2>/dev/null || true
}
bus_pid() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" | awk '{print $2}'
}
# expect_one_item WHEN: the watcher got an item of the program, whose Activate hides and shows
# the ornament, and no other: a second one would come with the first, and the two round trips
# through the program give it the time.
expect_one_item() {
  wait_for 10 grep -q . "$items" || fail "$1: the watcher got no item"
  local service path
  read -r service path <"$items"
  [ "$(bus_pid "$service")" = "$PROGRAM_PID" ] || fail "$1: the item $service is not the program's"
  dbus-send --session --type=method_call --dest="$service" "$path" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0
  wait_for 10 ornament_hidden || fail "$1: the item's Activate did not hide the ornament"
  dbus-send --session --type=method_call --dest="$service" "$path" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0
  wait_for 10 ornament_visible || fail "$1: a second Activate did not show the ornament"
  [ "$(wc -l <"$items")" = 1 ] || fail "$1: the watcher got $(wc -l <"$items") items: $(cat "$items")"
  pass "$1: one item, $service$path, whose Activate hides and shows the ornament"
}

for when in "a watcher there at the start" "a watcher that came later"; do
  if [ "$when" = "a watcher there at the start" ]; then start_watcher; fi
  start_program
  grep -qF "$theme" "/proc/$PROGRAM_PID/maps" || fail "the program did not load $theme"
  if [ "$when" = "a watcher that came later" ]; then start_watcher; fi
  expect_one_item "$when"
  stop_watcher
  start_watcher
  expect_one_item "$when, then restarted"
  stop_watcher
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
done
