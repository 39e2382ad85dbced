#!/usr/bin/env bash
# GNOME Shell on X11 hosts the items (its AppIndicator extension, on the shell's own bus
# connection) and has an XEmbed tray too: the icon is an XEmbed one there, with no item, so that
# one left click hides and shows the ornament and a right click opens the menu. A stand-in
# watcher that also holds org.gnome.Shell plays the shell, trayer its XEmbed tray.
source "$(dirname "$0")/lib.sh"

start_desktop
start_session_bus

items=$E2E_DIR/items
spawn /usr/bin/python3 "$(dirname "$0")/status_notifier_watcher.py" "$items" org.gnome.Shell
wait_for 10 test -f "$items.ready" || fail "the stand-in watcher did not take its names"

start_program
wait_for 10 tray_icon >/dev/null || fail "no XEmbed icon docked in the tray"
! grep -q . "$items" || fail "an item registered beside the XEmbed icon: $(cat "$items")"
pass "the icon is an XEmbed one, with no item"

click_window "$(tray_icon)" 1
wait_for 10 ornament_hidden || fail "one left click on the icon did not hide the ornament"
click_window "$(tray_icon)" 1
wait_for 10 ornament_visible || fail "the next left click did not show the ornament"
pass "one left click hides the ornament, the next shows it"

click_window "$(tray_icon)" 3
wait_for 5 popup_menus || fail "a right click on the icon opened no menu"
xdotool key Escape
wait_for 5 no_popup_menu || fail "the menu stayed open"
ornament_visible || fail "the right click hid the ornament"
pass "a right click opens the menu"
