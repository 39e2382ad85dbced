#!/usr/bin/env bash
# Only what changed reaches the screen: each box of changed pixels is handed to the X server on
# its own, so the compositor redraws those boxes and not the box around them all. The boxes are
# found in tiles of 32 pixels; side by side they join into a row (a changed stretch of the
# countdown), one above the other into a column, but none spans more than a tile both ways as
# the box around two stars, or a star and the text, does. Judged from the X server's damage on the window over three seconds, with
# stars twinkling and the countdown's seconds turning.
source "$(dirname "$0")/lib.sh"
: "${GLIMMER_DAMAGE_BOXES:?GLIMMER_DAMAGE_BOXES must name the damage_boxes helper}"

start_x
start_compositor
start_wm
start_program
sleep 1.5  # past the first showing, which paints the whole window
timeout 10 "$GLIMMER_DAMAGE_BOXES" "$WIN" 3 >"$E2E_DIR/damage" || fail "damage_boxes failed"
boxes=$(wc -l <"$E2E_DIR/damage")
[ "$boxes" -ge 10 ] || fail "only $boxes damaged boxes in 3 s: $(cat "$E2E_DIR/damage")"
wide=$(awk '$3 > 32 && $4 > 32' "$E2E_DIR/damage")
[ -z "$wide" ] || fail "damaged boxes over a tile both ways: $wide"
pass "$boxes damaged boxes in 3 s, none over a tile both ways"
