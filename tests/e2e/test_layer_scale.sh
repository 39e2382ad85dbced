#!/usr/bin/env bash
# The native ornament on a scaled output (sway): at scale 2 the screen shows the program's own
# frame for that scale pixel for pixel; at 1.5 the program hands the compositor buffers of the
# output's own resolution (480x594 for its 320x396 surface) and draws the frame for 1.5 into
# them, so that nothing is scaled on its side. Skipped (77) on a build without LayerShellQt, or
# without sway.
: "${GLIMMER_PROGRAM:?GLIMMER_PROGRAM must name the built program}"
ldd "$GLIMMER_PROGRAM" | grep -q libLayerShellQtInterface || { echo "skip: built without LayerShellQt"; exit 77; }
for tool in sway swaymsg grim swaybg setpriv unshare; do
  command -v "$tool" >/dev/null || { echo "skip: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/own_namespace.sh"
in_own_namespace 200 "$0" "$@"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wlroots.sh"

MOMENT='2026-12-20 18:30:00'
SAVED_X=200 SAVED_Y=120

# on_scaled_output SCALE: the program shows on sway's output at that scale, with its Wayland
# requests logged, the clock frozen and no stars.
on_scaled_output() {
  XVFB_SCREEN=1100x800 start_x
  start_wlroots sway
  local sock
  sock=$(compgen -G "$WL_DIR/run/sway-ipc.*.sock" | head -1)
  setpriv --reuid=$WL_UID --regid=$WL_UID --clear-groups env SWAYSOCK="$sock" \
    timeout 10 swaymsg output '*' scale "$1" >/dev/null || fail "scale $1: swaymsg failed"
  mkdir -p "$(dirname "$(settings_file)")"
  printf '[MainForm]\nNormPos=%d,%d,%d,%d\nShowRandomStars1_Checked=False\nchbStartup_Checked=False\n' \
    $SAVED_X $SAVED_Y $((SAVED_X + 396)) $((SAVED_Y + 353)) >"$(settings_file)"
  : >"$E2E_DIR/wayland.log"
  env -u QT_QPA_PLATFORM -u DISPLAY XDG_CURRENT_DESKTOP=sway WAYLAND_DEBUG=client LD_PRELOAD="$LIBFAKETIME" \
    FAKETIME="$MOMENT" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$GLIMMER_PROGRAM" \
    >>"$E2E_DIR/program.log" 2>>"$E2E_DIR/wayland.log" &
  E2E_PIDS+=($!)
  "$GLIMMER_PROGRAM" --render-frame "$E2E_DIR/frame.png" --scale "$1" --at "$MOMENT" --no-stars ||
    fail "scale $1: --render-frame failed"
}

# The opaque pixels of the frame that lie on the output, against the screen: how many differ.
# x0 y0: where the frame's corner is on the screen, in the output's pixels.
opaque_pixels_differing() {
  local x0=$1 y0=$2 fw fh sw sh w h
  read -r fw fh <<<"$(identify -format '%w %h' "$E2E_DIR/frame.png")"
  wl_shot "$E2E_DIR/screen.png" || return 1
  read -r sw sh <<<"$(identify -format '%w %h' "$E2E_DIR/screen.png")"
  w=$((fw < sw - x0 ? fw : sw - x0)) h=$((fh < sh - y0 ? fh : sh - y0))
  convert "$E2E_DIR/screen.png" -crop "${w}x$h+$x0+$y0" +repage -depth 8 "rgb:$E2E_DIR/shown.rgb"
  convert "$E2E_DIR/frame.png" -crop "${w}x$h+0+0" +repage -depth 8 "rgba:$E2E_DIR/frame.rgba"
  python3 - "$E2E_DIR/shown.rgb" "$E2E_DIR/frame.rgba" <<'PY'
import sys
shown, frame = (open(p, "rb").read() for p in sys.argv[1:3])
opaque = differ = 0
for k in range(len(frame) // 4):
    if frame[4 * k + 3] != 255:
        continue
    opaque += 1
    if any(abs(frame[4 * k + c] - shown[3 * k + c]) > 2 for c in range(3)):
        differ += 1
print(differ if opaque > 10000 else "too few")
PY
}

on_scaled_output 2
shows_frame_exactly() { [ "$(opaque_pixels_differing $((SAVED_X * 2)) $((SAVED_Y * 2)))" = 0 ]; }
wait_for 30 shows_frame_exactly ||
  fail "scale 2: $(opaque_pixels_differing $((SAVED_X * 2)) $((SAVED_Y * 2))) opaque pixels differ from the frame for scale 2"
pass "scale 2: the screen shows the frame for scale 2 pixel for pixel"
end_desktop

on_scaled_output 1.5
# Qt takes sway's preferred scale (180/120) and gives its buffers the output's resolution, the
# surface staying 320x396; sway's own renderer then composites them.
buffer_of_device_size() { grep -q 'create_buffer(new id wl_buffer#[0-9]*, 0, 480, 594,' "$E2E_DIR/wayland.log"; }
wait_for 30 buffer_of_device_size ||
  fail "scale 1.5: no 480x594 buffer: $(grep -o 'create_buffer([^)]*)' "$E2E_DIR/wayland.log" | sort -u | tr '\n' ' ')"
grep -q 'preferred_scale(180)' "$E2E_DIR/wayland.log" || fail "scale 1.5: sway offered no fractional scale"
grep -o 'set_destination([0-9]*, [0-9]*)' "$E2E_DIR/wayland.log" | sort -u | grep -qx 'set_destination(320, 396)' ||
  fail "scale 1.5: the surface is not 320x396: $(grep -o 'set_destination([^)]*)' "$E2E_DIR/wayland.log" | sort -u)"
[ "$(identify -format '%w %h' "$E2E_DIR/frame.png")" = "480 593" ] ||
  fail "scale 1.5: the frame for 1.5 is $(identify -format '%wx%h' "$E2E_DIR/frame.png"), not 480x593"
pass "scale 1.5: 480x594 buffers for the 320x396 surface, the frame drawn for 1.5"
end_desktop
