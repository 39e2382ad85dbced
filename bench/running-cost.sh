#!/usr/bin/env bash
# What the running ornament costs on a headless desktop (Xvfb, xcompmgr, openbox): CPU time of
# the program, the X server and the compositor over a span, as % of one core (the window manager's
# beside them, outside the total), and the program's peak resident memory. Each run starts a fresh
# desktop; the table ends with the median of each column over the runs.
#   bench/running-cost.sh [PROGRAM]     default: build-perf/glimmerpine/glimmerpine
#   RUNS=3 SETTLE=5 SPAN=60             runs, seconds before measuring, seconds measured
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="$(realpath "${1:-$root/build-perf/glimmerpine/glimmerpine}")"
runs=${RUNS:-3} settle=${SETTLE:-5} span=${SPAN:-60}
[ -x "$program" ] || { echo "no program at $program (build the glimmerpine target)" >&2; exit 2; }
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }  # utime + stime, after the name
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Chimes play at :00 and :30; a measurement should not include one.
wait_clear_of_chime() {
  local need=$((settle + span + 15)) now left
  now=$(date +%s)
  left=$((1800 - now % 1800))
  if [ "$left" -lt "$need" ]; then
    echo "waiting ${left}s for the half-hour chime to pass" >&2
    sleep $((left + 20))
  fi
}

# One run in a subshell of its own, so that the desktop's cleanup runs at its end.
# Prints: program_ticks xserver_ticks compositor_ticks peak_kb wm_ticks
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
    start_program
  } >&2
  sleep "$settle"
  local pids=("$PROGRAM_PID" "$xserver" "$COMPOSITOR_PID" "$WM_PID") before=() after=() i
  for i in "${pids[@]}"; do before+=("$(cpu_ticks "$i")"); done
  sleep "$span"
  for i in "${pids[@]}"; do after+=("$(cpu_ticks "$i")"); done
  echo "$((after[0] - before[0])) $((after[1] - before[1])) $((after[2] - before[2]))" \
    "$(peak_kb "$PROGRAM_PID") $((after[3] - before[3]))"
)

percent() { awk -v t="$1" -v hz="$ticks" -v s="$span" 'BEGIN { printf "%.3f", 100 * t / hz / s }'; }

results=()
for ((run = 1; run <= runs; run++)); do
  wait_clear_of_chime
  results+=("$(measure_once)")
done

echo "Over ${span}s after ${settle}s settling, ${runs} run(s); CPU as % of one core."
printf '%-6s %9s %8s %9s %8s %8s %9s\n' run ornament Xvfb xcompmgr total "peak MB" openbox
row() {  # row LABEL program xserver compositor peak_kb wm
  local p x c
  p=$(percent "$2") x=$(percent "$3") c=$(percent "$4")
  printf '%-6s %9s %8s %9s %8s %8s %9s\n' "$1" "$p" "$x" "$c" "$(percent $(($2 + $3 + $4)))" \
    "$(awk -v k="$5" 'BEGIN { printf "%.1f", k / 1024 }')" "$(percent "$6")"
}
for ((run = 0; run < runs; run++)); do
  # shellcheck disable=SC2086
  row "$((run + 1))" ${results[run]}
done
# Median of each column on its own.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
medians=()
for column in 1 2 3 4 5; do
  medians+=("$(printf '%s\n' "${results[@]}" | awk -v c=$column '{ print $c }' | median)")
done
row median "${medians[@]}"
