#!/usr/bin/env bash
# The tray icon over D-Bus: with a StatusNotifierWatcher and host on the session bus (and no
# XEmbed tray), the program registers its item, and the item's Activate hides and shows the
# ornament as a click on the icon does; its ContextMenu opens the menu. A panel that restarts
# gets the item again.
source "$(dirname "$0")/lib.sh"

start_x
start_compositor
start_wm
start_audio

start_session_bus

items=$E2E_DIR/items
spawn /usr/bin/python3 "$(dirname "$0")/status_notifier_watcher.py" "$items"
watcher=$LAST_PID
wait_for 10 test -f "$items.ready" || fail "the stand-in watcher did not take its name"

start_program
wait_for 10 grep -q . "$items" || fail "the program registered no StatusNotifierItem"
read -r service path <"$items"
item_property() {
  dbus-send --session --print-reply=literal --dest="$service" "$path" \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$1"
}
[[ "$(item_property Status)" == *Active* ]] || fail "item status: $(item_property Status)"
[[ "$(item_property ToolTip)" == *"Free Glimmerpine"* ]] || fail "item tip: $(item_property ToolTip)"
# The panel shows the item, and names it to a screen reader, by its title.
[[ "$(item_property Title)" == *"Glimmerpine"* ]] || fail "item title: $(item_property Title)"
tray_icon >/dev/null && fail "an XEmbed tray icon exists beside the item"
pass "the item $service$path is registered, active, with its title and tip"

activate() {
  dbus-send --session --type=method_call --dest="$service" "$path" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0
}
activate
wait_for 10 ornament_hidden || fail "Activate did not hide the ornament"
activate
wait_for 10 ornament_visible || fail "a second Activate did not show the ornament"
[ "$(ini_value Visible)" = 0 ] || fail "hiding through the item did not save"
pass "Activate hides and shows the ornament"

# Qt's item passes a host's ContextMenu on without the host's point: the menu opens at the pointer.
xdotool mousemove 400 300
item_call=(dbus-send --session --type=method_call --dest="$service" "$path")
"${item_call[@]}" org.kde.StatusNotifierItem.ContextMenu int32:20 int32:10
wait_for 5 popup_menus || fail "ContextMenu opened no menu"
read -r _ mx my _ _ < <(popup_menus | head -1)
[ "$mx,$my" = "400,300" ] || fail "the menu opened at $mx,$my, not at the pointer (400,300)"
xdotool key Escape
wait_for 5 no_popup_menu || fail "the menu stayed open"
pass "ContextMenu opens the menu at the pointer"

kill "$watcher"
wait "$watcher" 2>/dev/null || true
rm -f "$items" "$items.ready"
spawn /usr/bin/python3 "$(dirname "$0")/status_notifier_watcher.py" "$items"
wait_for 10 test -f "$items.ready" || fail "the restarted watcher did not take its name"
wait_for 10 grep -q . "$items" || fail "the restarted watcher got no item"
[ "$(cat "$items")" = "$service $path" ] || fail "a restarted watcher got $(cat "$items")"
pass "a restarted watcher gets the same item again"
