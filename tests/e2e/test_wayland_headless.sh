#!/usr/bin/env bash
# The ornament in weston's headless backend, a Wayland desktop with no X server beneath it: it
# appears through XWayland with the wallpaper through its transparent parts, and a second start
# hands over to it. Nothing here sends input: that backend has no seat (see test_wayland).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/weston.sh"

start_weston headless-backend.so
expect_ornament_in_weston

"$GLIMMER_PROGRAM" || fail "a second start ended with status $?"
ornaments() {
  local id
  for id in $(xdotool search --onlyvisible --name '^FREE Glimmerpine$'); do
    [ "$(xdotool getwindowname "$id")" = "FREE Glimmerpine" ] && echo "$id"
  done
}
[ "$(ornaments | wc -l)" = 1 ] || fail "a second start left $(ornaments | wc -l) ornaments"
alive || fail "the first ornament ended when the second start handed over"
pass "a second start hands over and exits 0, one ornament stays"
