#!/usr/bin/env bash
# Start after start, with every core kept busy beside it, on three desktops: a window manager
# without a compositor, one with a compositor, and a bare X server. Each start gets a fresh X
# server and begins right after its window manager, as a login does; its window must be mapped
# within 10 seconds and then show the skin on the screen. START_LOOP_RUNS starts per desktop:
# 10 by default, 50 for a thorough run by hand.
source "$(dirname "$0")/lib.sh"

RUNS=${START_LOOP_RUNS:-10}
LIMIT=10

make_program_folder "$E2E_DIR/program"
make_test_skin "$E2E_DIR/program/skins/nice4.png"
for ((core = 0; core < $(nproc); core++)); do spawn bash -c 'while :; do :; done'; done
BUSY_PIDS=("${E2E_PIDS[@]}")

# The skin's opaque red half, where the window is.
skin_shows() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  screen_shows $((X + WIDTH / 2 - 50)) $((Y + 100)) "255 0 0"
}

stop_desktop() {  # ends everything this start started, keeping the cores busy
  local i
  for ((i = ${#E2E_PIDS[@]} - 1; i >= ${#BUSY_PIDS[@]}; i--)); do
    kill "${E2E_PIDS[i]}" 2>/dev/null || true
    wait "${E2E_PIDS[i]}" 2>/dev/null || true
  done
  E2E_PIDS=("${BUSY_PIDS[@]}")
}

seconds() { echo "$(($1 / 1000)).$(printf %03d $(($1 % 1000)))"; }

# What became of a window that did not show: its map state, its states, and whether the window
# manager took it in.
describe_ornament() {
  local id
  for id in $(xdotool search --all --pid "$PROGRAM_PID" --name '^FREE Glimmerpine$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "FREE Glimmerpine" ] || continue
    xwininfo -id "$id" | grep -E 'Absolute|Map State|Override'
    xprop -id "$id" WM_STATE _NET_WM_STATE _NET_WM_WINDOW_TYPE
    printf '%s: %s\n' "$id" "$(xprop -root _NET_CLIENT_LIST)"
  done
  ps -o pid,stat,time,cmd -p "$PROGRAM_PID"
}

# Every start is counted; a failed one is described and the loop goes on, so that a run by hand
# gives the whole tally.
total=0 shown=0 worst=0 failures=()
for desktop in "window manager" "window manager and compositor" "no window manager"; do
  slowest=0 passed=0
  for ((run = 1; run <= RUNS; run++)); do
    rm -rf "$XDG_CONFIG_HOME/Verholt" "$E2E_DIR/display"
    start_x
    case $desktop in
      "window manager") start_wm ;;
      "window manager and compositor") start_compositor; start_wm ;;
    esac
    began=$(date +%s%N)
    spawn "$CLOCKED" "$GLIMMER_PROGRAM"
    PROGRAM_PID=$LAST_PID
    total=$((total + 1))
    if ! wait_for $LIMIT program_window; then
      failures+=("start $run on a desktop with $desktop: no ornament after ${LIMIT} s")
      echo "${failures[-1]}:" >&2
      describe_ornament >&2 || true
      stop_desktop
      continue
    fi
    took=$((($(date +%s%N) - began) / 1000000))
    [ $took -gt $worst ] && worst=$took
    [ $took -gt $slowest ] && slowest=$took
    # Mapped is not yet seen: the skin must be on the screen, shaped or blended.
    if wait_for 5 skin_shows "$(program_window)"; then
      shown=$((shown + 1)) passed=$((passed + 1))
    else
      failures+=("start $run on a desktop with $desktop: the window shows no skin")
    fi
    stop_desktop
  done
  echo "$desktop: $passed of $RUNS starts showed the ornament, the slowest mapped after $(seconds $slowest) s"
done
echo "starts: $total, shown: $shown, slowest: $(seconds $worst) s"
[ ${#failures[@]} = 0 ] || fail "$(printf '%s; ' "${failures[@]}")"
pass "every start showed the ornament"
