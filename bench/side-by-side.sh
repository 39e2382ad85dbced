# shellcheck shell=bash
# The side-by-side mode of running-cost.sh, sourced by it (see there): $program, $root, $runs,
# $settle and $span are set.
tools=$(realpath "${BENCH_TOOLS:-$(dirname "$program")/../bench}")
first_runs=${FIRST_RUNS:-10}
for tool in frame_boxes floor_client bare_widget first_frame; do
  [ -x "$tools/$tool" ] || { echo "no $tools/$tool (build with -DGLIMMER_BENCHMARKS=ON)" >&2; exit 2; }
done
work=$(mktemp -d /tmp/glimmer-side-by-side.XXXXXX)
trap 'cat "$work/first.errors" >&2 2>/dev/null; rm -rf "$work"' EXIT

# CPU time in nanoseconds of every thread of a process, finer than the clock ticks of stat.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d", s }'; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The frames the ornament shows over a minute, for the floor and the bare widget.
timeout 120 "$tools/frame_boxes" "$work/frames.bin" 273 ${FONT_SIZE:+"$FONT_SIZE"} >/dev/null 2>&1 ||
  { echo "frame_boxes failed" >&2; exit 1; }
# A skin 2048 pixels high, drawn from the default one.
timeout 60 convert "$root/data/skins/nice4.png" -resize x2048 "PNG32:$work/big.png"

# One client on a desktop of its own, on core $2 when given; prints: own_ns xserver_ns
# compositor_ns peak_kb switches.
measure_client() (
  local kind=$1 core=${2:-}
  [ -z "$core" ] || taskset -pc "$core" "$BASHPID" >/dev/null
  export GLIMMER_PROGRAM=$program SDL_AUDIODRIVER=dummy
  # shellcheck source=../tests/e2e/lib.sh
  source "$root/tests/e2e/lib.sh"
  {
    start_x
    local xserver=$LAST_PID
    start_compositor
    start_wm
    sleep 1  # openbox drops a map request that comes while it is still starting
    case $kind in
      ornament | ornament-2048)
        mkdir -p "$(dirname "$(settings_file)")"
        {
          echo '[MainForm]'
          [ -z "${FONT_SIZE:-}" ] || echo "FontSize=$FONT_SIZE"
          if [ "$kind" = ornament-2048 ]; then
            mkdir -p "$HOME/.local/share/glimmerpine/skins"
            cp "$work/big.png" "$HOME/.local/share/glimmerpine/skins/big.png"
            echo 'sSkinName=big'
          fi
        } >"$(settings_file)"
        spawn timeout $((settle + span + 60)) "$program" ;;
      bare) spawn timeout $((settle + span + 60)) "$tools/bare_widget" "$work/frames.bin" ;;
      floor) spawn timeout $((settle + span + 60)) "$tools/floor_client" "$work/frames.bin" ;;
    esac
    # timeout's child is the client.
    sleep 1
    local client
    client=$(pgrep -P "$LAST_PID" | head -1)
  } >&2
  sleep "$settle"
  local pids=("$client" "$xserver" "$COMPOSITOR_PID") before=() after=() i
  local woken
  woken=$(cat /proc/"$client"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }')
  for i in "${pids[@]}"; do before+=("$(cpu_ns "$i")"); done
  sleep "$span"
  for i in "${pids[@]}"; do after+=("$(cpu_ns "$i")"); done
  woken=$(($(cat /proc/"$client"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }') - woken))
  echo "$((after[0] - before[0])) $((after[1] - before[1])) $((after[2] - before[2]))" \
    "$(awk '/^VmHWM:/ { print $2 }' "/proc/$client/status")" "$woken"
)

# The time to the first frame, $first_runs times on one desktop; prints the median in ms.
first_frames() (
  local kind=$1
  export GLIMMER_PROGRAM=$program SDL_AUDIODRIVER=dummy
  # shellcheck source=../tests/e2e/lib.sh
  source "$root/tests/e2e/lib.sh"
  { start_x; start_compositor; start_wm; sleep 1; } >&2
  local i
  for ((i = 0; i < first_runs; i++)); do
    case $kind in
      ornament) timeout 30 "$tools/first_frame" "$program" ;;
      bare) timeout 30 "$tools/first_frame" "$tools/bare_widget" "$work/frames.bin" ;;
    esac
    sleep 0.5
  done 2>>"$work/first.errors" | median
)

cores=$(nproc)
core_of() { [ "$cores" -ge 8 ] && echo $((cores - 1 - $1)) || true; }
kinds=(ornament bare floor ornament-2048)
for ((run = 1; run <= runs; run++)); do
  wait_clear_of_chime
  for k in "${!kinds[@]}"; do
    measure_client "${kinds[k]}" "$(core_of "$k")" >"$work/${kinds[k]}.$run" &
  done
  wait
done
first_frames ornament >"$work/first.ornament" &
first_frames bare >"$work/first.bare" &
wait

# column KIND N: the median over the runs of the Nth figure.
column() { cat "$work/$1".* | awk -v c="$2" '{ print $c }' | median; }
pct() { awk -v ns="$1" -v s="$span" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / s }'; }
echo "Side by side over ${span}s after ${settle}s settling, ${runs} run(s), medians; CPU as % of"
echo "one core from schedstat; load average before: $(cut -d' ' -f1-3 /proc/loadavg)."
printf '%-16s %10s %10s %10s %10s %10s %8s %10s\n' "" own Xvfb xcompmgr together wake/s \
  "peak MB" "first ms"
declare -A own total xserver peak first
for kind in "${kinds[@]}"; do
  o=$(column "$kind" 1) x=$(column "$kind" 2) c=$(column "$kind" 3)
  own[$kind]=$(pct "$o") xserver[$kind]=$(pct "$x") total[$kind]=$(pct $((o + x + c)))
  peak[$kind]=$(awk -v k="$(column "$kind" 4)" 'BEGIN { printf "%.1f", k / 1024 }')
  first[$kind]=$(cat "$work/first.$kind" 2>/dev/null || echo -)
  printf '%-16s %10s %10s %10s %10s %10s %8s %10s\n' "$kind" "${own[$kind]}" "${xserver[$kind]}" \
    "$(pct "$c")" "${total[$kind]}" \
    "$(awk -v n="$(column "$kind" 5)" -v s="$span" 'BEGIN { printf "%.1f", n / s }')" \
    "${peak[$kind]}" "${first[$kind]}"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
echo
echo "own CPU against the floor's:                          $(ratio "${own[ornament]}" "${own[floor]}")x (goal at most 2)"
echo "own CPU with X server and compositor, against floor's: $(ratio "${total[ornament]}" "${total[floor]}")x (goal at most 1.3)"
echo "peak RSS against the bare widget's:                   $(ratio "${peak[ornament]}" "${peak[bare]}")x," \
  "$(awk -v a="${peak[ornament]}" -v b="${peak[bare]}" 'BEGIN { printf "%+.1f", a - b }') MB (goal at most +3 MB)"
echo "first frame against the bare widget's:                $(ratio "${first[ornament]}" "${first[bare]}")x (goal at most 1)"
echo "X server's CPU, 2048-pixel skin against the default:  $(ratio "${xserver[ornament-2048]}" "${xserver[ornament]}")x" \
  "(${xserver[ornament-2048]} % and ${xserver[ornament]} %; goal at most 1.5)"
