#!/usr/bin/env bash
# Chimes heard on a real audio server: the clock is set a few seconds before a full
# hour and the null sink's monitor is recorded.
source "$(dirname "$0")/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

BUILT=$(dirname "$GLIMMER_PROGRAM")
start_desktop

# chime_at SOUND SECONDS: runs the program until a few seconds past a full hour with the
# given sound, recording what it plays.
chime_at() {
  local sound=$1 seconds=$2
  mkdir -p "$XDG_CONFIG_HOME/Verholt"
  printf '[MainForm]\nsSoundName=%s\n' "$sound" > "$(settings_file)"
  spawn parecord --latency-msec=20 -d test_sink.monitor --file-format=wav "$E2E_DIR/$sound.wav"
  local recorder=$LAST_PID
  FAKETIME_AT='2026-12-24 10:59:53' start_program
  sleep "$seconds"
  # Gone (its settings saved) before the next start.
  kill "$PROGRAM_PID" "$recorder"
  wait_for 30 bash -c "! kill -0 $PROGRAM_PID" || fail "the program did not end"
  wait "$PROGRAM_PID" "$recorder" 2>/dev/null || true
}

# plays_at SOUND GAIN_DB TOLERANCE FROM TO [FROM TO ...]: the recording of SOUND, aligned on its
# onset, is GAIN_DB below the file itself in every span (ms after the onset).
plays_at() {
  local sound=$1; shift
  sox "$BUILT/sounds/$sound.mp3" -b 16 "$E2E_DIR/$sound-ref.wav"
  python3 - "$HERE" "$E2E_DIR/$sound.wav" "$E2E_DIR/$sound-ref.wav" "$@" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import loudness as L
rec, ref = L.windows(sys.argv[2]), L.windows(sys.argv[3])
expected, tolerance, *spans = map(float, sys.argv[4:])
t0, r0 = L.onset_ms(rec), L.onset_ms(ref)
assert t0 is not None, "no chime was heard"
for a, b in zip(spans[::2], spans[1::2]):
    gain = L.level_db(rec, t0 + a, t0 + b) - L.level_db(ref, r0 + a, r0 + b)
    print(f"onset {t0:.0f} ms; {a:.0f}-{b:.0f} ms: {gain:.2f} dB")
    assert abs(gain - expected) < tolerance, f"{gain:.2f} dB, expected {expected} dB"
PY
}

# The real default chime is heard at volume 60 (-24.4 dB).
chime_at JingleBells 12
plays_at JingleBells -24.44 1.0 500 2800 || fail "default chime level"
pass "the default chime sounds on the full hour at volume 60"

# Its envelope, measured on a steady tone standing in for the default sound.
make_program_folder "$E2E_DIR/program"
sox -n -r 44100 -c 2 "$E2E_DIR/program/sounds/JingleBells.mp3" synth 8 sine 440 vol 0.5
sox "$E2E_DIR/program/sounds/JingleBells.mp3" -b 16 "$E2E_DIR/tone.wav"
chime_at JingleBells 12
python3 - "$HERE" "$E2E_DIR/JingleBells.wav" "$E2E_DIR/tone.wav" <<'PY' || fail "default chime envelope"
import sys
sys.path.insert(0, sys.argv[1])
import loudness as L
rec = L.windows(sys.argv[2])
tone = L.level_db(L.windows(sys.argv[3]), 500, 2800)  # the tone at full volume
t0 = L.onset_ms(rec)
assert t0 is not None, "no chime was heard"
gain = lambda a, b: L.level_db(rec, t0 + a, t0 + b) - tone
held = gain(500, 2800)
print(f"held {held:.2f} dB; first 50 ms {gain(0, 50):.2f}; 300-350 ms {gain(300, 350):.2f}; "
      f"4000-4050 ms {gain(4000, 4050):.2f}")
assert abs(held - (-24.44)) < 0.5, f"held at {held:.2f} dB, expected volume 60"
assert gain(0, 50) < held - 5, "no swell from silence"
assert abs(gain(300, 350) - held) < 1, "the swell does not reach 60 within 300 ms"
assert gain(4000, 4050) < held - 5, "no fade after three seconds"
end = L.silence_ms(rec, t0=t0) - t0
print(f"silent {end:.0f} ms after the onset")
assert 4200 <= end <= 5300, f"silent {end:.0f} ms after the onset, expected about 4700"
PY
pass "the default chime swells to 60, holds until 3 s and fades out by about 4.7 s"
GLIMMER_PROGRAM=$BUILT/glimmerpine

# Another sound plays at 700 (-3.1 dB), with no envelope: the same level after three seconds.
chime_at Westminster 14
plays_at Westminster -3.10 0.6 100 2500 3500 6000 || fail "other chime at 700"
pass "another chime plays at 700 with no envelope"

# "Play Now" at the volume Loud, with the chimes set to Never: the default sound once, held as
# loud as another sound plays at Normal (700, -3.1 dB). Keys: 7 Down reach "Sounds", whose
# frequencies, sound files and "Volume" come before "Play Now".
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
printf '[MainForm]\nsSoundName=JingleBells\nEveryHour1_Checked=False\nNever1_Checked=True\nChimeVolume=Loud\n' \
  > "$(settings_file)"
spawn parecord --latency-msec=20 -d test_sink.monitor --file-format=wav "$E2E_DIR/JingleBells.wav"
recorder=$LAST_PID
start_program
opaque_point "$WIN"
open_menu_at "$PX" "$PY"
sounds=$(find "$BUILT/sounds" -maxdepth 1 -name '*.mp3' | wc -l)
menu_keys $(down 7) Right $(down $((sounds + 4))) Return # Sounds > Play Now
sleep 4
kill "$PROGRAM_PID" "$recorder"
wait "$PROGRAM_PID" "$recorder" 2>/dev/null || true
plays_at JingleBells -3.10 1.0 500 2800 || fail "Play Now at Loud"
pass "Play Now plays the default sound, at Loud as loud as the others"

# A chime whose file is missing: one error box, not one per tick, and the program goes on.
mkdir -p "$XDG_CONFIG_HOME/Verholt"
printf '[MainForm]\nsSoundName=NoSuchSound\n' > "$(settings_file)"
FAKETIME_AT='2026-12-24 10:59:56' start_program
wait_for 15 error_box || fail "no error box for a missing chime"
sleep 2
[ "$(xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name '^Glimmerpine$' | wc -l)" = 1 ] ||
  fail "the failing chime opened more than one box"
xdotool windowactivate --sync "$(error_box)" key Return
wait_for 5 bash -c "! xdotool search --all --onlyvisible --pid $PROGRAM_PID --name '^Glimmerpine\$' | grep -q ." ||
  fail "the error box did not close"
kill -0 "$PROGRAM_PID" || fail "the program ended"
pass "a missing chime gives one error box and the program goes on"
