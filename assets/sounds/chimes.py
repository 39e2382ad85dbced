"""Scores of the chime sounds; writes one WAV file per sound into the given folder.

    python3 chimes.py OUTDIR [NAME...]

All tunes are traditional and in the public domain; the voices are synthesised
here from sines and noise.
"""

import os
import sys

import synth
from synth import note_hz

# Celesta: bright hammered bars, strong fundamental, quickly fading overtones.
CELESTA = [(1.0, 1.0, 0.55), (2.0, 0.30, 0.22), (3.0, 0.12, 0.10), (4.0, 0.05, 0.06),
           (2.76, 0.10, 0.12), (5.40, 0.04, 0.04)]
# Soft low bell for the accompaniment.
SOFT_BELL = [(1.0, 1.0, 0.9), (2.0, 0.25, 0.4), (3.0, 0.08, 0.2), (0.5, 0.15, 1.2)]
# Music box tine: long fundamental, inharmonic cantilever overtones.
TINE = [(1.0, 1.0, 1.3), (2.0, 0.12, 0.5), (6.27, 0.18, 0.08), (17.55, 0.05, 0.02)]
# Tower bell, partials relative to the strike note (hum, prime, tierce, quint, nominal, ...);
# pairs a hair apart beat slowly, as cast bells do.
TOWER = [(0.25, 0.40, 3.5), (0.2503, 0.30, 3.5), (0.5, 0.55, 2.6), (0.6, 0.40, 2.0),
         (0.6004, 0.25, 2.0), (0.75, 0.20, 1.2), (1.0, 1.00, 1.8), (1.0007, 0.5, 1.8),
         (1.25, 0.25, 0.7), (1.5, 0.30, 0.55), (2.0, 0.20, 0.35), (2.66, 0.12, 0.2),
         (3.2, 0.08, 0.12)]


def sleigh_shake(seed, tau=0.07):
    """One shake of sleigh bells: a noise burst ringing through a cluster of small bells."""
    burst = synth.noise_burst(0.35, tau, seed, colour=0.9)
    return synth.resonate(burst, [4700, 5300, 6100, 6900, 7800, 8900], q=60.0)


def play(buf, voice, events, beat, octave_shift=0, gain=1.0, pan=0.0, ring=1.5):
    """events: (note, beats) in order; 'R' rests. Each note rings `ring` beats past its length."""
    t = 0.0
    for name, beats in events:
        if name != "R":
            hz = note_hz(name) * 2.0 ** octave_shift
            buf.add(t * beat, synth.partials(hz, voice, (beats + ring) * beat), gain, pan)
        t += beats
    return t


def jingle_bells():
    beat = 0.29  # seconds a quarter note, a brisk sleigh ride
    # The chorus: its first line, then its last line, in G major.
    melody = [("B5", 1), ("B5", 1), ("B5", 2), ("B5", 1), ("B5", 1), ("B5", 2),
              ("B5", 1), ("D6", 1), ("G5", 1.5), ("A5", 0.5), ("B5", 4),
              ("C6", 1), ("C6", 1), ("C6", 1.5), ("C6", 0.5), ("C6", 1), ("B5", 1), ("B5", 1),
              ("B5", 0.5), ("B5", 0.5), ("D6", 1), ("D6", 1), ("C6", 1), ("A5", 1), ("G5", 4)]
    # Root and fifth on beats one and three of each bar.
    chords = ["G3", "G3", "G3", "G3", "C4", "G3", "D3", "G3"]
    fifths = {"G3": "D4", "C4": "G4", "D3": "A3"}
    bass = []
    for root in chords:
        bass += [(root, 2), (fifths[root], 2)]
    bass[-1] = ("G3", 2)
    buf = synth.Stereo(10.0)
    length = play(buf, CELESTA, melody, beat, gain=1.0, pan=-0.1, ring=2.5)
    play(buf, SOFT_BELL, bass, beat, gain=0.35, pan=0.2, ring=0.5)
    # Sleigh bells on every beat, lighter on the off-beats, until the last note.
    for i in range(int(length * 2) - 6):
        strong = i % 2 == 0
        buf.add(i * beat / 2, sleigh_shake(i, 0.08 if strong else 0.04),
                0.5 if strong else 0.25, 0.35 if strong else 0.5)
    synth.trim(buf, length * beat + 0.6)
    synth.master(buf, threshold_db=-24.0, ratio=4.0, drive_db=9.0)
    synth.fade_out(buf, 0.4)
    return buf


def westminster():
    beat = 0.55
    changes = [["E4", "G#4", "F#4", "B3"], ["E4", "F#4", "G#4", "E4"]]
    buf = synth.Stereo(10.0)
    t = 0.0
    for change in changes:
        for i, name in enumerate(change):
            buf.add(t, synth.partials(note_hz(name), TOWER, 4.0), 1.0, -0.2 + 0.1 * i)
            t += beat * (2 if i == 3 else 1)
        t += beat
    # The hour bell.
    buf.add(t + beat, synth.partials(note_hz("E3"), TOWER, 4.5), 1.3, 0.1)
    synth.trim(buf, t + beat + 2.8)
    synth.master(buf, threshold_db=-24.0, ratio=3.0, drive_db=5.0)
    synth.fade_out(buf, 1.0)
    return buf


def music_box():
    beat = 0.42
    # "Deck the Halls", its first line, in C major.
    melody = [("G5", 1.5), ("F5", 0.5), ("E5", 1), ("D5", 1), ("C5", 1), ("D5", 1), ("E5", 1),
              ("C5", 1), ("D5", 0.5), ("E5", 0.5), ("F5", 0.5), ("D5", 0.5), ("E5", 1.5),
              ("D5", 0.5), ("C5", 1), ("B4", 1), ("C5", 2)]
    bass = [("C4", 2), ("G4", 2), ("C4", 2), ("E4", 2), ("G3", 2), ("C4", 2), ("G3", 2),
            ("C4", 2)]
    buf = synth.Stereo(9.0)
    length = play(buf, TINE, melody, beat, octave_shift=1, gain=1.0, pan=-0.15, ring=3.0)
    play(buf, TINE, bass, beat, octave_shift=1, gain=0.45, pan=0.25, ring=1.0)
    synth.trim(buf, length * beat + 1.2)
    synth.master(buf, threshold_db=-24.0, ratio=4.0, drive_db=6.0)
    synth.fade_out(buf, 0.8)
    return buf


def short_bell():
    """A single strike under three seconds long (a test fixture, not a chime)."""
    buf = synth.Stereo(1.5)
    buf.add(0.0, synth.partials(note_hz("A5"), CELESTA, 1.5), 1.0)
    synth.master(buf, threshold_db=-20.0, ratio=2.0, drive_db=3.0)
    synth.fade_out(buf, 0.3)
    return buf


SOUNDS = {"JingleBells": jingle_bells, "Westminster": westminster, "MusicBox": music_box,
          "ShortBell": short_bell}


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    names = argv[2:] or [n for n in SOUNDS if n != "ShortBell"]
    os.makedirs(argv[1], exist_ok=True)
    for name in names:
        synth.write_wav(os.path.join(argv[1], name + ".wav"), SOUNDS[name]())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
