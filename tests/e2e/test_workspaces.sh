#!/usr/bin/env bash
# On every workspace: after a switch to workspace 2 the ornament is still on screen, and one
# tray click hides it there, also where the window manager reports a sticky window on desktop 0. Where the window manager keeps it on one workspace only (moved
# there by hand), a tray click or a second start from another workspace brings it over with
# one click instead of hiding it where nobody sees it.
source "$(dirname "$0")/lib.sh"

start_desktop
[ "$(xdotool get_num_desktops)" -ge 2 ] || xdotool set_num_desktops 2
wait_for 5 bash -c '[ "$(xdotool get_num_desktops)" -ge 2 ]' || fail "openbox has $(xdotool get_num_desktops) workspaces"
# The tray on every workspace, as a panel is.
for tray in $(xdotool search --onlyvisible --class trayer); do xdotool set_desktop_for_window "$tray" -1; done
# No stars: a twinkling star's sprite, which darkens the skin at its rim, would be in the first
# picture of the point and gone from the later ones.
mkdir -p "$(dirname "$(settings_file)")"
printf '[MainForm]\nShowRandomStars1_Checked=False\n' >"$(settings_file)"
start_program
window_geometry "$WIN"
opaque_point "$WIN"
screenshot "$E2E_DIR/before.png"
inside=$(rgb_at "$E2E_DIR/before.png" "$PX" "$PY")

on_workspace() { [ "$(xdotool get_desktop)" = "$1" ]; }
xdotool set_desktop 1
wait_for 5 on_workspace 1 || fail "the view stayed on workspace $(xdotool get_desktop)"
wait_for 5 ornament_visible || fail "the ornament is gone from workspace 2"
eventually_shows "$PX" "$PY" "$inside" ||
  fail "workspace 2 shows $(rgb_at "$E2E_DIR/probe.png" "$PX" "$PY"), not $inside, where the ornament is"
desktop=$(xprop -id "$WIN" _NET_WM_DESKTOP | grep -o '[0-9]*$')
[ "$desktop" = 4294967295 ] || fail "_NET_WM_DESKTOP is $desktop, not all workspaces"
pass "after a switch to workspace 2 the ornament is still on screen, on all workspaces"

click_window "$(tray_icon)" 1
wait_for 10 ornament_hidden || fail "one tray click on workspace 2 did not hide the ornament"
click_window "$(tray_icon)" 1
wait_for 10 ornament_visible || fail "a second tray click did not show the ornament"
pass "on workspace 2 one tray click hides it and one shows it"

# Sticky, but on desktop 0 by the window manager's account, as muffin reports it (openbox keeps
# the window on all workspaces whatever the properties say).
xprop -id "$WIN" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_STICKY
xprop -id "$WIN" -f _NET_WM_DESKTOP 32c -set _NET_WM_DESKTOP 0
click_window "$(tray_icon)" 1
wait_for 10 ornament_hidden || fail "sticky on desktop 0, one tray click on workspace 2 did not hide it"
click_window "$(tray_icon)" 1
wait_for 10 ornament_visible || fail "a second tray click did not show the sticky ornament"
# Shown, it asks for every workspace at its first paint.
on_all() { [ "$(xprop -id "$WIN" _NET_WM_DESKTOP | grep -o '[0-9]*$')" = 4294967295 ]; }
wait_for 5 on_all || fail "shown again, the ornament is on $(xprop -id "$WIN" _NET_WM_DESKTOP)"
xdotool set_desktop 0
wait_for 5 on_workspace 0 || fail "the view stayed on workspace $(xdotool get_desktop)"
wait_for 5 ornament_visible || fail "the ornament shown on workspace 2 is gone from workspace 1"
xdotool set_desktop 1
wait_for 5 on_workspace 1 || fail "the view stayed on workspace $(xdotool get_desktop)"
pass "sticky on desktop 0, one tray click on workspace 2 hides it and one shows it on both"

# The window kept to workspace 1 only, as a window manager without "all workspaces" does.
on_desktop() { [ "$(xprop -id "$WIN" _NET_WM_DESKTOP | grep -o '[0-9]*$')" = "$1" ]; }
xdotool set_desktop_for_window "$WIN" 0
wait_for 5 on_desktop 0 || fail "the window could not be moved to workspace 1"
wait_for 5 ornament_hidden || fail "the ornament still shows on workspace 2"
click_window "$(tray_icon)" 1
wait_for 10 ornament_visible || fail "a tray click from workspace 2 did not bring the ornament over"
on_desktop 1 || on_desktop 4294967295 || fail "the ornament is on $(xprop -id "$WIN" _NET_WM_DESKTOP)"
pass "kept on workspace 1, one tray click from workspace 2 brings it over"

xdotool set_desktop_for_window "$WIN" 0
wait_for 5 on_desktop 0 || fail "the window could not be moved to workspace 1"
wait_for 5 ornament_hidden || fail "the ornament still shows on workspace 2"
status=0
timeout 60 "$GLIMMER_PROGRAM" || status=$?
[ "$status" = 0 ] || fail "a second start ended with status $status"
wait_for 10 ornament_visible || fail "a second start from workspace 2 did not bring the ornament over"
pass "kept on workspace 1, a second start from workspace 2 brings it over"
