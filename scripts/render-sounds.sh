#!/usr/bin/env bash
# Renders the chime sounds from their scores (assets/sounds) into data/sounds as mp3,
# and the short test chime into tests/fixtures/sound. Needs the "assets" package set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$root/assets/sounds/chimes.py" "$work" JingleBells Westminster MusicBox ShortBell
mkdir -p "$root/data/sounds" "$root/tests/fixtures/sound"
encode() { lame --quiet --nohist -q 2 -b 160 "$1" "$2"; }
for name in JingleBells Westminster MusicBox; do
  encode "$work/$name.wav" "$root/data/sounds/$name.mp3"
done
encode "$work/ShortBell.wav" "$root/tests/fixtures/sound/ShortBell.mp3"

for f in "$root"/data/sounds/*.mp3 "$root"/tests/fixtures/sound/*.mp3; do
  sox "$f" -n stat 2>&1 | awk -v f="${f#"$root"/}" '
    /Length/ {len=$3} /Maximum amplitude/ {pk=$3} /RMS +amplitude/ {rms=$3}
    END {printf "%-38s %5.2f s  peak %6.2f dBFS  RMS %6.2f dBFS\n", f, len, 20*log(pk)/log(10), 20*log(rms)/log(10)}'
done
