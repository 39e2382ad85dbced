# The ornament standing still, for tests that compare pictures of it: the countdown's clock is
# frozen so that every picture shows the same text, and there are no stars. Source after lib.sh.
MOMENT='2026-12-20 18:30:00'

# start_still_program: starts it and sets WIN and its X Y WIDTH HEIGHT.
start_still_program() {
  mkdir -p "$(dirname "$(settings_file)")"
  printf '[MainForm]\nShowRandomStars1_Checked=False\nchbStartup_Checked=False\n' >"$(settings_file)"
  spawn env LD_PRELOAD="$LIBFAKETIME" FAKETIME="$MOMENT" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$GLIMMER_PROGRAM"
  PROGRAM_PID=$LAST_PID
  wait_for 30 program_window || fail "the ornament did not appear"
  WIN=$(program_window)
  window_geometry "$WIN"
}

# shot NAME: the ornament's box on screen, once two pictures in a row agree.
shot() {
  local previous=$E2E_DIR/$1.previous.png
  screenshot "$E2E_DIR/screen.png"
  convert "$E2E_DIR/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$previous"
  settled() {
    screenshot "$E2E_DIR/screen.png"
    convert "$E2E_DIR/screen.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$E2E_DIR/$1.png"
    local differ
    differ=$(compare -metric AE "$previous" "$E2E_DIR/$1.png" null: 2>&1) || true
    cp "$E2E_DIR/$1.png" "$previous"
    [ "$differ" = 0 ]
  }
  sleep 0.3
  wait_for 10 settled "$1" || fail "the picture of $1 did not settle"
}
# differing A B: how many pixels differ by more than 2 of 255 in a channel.
differing() { compare -fuzz 1% -metric AE "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 || true; }
# blackened PLAIN REFERENCE: pixels pure black in PLAIN where REFERENCE is not.
blackened() {
  convert \( "$E2E_DIR/$1.png" -fill white +opaque black -negate \) \
    \( "$E2E_DIR/$2.png" -fill white +opaque black \) -compose multiply -composite \
    -format '%[fx:int(w*h*mean+.5)]' info:
}
