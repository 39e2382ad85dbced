#!/usr/bin/env bash
# What the running ornament costs on a headless desktop (Xvfb, xcompmgr, openbox): CPU time of
# the program, the X server and the compositor over a span, as % of one core (the window manager's
# beside them, outside the total), the program's wake-ups a second (context switches of all its
# threads) and its peak resident memory; then, hidden from its menu, the program's CPU and
# wake-ups over a second span. Each run starts a fresh desktop; the table ends with the median of
# each column over the runs.
#   bench/running-cost.sh [PROGRAM]     default: build-perf/glimmerpine/glimmerpine
#   RUNS=3 SETTLE=5 SPAN=60             runs, seconds before measuring, seconds measured
#   FONT_SIZE=256                       the countdown's font size in points (default: the program's)
#
#   bench/running-cost.sh --side-by-side [PROGRAM]
# measures instead, at the same time and each on a desktop (and, with cores to spare, a core) of
# its own: the ornament, a bare translucent Qt widget repainted every 220 ms (bench/bare_widget)
# and the floor (bench/floor_client, which puts only the changed boxes of the ornament's frames,
# recorded by bench/frame_boxes); then the ornament alone with a skin 2048 pixels high, and the
# time from exec to the first frame on the screen, FIRST_RUNS times (default 10) for the
# ornament and the bare widget. It prints the medians and their ratios. The tools are built
# with the benchmarks (GLIMMER_BENCHMARKS=ON) beside the program: BENCH_TOOLS=DIR elsewhere.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
side_by_side=0
if [ "${1:-}" = --side-by-side ]; then
  side_by_side=1
  shift
fi
program="$(realpath "${1:-$root/build-perf/glimmerpine/glimmerpine}")"
runs=${RUNS:-3} settle=${SETTLE:-5} span=${SPAN:-60}
[ -x "$program" ] || { echo "no program at $program (build the glimmerpine target)" >&2; exit 2; }
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # utime + stime, after the name
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# Voluntary and involuntary context switches of every thread: each is a wake-up.
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'; }

# Chimes play at :00 and :30; a measurement should not include one.
wait_clear_of_chime() {
  local need=$((2 * (settle + span) + 20)) now left
  now=$(date +%s)
  left=$((1800 - now % 1800))
  if [ "$left" -lt "$need" ]; then
    echo "waiting ${left}s for the half-hour chime to pass" >&2
    sleep $((left + 20))
  fi
}

# One run in a subshell of its own, so that the desktop's cleanup runs at its end.
# Prints: program_ticks xserver_ticks compositor_ticks peak_kb wm_ticks program_switches
#         hidden_ticks hidden_switches
measure_once() (
  export GLIMMER_PROGRAM=$program SDL_AUDIODRIVER=dummy
  # shellcheck source=../tests/e2e/lib.sh
  source "$root/tests/e2e/lib.sh"
  local xserver
  {  # only the figures go to standard output
    start_x
    xserver=$LAST_PID
    start_compositor
    start_wm
    if [ -n "${FONT_SIZE:-}" ]; then
      mkdir -p "$(dirname "$(settings_file)")"
      printf '[MainForm]\nFontSize=%s\n' "$FONT_SIZE" >"$(settings_file)"
    fi
    start_program
  } >&2
  sleep "$settle"
  local pids=("$PROGRAM_PID" "$xserver" "$COMPOSITOR_PID" "$WM_PID") before=() after=() i
  local woken=$(switches "$PROGRAM_PID")
  for i in "${pids[@]}"; do before+=("$(cpu_ticks "$i")"); done
  sleep "$span"
  for i in "${pids[@]}"; do after+=("$(cpu_ticks "$i")"); done
  woken=$(($(switches "$PROGRAM_PID") - woken))
  {  # hidden from the ornament's menu: Show/Hide
    opaque_point "$WIN"
    open_menu_at "$PX" "$PY"
    local key
    for key in Down Down Down Down Return; do xdotool key $key; sleep 0.15; done
    wait_for 5 ornament_hidden || fail "the ornament did not hide"
  } >&2
  sleep "$settle"
  local hidden_ticks hidden_woken
  hidden_ticks=$(cpu_ticks "$PROGRAM_PID") hidden_woken=$(switches "$PROGRAM_PID")
  sleep "$span"
  hidden_ticks=$(($(cpu_ticks "$PROGRAM_PID") - hidden_ticks))
  hidden_woken=$(($(switches "$PROGRAM_PID") - hidden_woken))
  echo "$((after[0] - before[0])) $((after[1] - before[1])) $((after[2] - before[2]))" \
    "$(peak_kb "$PROGRAM_PID") $((after[3] - before[3])) $woken $hidden_ticks $hidden_woken"
)

percent() { awk -v t="$1" -v hz="$ticks" -v s="$span" 'BEGIN { printf "%.3f", 100 * t / hz / s }'; }
per_second() { awk -v n="$1" -v s="$span" 'BEGIN { printf "%.1f", n / s }'; }

if [ "$side_by_side" = 1 ]; then
  # shellcheck source=bench/side-by-side.sh
  source "$root/bench/side-by-side.sh"
  exit 0
fi

results=()
for ((run = 1; run <= runs; run++)); do
  wait_clear_of_chime
  results+=("$(measure_once)")
done

echo "Over ${span}s after ${settle}s settling, ${runs} run(s); CPU as % of one core;"
echo "wake-ups a second of the program; load average before: $(cut -d' ' -f1-3 /proc/loadavg)."
printf '%-6s %9s %8s %9s %8s %8s %9s %8s | %9s %8s\n' run ornament Xvfb xcompmgr total "peak MB" \
  openbox wake/s hidden wake/s
row() {  # row LABEL program xserver compositor peak_kb wm switches hidden_ticks hidden_switches
  local p x c
  p=$(percent "$2") x=$(percent "$3") c=$(percent "$4")
  printf '%-6s %9s %8s %9s %8s %8s %9s %8s | %9s %8s\n' "$1" "$p" "$x" "$c" \
    "$(percent $(($2 + $3 + $4)))" "$(awk -v k="$5" 'BEGIN { printf "%.1f", k / 1024 }')" \
    "$(percent "$6")" "$(per_second "$7")" "$(percent "$8")" "$(per_second "$9")"
}
for ((run = 0; run < runs; run++)); do
  # shellcheck disable=SC2086
  row "$((run + 1))" ${results[run]}
done
# Median of each column on its own.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
medians=()
for column in 1 2 3 4 5 6 7 8; do
  medians+=("$(printf '%s\n' "${results[@]}" | awk -v c=$column '{ print $c }' | median)")
done
row median "${medians[@]}"
