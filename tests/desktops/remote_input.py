#!/usr/bin/python3
"""Pointer and keyboard input to GNOME Shell on Wayland through org.gnome.Mutter.RemoteDesktop,
one session without a stream for the helper's whole life (so that the shell's indicator of it
stays put).

Usage: remote_input.py COMMANDS_FIFO REPLIES_FIFO (both held open for the helper's life)
Commands, one a line: "move X Y", "down B", "up B", "click B" (B: 1 left, 2 middle, 3 right),
"key KEYSYM_HEX". Each is answered with "ok" or "error: ..." on REPLIES_FIFO. Without a stream
only relative motion exists, so the pointer is first sent far to the top left (0,0) and then
followed.
"""
import signal
import sys
import time

from gi.repository import Gio, GLib

BUTTONS = {1: 0x110, 2: 0x112, 3: 0x111}  # evdev BTN_LEFT, BTN_MIDDLE, BTN_RIGHT
RD = "org.gnome.Mutter.RemoteDesktop"

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, signature=None, args=None, reply=None):
    params = GLib.Variant(signature, args) if signature else None
    return bus.call_sync(RD, path, interface, method, params,
                         GLib.VariantType(reply) if reply else None,
                         Gio.DBusCallFlags.NONE, 5000, None)


(session,) = call("/org/gnome/Mutter/RemoteDesktop", RD, "CreateSession", reply="(o)").unpack()
SESSION = RD + ".Session"
call(session, SESSION, "Start")
x = y = 0


def motion(dx, dy):
    call(session, SESSION, "NotifyPointerMotionRelative", "(dd)", (float(dx), float(dy)))


def button(b, pressed):
    call(session, SESSION, "NotifyPointerButton", "(ib)", (BUTTONS[b], pressed))


signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))  # so that the session stops
motion(-20000, -20000)
commands = open(sys.argv[1])  # the other end opens this first, then the replies
replies = open(sys.argv[2], "w")
try:
    for line in commands:
        words = line.split()
        try:
            if words[0] == "move":
                tx, ty = int(words[1]), int(words[2])
                motion(tx - x, ty - y)
                x, y = tx, ty
            elif words[0] in ("down", "up"):
                button(int(words[1]), words[0] == "down")
            elif words[0] == "click":
                button(int(words[1]), True)
                time.sleep(0.05)
                button(int(words[1]), False)
            elif words[0] == "key":
                keysym = int(words[1], 16)
                call(session, SESSION, "NotifyKeyboardKeysym", "(ub)", (keysym, True))
                call(session, SESSION, "NotifyKeyboardKeysym", "(ub)", (keysym, False))
            else:
                raise ValueError(f"unknown command {words[0]}")
            reply = "ok"
        except (GLib.Error, ValueError, IndexError, KeyError) as e:
            reply = f"error: {e}"
        replies.write(reply + "\n")
        replies.flush()
finally:
    try:
        call(session, SESSION, "Stop")
    except GLib.Error:
        pass  # the shell is gone already
