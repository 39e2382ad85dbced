#!/usr/bin/python3
"""Reads screenshots (binary PPM) of the desktop matrix.

  screen.py pixel SHOT X Y
      "R G B" of one pixel.
  screen.py points SHOWN HIDDEN X Y W H
      Compares the ornament's box on a shot with the ornament shown and one with it hidden:
      "OX OY TX TY PERCENT": a point well inside the drawn ornament, a point where the desktop
      shows through (both away from the other kind), and the percentage of the box that shows
      the desktop unchanged.
  screen.py present SHOWN HIDDEN X Y W H NOW NX NY
      Whether the ornament drawn at X Y on SHOWN (the pixels that differ from HIDDEN there) is
      drawn at NX NY on NOW: the percentage of those pixels that are the same colour there.
  screen.py blackened SHOWN HIDDEN X Y W H
      How many pixels of the box are black on SHOWN where HIDDEN is not dark: a frame drawn
      over black instead of the desktop (its soft shadow black).
  screen.py blank SHOT
      Succeeds when the whole shot is one colour: nothing drawn yet.
  screen.py icon BEFORE AFTER X Y W H
      The new coloured thing outside the box X Y W H: "CX CY W H" of the one group of coloured
      pixels that appeared (the tray icon). Fails, naming the groups, when there is not exactly one.
"""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]


def rgb(image, x, y):
    width, _, pixels = image
    i = (y * width + x) * 3
    return pixels[i], pixels[i + 1], pixels[i + 2]


def differs(a, b, tolerance):
    return any(abs(p - q) > tolerance for p, q in zip(a, b))


def points(shown, hidden, x0, y0, w, h):
    width, height, _ = shown
    x1, y1 = min(x0 + w, width), min(y0 + h, height)
    x0, y0 = max(x0, 0), max(y0, 0)
    changed = {}
    same = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            c = differs(rgb(shown, x, y), rgb(hidden, x, y), 6)
            changed[x, y] = c
            same += not c
    cx, cy = (x0 + x1) // 2, (y0 + y1) // 2

    def block(x, y, r, want):
        if not all(changed.get((x + dx, y + dy)) == want
                   for dy in range(-r, r + 1) for dx in range(-r, r + 1)):
            return False
        if not want:
            return True
        # A drawn point on an even patch, away from the text's edges, which change each minute.
        colours = [rgb(shown, x + dx, y + dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1)]
        return all(max(c[i] for c in colours) - min(c[i] for c in colours) <= 24 for i in range(3))

    def nearest(want, r):
        best = None
        for (x, y) in changed:
            if x % 2 or y % 2:
                continue
            d = (x - cx) ** 2 + (y - cy) ** 2
            if (best is None or d < best[0]) and block(x, y, r, want):
                best = (d, x, y)
        return best

    opaque = nearest(True, 4)
    clear = nearest(False, 7)
    if not opaque or not clear:
        sys.exit(f"no {'opaque' if not opaque else 'transparent'} region in the box")
    total = (x1 - x0) * (y1 - y0)
    print(opaque[1], opaque[2], clear[1], clear[2], 100 * same // max(total, 1))


def present(shown, hidden, x0, y0, w, h, now, nx, ny):
    width, height, a = shown
    b, c = hidden[2], now[2]
    drawn = same = 0
    for y in range(max(y0, 0), min(y0 + h, height), 2):  # every fourth pixel is plenty
        ty = y - y0 + ny
        for x in range(max(x0, 0), min(x0 + w, width), 2):
            i = (y * width + x) * 3
            if (abs(a[i] - b[i]) <= 24 and abs(a[i + 1] - b[i + 1]) <= 24
                    and abs(a[i + 2] - b[i + 2]) <= 24):
                continue
            drawn += 1
            tx = x - x0 + nx
            if 0 <= tx < width and 0 <= ty < height:
                j = (ty * width + tx) * 3
                if (abs(a[i] - c[j]) <= 24 and abs(a[i + 1] - c[j + 1]) <= 24
                        and abs(a[i + 2] - c[j + 2]) <= 24):
                    same += 1
    print(100 * same // max(drawn, 1))


def blackened(shown, hidden, x0, y0, w, h):
    width, height, _ = shown
    count = 0
    for y in range(max(y0, 0), min(y0 + h, height)):
        for x in range(max(x0, 0), min(x0 + w, width)):
            count += max(rgb(shown, x, y)) <= 2 and max(rgb(hidden, x, y)) > 40
    print(count)


def icon(before, after, x0, y0, w, h):
    width, height, old = before
    new = after[2]
    found = []
    row = width * 3
    for y in range(height):
        if old[y * row:(y + 1) * row] == new[y * row:(y + 1) * row]:
            continue
        for x in range(width):
            if x0 <= x < x0 + w and y0 <= y < y0 + h:
                continue
            a, b = rgb(before, x, y), rgb(after, x, y)
            if differs(a, b, 24) and max(b) - min(b) > 60:
                found.append((x, y))
    groups = []  # [x0, y0, x1, y1], pixels within 6 of a group join it
    for x, y in found:
        for g in groups:
            if g[0] - 6 <= x <= g[2] + 6 and g[1] - 6 <= y <= g[3] + 6:
                g[0], g[1], g[2], g[3] = min(g[0], x), min(g[1], y), max(g[2], x), max(g[3], y)
                break
        else:
            groups.append([x, y, x, y])
    merged = True
    while merged:
        merged = False
        for i in range(len(groups)):
            for j in range(i + 1, len(groups)):
                a, b = groups[i], groups[j]
                if a[0] - 6 <= b[2] and b[0] - 6 <= a[2] and a[1] - 6 <= b[3] and b[1] - 6 <= a[3]:
                    groups[i] = [min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])]
                    del groups[j]
                    merged = True
                    break
            if merged:
                break
    groups = [g for g in groups if g[2] - g[0] >= 3 and g[3] - g[1] >= 3]
    if len(groups) != 1:
        sys.exit(f"{len(groups)} new coloured things outside the ornament: {groups}")
    g = groups[0]
    print((g[0] + g[2]) // 2, (g[1] + g[3]) // 2, g[2] - g[0] + 1, g[3] - g[1] + 1)


def blank(shot):
    pixels = shot[2]
    return pixels == pixels[:3] * (len(pixels) // 3)


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "pixel":
        print(*rgb(read_ppm(args[0]), int(args[1]), int(args[2])))
    elif command == "points":
        points(read_ppm(args[0]), read_ppm(args[1]), *map(int, args[2:6]))
    elif command == "present":
        present(read_ppm(args[0]), read_ppm(args[1]), *map(int, args[2:6]), read_ppm(args[6]),
                int(args[7]), int(args[8]))
    elif command == "blackened":
        blackened(read_ppm(args[0]), read_ppm(args[1]), *map(int, args[2:6]))
    elif command == "blank":
        sys.exit(0 if blank(read_ppm(args[0])) else 1)
    elif command == "icon":
        icon(read_ppm(args[0]), read_ppm(args[1]), *map(int, args[2:6]))
    else:
        sys.exit(f"unknown command {command}")


main()
