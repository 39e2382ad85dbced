#!/usr/bin/python3
"""The shown X windows, as `xdotool search --onlyvisible` lists them, but one that goes away
during the search is left out instead of ending it (xdotool aborts on its BadWindow and then
lists nothing, so a shown ornament would look hidden).

  windows.py [--name NAME] [--pid PID] [--any yes]
      The ids of the viewable windows (with --any, mapped or not) titled exactly NAME and/or
      owned by process PID (_NET_WM_PID), one a line, in the stacking order from the bottom.
"""
import sys

from Xlib import X, Xatom, display, error


def main():
    args = dict(zip(sys.argv[1::2], sys.argv[2::2]))
    name, pid, shown = args.get("--name"), args.get("--pid"), "--any" not in args
    d = display.Display()
    d.set_error_handler(lambda *_: None)  # errors of requests without a reply: ignored
    net_name, utf8 = d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING")
    net_pid = d.intern_atom("_NET_WM_PID")

    def title(w):
        p = w.get_full_property(net_name, utf8)
        if p is not None:
            return p.value.decode("utf-8", "replace") if isinstance(p.value, bytes) else str(p.value)
        p = w.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
        if p is None:
            return None
        return p.value.decode("latin-1") if isinstance(p.value, bytes) else str(p.value)

    def matches(w):
        if shown and w.get_attributes().map_state != X.IsViewable:
            return False
        if name is not None and title(w) != name:
            return False
        if pid is not None:
            p = w.get_full_property(net_pid, Xatom.CARDINAL)
            if p is None or str(p.value[0]) != pid:
                return False
        return True

    def walk(w):
        try:
            children = w.query_tree().children
        except error.XError:
            return
        for child in children:
            try:
                if matches(child):
                    print(child.id)
            except error.XError:
                continue  # gone meanwhile
            walk(child)

    walk(d.screen().root)


main()
