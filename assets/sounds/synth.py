"""A small additive synthesiser for the chime sounds (Python 3 standard library only).

Voices are sums of exponentially decaying partials, each computed as a rotating,
shrinking complex phasor (one complex multiply a sample). The mix is mastered
loud on purpose: the default chime plays at a low player volume, so the files
carry a high RMS with peaks just under full scale.
"""

import array
import cmath
import math
import random
import struct
import wave
from collections import deque

RATE = 44100


class Stereo:
    """A stereo float buffer that grows as notes are added."""

    def __init__(self, seconds):
        n = int(seconds * RATE)
        self.left = array.array("d", bytes(8 * n))
        self.right = array.array("d", bytes(8 * n))

    def __len__(self):
        return len(self.left)

    def _grow(self, n):
        if n > len(self.left):
            extra = array.array("d", bytes(8 * (n - len(self.left))))
            self.left.extend(extra)
            self.right.extend(extra)

    def add(self, start, mono, gain=1.0, pan=0.0):
        """Adds a mono signal at time start (s), panned -1 (left) .. 1 (right)."""
        s = int(start * RATE)
        self._grow(s + len(mono))
        angle = (pan + 1.0) * math.pi / 4.0  # constant-power pan
        gl, gr = gain * math.cos(angle) * math.sqrt(2), gain * math.sin(angle) * math.sqrt(2)
        left, right = self.left, self.right
        for i, v in enumerate(mono):
            left[s + i] += v * gl
            right[s + i] += v * gr


def note_hz(name):
    """'A4' -> 440.0; sharps as 'F#4', flats as 'Bb3'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


def partials(freq, overtones, seconds, attack=0.002):
    """Sum of decaying sines. overtones: list of (ratio, amplitude, decay time constant in s)."""
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    nyquist = RATE / 2 * 0.9
    for ratio, amp, tau in overtones:
        f = freq * ratio
        if f >= nyquist:
            continue
        step = cmath.exp(complex(-1.0 / (tau * RATE), 2 * math.pi * f / RATE))
        z = complex(0.0, amp)
        for i in range(n):
            out[i] += z.real
            z *= step
    a = max(1, int(attack * RATE))
    for i in range(min(a, n)):
        out[i] *= i / a
    fade = min(n, int(0.01 * RATE))  # no click where the note is cut
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return out


def noise_burst(seconds, tau, seed, colour=0.0):
    """Decaying white noise, optionally brightened (colour > 0 subtracts the previous sample)."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    out = array.array("d", bytes(8 * n))
    k = math.exp(-1.0 / (tau * RATE))
    env, prev = 1.0, 0.0
    for i in range(n):
        w = rnd.uniform(-1.0, 1.0)
        out[i] = (w - colour * prev) * env
        prev = w
        env *= k
    return out


def resonate(signal, freqs, q=30.0):
    """Band-passes a signal through parallel two-pole resonators (the ring of small bells)."""
    out = array.array("d", bytes(8 * len(signal)))
    for f in freqs:
        r = math.exp(-math.pi * f / (q * RATE))
        c1, c2 = 2 * r * math.cos(2 * math.pi * f / RATE), -r * r
        g = 1.0 - r
        y1 = y2 = 0.0
        for i, x in enumerate(signal):
            y = g * x + c1 * y1 + c2 * y2
            out[i] += y
            y2, y1 = y1, y
    return out


def master(buf, target_peak_db=-0.5, threshold_db=-20.0, ratio=4.0, drive_db=6.0):
    """Compresses the stereo mix (linked peak detector), then limits and normalises it.

    The compressor lifts the ringing tails relative to the strikes, which is what
    raises the RMS; the look-ahead limiter keeps every sample under target_peak_db.
    """
    left, right = buf.left, buf.right
    n = len(left)
    peak = max(max(abs(v) for v in left), max(abs(v) for v in right)) or 1.0
    for i in range(n):
        left[i] /= peak
        right[i] /= peak

    thr = 10 ** (threshold_db / 20)
    att, rel = math.exp(-1.0 / (0.002 * RATE)), math.exp(-1.0 / (0.120 * RATE))
    env = 0.0
    for i in range(n):
        x = max(abs(left[i]), abs(right[i]))
        env = att * env + (1 - att) * x if x > env else rel * env + (1 - rel) * x
        if env > thr:
            g = (thr * (env / thr) ** (1.0 / ratio)) / env
            left[i] *= g
            right[i] *= g

    # Look-ahead limiter: gain follows the minimum needed over the next few ms.
    ceiling = 10 ** (target_peak_db / 20)
    peak = max(max(abs(v) for v in left), max(abs(v) for v in right)) or 1.0
    gain_up = ceiling / peak * 10 ** (drive_db / 20)
    look = int(0.003 * RATE)
    need = array.array("d", [1.0]) * n
    for i in range(n):
        x = max(abs(left[i]), abs(right[i])) * gain_up
        if x > ceiling:
            need[i] = ceiling / x
    # minimum over a sliding window ahead, then smooth release
    window = deque()
    gmin = array.array("d", [1.0]) * n
    for i in range(n + look):
        if i < n:
            while window and need[window[-1]] >= need[i]:
                window.pop()
            window.append(i)
        j = i - look
        if j >= 0:
            while window[0] < j:
                window.popleft()
            gmin[j] = need[window[0]]
    release = math.exp(-1.0 / (0.060 * RATE))
    g = 1.0
    for i in range(n):
        target = gmin[i]
        g = target if target < g else release * g + (1 - release) * target
        g = min(g, gmin[i])
        left[i] *= g * gain_up
        right[i] *= g * gain_up
    # Safety: exact ceiling.
    peak = max(max(abs(v) for v in left), max(abs(v) for v in right)) or 1.0
    if peak > ceiling:
        for i in range(n):
            left[i] *= ceiling / peak
            right[i] *= ceiling / peak


def fade_out(buf, seconds):
    n = len(buf)
    k = min(n, int(seconds * RATE))
    for i in range(k):
        g = 0.5 + 0.5 * math.cos(math.pi * i / k)
        buf.left[n - k + i] *= g
        buf.right[n - k + i] *= g


def trim(buf, seconds):
    n = int(seconds * RATE)
    del buf.left[n:]
    del buf.right[n:]


def write_wav(path, buf):
    frames = array.array("h")
    for l, r in zip(buf.left, buf.right):
        frames.append(max(-32767, min(32767, int(round(l * 32767)))))
        frames.append(max(-32767, min(32767, int(round(r * 32767)))))
    if struct.pack("=h", 1) != struct.pack("<h", 1):
        frames.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())
