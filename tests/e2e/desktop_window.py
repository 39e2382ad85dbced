#!/usr/bin/env python3
"""A desktop window as file managers make one to draw the wallpaper in (pcmanfm-qt, caja, nemo):
a window over the whole screen of type _NET_WM_WINDOW_TYPE_DESKTOP, its picture its background,
with nothing on the root. SIGUSR1 switches between two pictures; each is written to the file
named as the argument ("drawn 1", "drawn 2") once the server has it.

  desktop_window.py STATE_FILE
"""
import signal
import sys

from Xlib import X, display

PICTURES = [
    # light at the top, dark at the bottom
    lambda x, y, w, h: (240 - 220 * y // h, 240 - 220 * y // h, 230 - 200 * y // h),
    # dark at the left, light at the right, with a tint
    lambda x, y, w, h: (30 + 200 * x // w, 200, 60 + 150 * x // w),
]


def main():
    state_file = sys.argv[1]
    d = display.Display()
    screen = d.screen()
    width, height = screen.width_in_pixels, screen.height_in_pixels
    window = screen.root.create_window(0, 0, width, height, 0, screen.root_depth, X.InputOutput,
                                       X.CopyFromParent, background_pixel=screen.black_pixel)
    window.set_wm_name("glimmer-desktop")
    window.change_property(d.intern_atom("_NET_WM_WINDOW_TYPE"), d.intern_atom("ATOM"), 32,
                           [d.intern_atom("_NET_WM_WINDOW_TYPE_DESKTOP")])
    gc = window.create_gc()
    shown = [None, -1]

    def draw(number):
        pixmap = window.create_pixmap(width, height, screen.root_depth)
        colour = PICTURES[number]
        rows = 40  # a request of its own for each band, within the server's request size
        for top in range(0, height, rows):
            band = min(rows, height - top)
            data = bytearray()
            for y in range(top, top + band):
                for x in range(width):
                    r, g, b = colour(x, y, width, height)
                    data += bytes((b, g, r, 0))
            pixmap.put_image(gc, 0, top, width, band, X.ZPixmap, screen.root_depth, 0, bytes(data))
        window.change_attributes(background_pixmap=pixmap)
        window.clear_area()
        if shown[0] is not None:
            shown[0].free()
        shown[0], shown[1] = pixmap, number
        d.sync()
        with open(state_file, "w") as f:
            f.write("drawn %d\n" % (number + 1))

    signal.signal(signal.SIGUSR1, lambda *_: draw(1 - shown[1]))
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    draw(0)
    window.map()
    d.sync()
    while True:
        signal.pause()


if __name__ == "__main__":
    main()
