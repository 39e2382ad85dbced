#!/usr/bin/python3
"""Pointer and keyboard input to GNOME Shell on Wayland through org.gnome.Mutter.RemoteDesktop,
one session without a stream for the helper's whole life (so that the shell's indicator of it
stays put).

Usage: remote_input.py COMMANDS_FIFO REPLIES_FIFO (both held open for the helper's life)
Commands, one a line: "move X Y", "down B", "up B", "click B", "double B" (B: 1 left, 2 middle,
3 right), "key KEYSYM_HEX". Each is answered with "ok" or "error: ..." on REPLIES_FIFO. Without a
stream only relative motion exists, so the pointer is first sent far to the top left (0,0) and
then followed.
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


def clicks(b, count):
    """Presses and releases 50 ms apart, sent without waiting for each reply. The shell stamps an
    event with the time it handles the call: waiting for the reply to a press that opens a menu
    would put the next press that much later, and a busy shell would then see no double click
    where a person's hand made one."""
    pending, errors = [2 * count], []

    def done(connection, result):
        try:
            connection.call_finish(result)
        except GLib.Error as e:
            errors.append(e)
        pending[0] -= 1

    for i in range(2 * count):
        if i:
            time.sleep(0.05)
        bus.call(RD, session, SESSION, "NotifyPointerButton",
                 GLib.Variant("(ib)", (BUTTONS[b], i % 2 == 0)), None,
                 Gio.DBusCallFlags.NONE, 5000, None, done)
    context = GLib.MainContext.default()
    while pending[0]:
        context.iteration(True)
    if errors:
        raise errors[0]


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
            elif words[0] in ("click", "double"):
                clicks(int(words[1]), 1 if words[0] == "click" else 2)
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
