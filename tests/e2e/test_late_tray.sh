#!/usr/bin/env bash
# A tray at any moment: a StatusNotifierWatcher that appears 3 s after the program (a panel
# started later, as at login) gets the item, whose Activate hides and shows the ornament and
# whose ContextMenu opens the menu at the given point; a watcher that restarts gets it again. An
# XEmbed tray that comes while the item is up (Xfce's panel, which hosts both, takes the tray's
# selection after its watcher came) shows Qt's own icon, and the item goes: one icon, not two.
source "$(dirname "$0")/lib.sh"

start_x
start_compositor
start_wm
start_audio

start_session_bus

items=$E2E_DIR/items
start_watcher() {
  rm -f "$items" "$items.ready"
  spawn /usr/bin/python3 "$(dirname "$0")/status_notifier_watcher.py" "$items"
  WATCHER_PID=$LAST_PID
  wait_for 10 test -f "$items.ready" || fail "the stand-in watcher did not take its name"
}

start_program
sleep 3
start_watcher
wait_for 10 grep -q . "$items" || fail "the watcher that came 3 s after the program got no item"
read -r service path <"$items"
item_property() {
  dbus-send --session --print-reply=literal --dest="$service" "$path" \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem "string:$1"
}
[[ "$(item_property Status)" == *Active* ]] || fail "item status: $(item_property Status)"
[[ "$(item_property ToolTip)" == *"Free Glimmerpine"* ]] || fail "item tip: $(item_property ToolTip)"
# The 16 px picture: a struct of width, height and its bytes.
[[ "$(item_property IconPixmap)" == *"int32 16"* ]] || fail "item icon: $(item_property IconPixmap | head -5)"
pass "a watcher that came later got the item $service$path, active, with the tip and icon"

item_call() {
  dbus-send --session --type=method_call --dest="$service" "$path" "org.kde.StatusNotifierItem.$1" \
    int32:"$2" int32:"$3"
}
item_call Activate 0 0
wait_for 10 ornament_hidden || fail "Activate did not hide the ornament"
item_call Activate 0 0
wait_for 10 ornament_visible || fail "a second Activate did not show the ornament"
pass "Activate hides and shows the ornament"

item_call ContextMenu 300 200
wait_for 5 popup_menus || fail "ContextMenu opened no menu"
read -r _ mx my _ _ < <(popup_menus | head -1)
[ "$mx,$my" = "300,200" ] || fail "the menu opened at $mx,$my, not at 300,200"
xdotool key Escape
wait_for 5 no_popup_menu || fail "the menu stayed open"
pass "ContextMenu opens the menu at the host's point"

# The panel restarts: its new watcher gets the item again.
kill "$WATCHER_PID"
wait "$WATCHER_PID" 2>/dev/null || true
start_watcher
wait_for 10 grep -q . "$items" || fail "the restarted watcher got no item"
pass "a restarted watcher gets the item again"

# An XEmbed tray comes: the item's name goes from the bus, and Qt's icon docks in the tray, where
# a click hides the ornament.
name_on_bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q "boolean true"
}
read -r service path < <(tail -1 "$items")
name_on_bus "$service" || fail "the item's name $service is not on the bus"
start_tray
item_gone() { ! name_on_bus "$service"; }
wait_for 10 item_gone ||
  fail "the item stayed on the bus beside the XEmbed tray"
wait_for 10 tray_icon || fail "no icon docked in the XEmbed tray"
click_window "$(tray_icon)" 1
wait_for 10 ornament_hidden || fail "a click on the docked icon did not hide the ornament"
pass "an XEmbed tray that comes takes Qt's icon, and the item goes from the bus"
