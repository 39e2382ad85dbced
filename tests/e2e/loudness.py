#!/usr/bin/env python3
"""Loudness over time of a WAV recording (16- or 32-bit integer PCM), standard library only.

    loudness.py REC.wav                  "t_ms rms_dbfs" for each 50 ms window
    loudness.py REC.wav --summary        onset, plateau level and silence time
    loudness.py REC.wav --level T0 T1    mean power level between T0 and T1 ms

Options: --window MS (50), --threshold DBFS (-70: what counts as sound),
--from MS / --to MS (limit the analysis to part of the recording).
Silence is digital zero on a null sink, so any threshold well above -inf works.
As a module: windows(), onset_ms(), silence_ms(), level_db(), plateau().
"""

import argparse
import array
import math
import sys
import wave

SILENT_DB = -120.0


def read_wav(path):
    """Returns (rate, channels, samples as floats in -1..1, interleaved)."""
    with wave.open(path, "rb") as w:
        rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        raw = w.readframes(w.getnframes())
    if width == 2:
        data, scale = array.array("h"), 32768.0
    elif width == 4:
        data, scale = array.array("i"), 2147483648.0
    else:
        raise ValueError(f"{path}: {8 * width}-bit samples are not supported")
    data.frombytes(raw[: len(raw) - len(raw) % width])
    if sys.byteorder == "big":
        data.byteswap()
    return rate, channels, [v / scale for v in data]


def to_db(mean_square):
    return 10 * math.log10(mean_square) if mean_square > 0 else SILENT_DB


def windows(path, window_ms=50.0):
    """[(start_ms, rms_dbfs)] over consecutive windows, all channels pooled."""
    rate, channels, samples = read_wav(path)
    step = max(1, int(rate * window_ms / 1000.0)) * channels
    out = []
    for start in range(0, len(samples) - step + 1, step):
        chunk = samples[start : start + step]
        out.append((start / channels * 1000.0 / rate, to_db(sum(v * v for v in chunk) / step)))
    return out


def _span(wins, t0=None, t1=None):
    return [(t, db) for t, db in wins if (t0 is None or t >= t0) and (t1 is None or t < t1)]


def onset_ms(wins, threshold=-70.0, t0=None, t1=None):
    """Start of the first window louder than threshold, or None."""
    return next((t for t, db in _span(wins, t0, t1) if db > threshold), None)


def silence_ms(wins, threshold=-70.0, t0=None, t1=None, window_ms=50.0):
    """End of the last window louder than threshold (when the sound fell silent), or None."""
    loud = [t for t, db in _span(wins, t0, t1) if db > threshold]
    return loud[-1] + window_ms if loud else None


def level_db(wins, t0, t1):
    """Power-mean level of the windows starting in [t0, t1) ms."""
    span = _span(wins, t0, t1)
    if not span:
        return SILENT_DB
    return to_db(sum(10 ** (db / 10) for _, db in span) / len(span))


def plateau(wins, t0, t1):
    """(median dB, spread between 10th and 90th percentile dB) of the windows in [t0, t1)."""
    dbs = sorted(db for _, db in _span(wins, t0, t1))
    if not dbs:
        return SILENT_DB, 0.0
    pick = lambda q: dbs[min(len(dbs) - 1, int(q * len(dbs)))]
    return pick(0.5), pick(0.9) - pick(0.1)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("wav")
    ap.add_argument("--window", type=float, default=50.0)
    ap.add_argument("--threshold", type=float, default=-70.0)
    ap.add_argument("--from", dest="t0", type=float)
    ap.add_argument("--to", dest="t1", type=float)
    ap.add_argument("--summary", action="store_true")
    ap.add_argument("--level", nargs=2, type=float, metavar=("T0", "T1"))
    a = ap.parse_args(argv[1:])
    wins = windows(a.wav, a.window)
    if a.level:
        print(f"{level_db(wins, *a.level):.2f}")
    elif a.summary:
        on = onset_ms(wins, a.threshold, a.t0, a.t1)
        off = silence_ms(wins, a.threshold, a.t0, a.t1, a.window)
        print(f"onset_ms {on if on is not None else 'none'}")
        print(f"silence_ms {off if off is not None else 'none'}")
        if on is not None:
            print(f"peak_window_db {max(db for _, db in _span(wins, on, off)):.2f}")
    else:
        for t, db in _span(wins, a.t0, a.t1):
            print(f"{t:.0f} {db:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
