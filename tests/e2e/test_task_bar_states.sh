#!/usr/bin/env bash
# Off task bars from the first map: the window is mapped with skip-taskbar and skip-pager in its
# _NET_WM_STATE, which a window manager reads when it takes the window in, so no task bar shows
# a button for it even for a moment. With no window manager, nobody but the program writes the
# property, and what it holds once mapped is what it was mapped with.
source "$(dirname "$0")/lib.sh"

start_x
start_compositor
start_tray
start_audio

skips_both() {
  local states
  states=$(xprop -id "$WIN" _NET_WM_STATE)
  [[ "$states" == *_NET_WM_STATE_SKIP_TASKBAR* && "$states" == *_NET_WM_STATE_SKIP_PAGER* ]]
}

start_program
skips_both || fail "first mapped with $(xprop -id "$WIN" _NET_WM_STATE)"
pass "first mapped with skip-taskbar and skip-pager"

click_window "$(tray_icon)" 1
wait_for 10 ornament_hidden || fail "a tray click did not hide the ornament"
# A window manager removes the states of a window withdrawn.
xprop -id "$WIN" -remove _NET_WM_STATE
click_window "$(tray_icon)" 1
wait_for 10 ornament_visible || fail "a second tray click did not show the ornament"
skips_both || fail "mapped again with $(xprop -id "$WIN" _NET_WM_STATE)"
pass "mapped again with skip-taskbar and skip-pager"
