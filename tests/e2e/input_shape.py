#!/usr/bin/env python3
"""Where a window takes pointer input, probed against the alpha of the frame it shows.

    input_shape.py ALPHA SHOWN WIDTH HEIGHT LEFT TOP STEP

ALPHA is the frame's alpha channel and SHOWN the screen's pixels there that differ from the
wallpaper, each as raw bytes (WIDTH x HEIGHT, one byte a pixel), the frame shown with its
top-left pixel at screen point LEFT,TOP. Pixels on which the two disagree are not probed. The pointer visits a grid of STEP pixels
and, on every STEP-th row, the first and last visible pixel of each run and the transparent pixel
beside it; xdotool tells which window is under it. A visible pixel (alpha above 0) must be over
the window, a transparent one over the root. Prints the probes and the mismatches; exits 1 on any.
"""

import subprocess
import sys


def probes(alpha, width, height, step):
    points = set()
    for y in range(0, height, step):
        for x in range(0, width, step):
            points.add((x, y))
        row = alpha[y * width:(y + 1) * width]
        for x in range(width):
            left = row[x - 1] if x > 0 else 0
            if (row[x] > 0) != (left > 0):  # a run starts or ends between x - 1 and x
                points.update(p for p in ((x - 1, y), (x, y)) if 0 <= p[0] < width)
    return sorted(points, key=lambda p: (p[1], p[0]))


def windows_under(points, left, top):
    args = ["xdotool"]
    for x, y in points:
        args += ["mousemove", str(left + x), str(top + y), "getmouselocation", "--shell"]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    return [line.split("=", 1)[1] for line in out.splitlines() if line.startswith("WINDOW=")]


def main():
    width, height, left, top, step = map(int, sys.argv[3:8])
    with open(sys.argv[1], "rb") as f:
        alpha = f.read()
    with open(sys.argv[2], "rb") as f:
        shown = f.read()
    assert len(alpha) == len(shown) == width * height, "sizes do not match"
    root = windows_under([(0, 0)], 0, 0)[0]  # the screen's corner
    points = [(x, y) for x, y in probes(alpha, width, height, step)
              if (alpha[y * width + x] > 0) == (shown[y * width + x] > 0)]
    under = []
    for i in range(0, len(points), 500):  # one xdotool run per batch
        under += windows_under(points[i:i + 500], left, top)
    wrong = [(x, y, alpha[y * width + x]) for (x, y), w in zip(points, under)
             if (alpha[y * width + x] > 0) != (w != root)]
    print(f"{len(points)} probes, {len(wrong)} wrong")
    for x, y, a in wrong[:20]:
        print(f"  frame pixel {x},{y} alpha {a}: {'root' if a else 'window'} under the pointer")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
