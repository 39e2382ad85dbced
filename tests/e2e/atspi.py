#!/usr/bin/python3
"""What a screen reader learns of the program over the AT-SPI bus.

  atspi.py window                      the ornament's accessible name, description and role, a
                                       line each
  atspi.py windows                     each window of the program: "ROLE: NAME", then its
                                       controls, each "  ROLE: NAME" (unnamed ones as "")
  atspi.py description-changes SECS    listens until the description has changed and three
                                       seconds more (SECS at most), then prints how many times
                                       it changed and the description
  atspi.py menu SECS                   prints "listening", then for SECS seconds, for each menu
                                       item that gets the focus, "focus: NAME" and
                                       "item: ROLE: NAME", with " (checked)" or " (not checked)"
                                       after a check box or radio button; for each menu it lies
                                       in, "menu: NAME|NAME|..." once; and for each menu that
                                       shows, "shown: ROLE"
"""
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "Glimmerpine"

# Roles by their number, named as at-spi2-core 2.46 names them: later releases rename some
# ("push button" is "button" from 2.56 on), the role itself stays.
ROLES = {
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_DIALOG: "dialog",
    pyatspi.ROLE_ALERT: "alert",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_CHECK_BOX: "check box",
    pyatspi.ROLE_COMBO_BOX: "combo box",
    pyatspi.ROLE_LIST: "list",
    pyatspi.ROLE_SPIN_BUTTON: "spin button",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_RADIO_BUTTON: "radio button",
    pyatspi.ROLE_PAGE_TAB: "page tab",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_MENU: "menu",
    pyatspi.ROLE_POPUP_MENU: "popup menu",
    pyatspi.ROLE_MENU_ITEM: "menu item",
    pyatspi.ROLE_CHECK_MENU_ITEM: "check menu item",
    pyatspi.ROLE_RADIO_MENU_ITEM: "radio menu item",
}


def role(node):
    return ROLES.get(node.getRole(), node.getRoleName())


def application(wait=20):
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {APP} on the accessibility bus")


def ornament(app, wait=20):
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        for window in app:
            if window is not None and window.name == APP:
                return window
        time.sleep(0.2)
    names = [window.name for window in app if window is not None]
    sys.exit(f"no window named {APP} among {names}")


def from_app(event):
    try:
        return event.source.getApplication().name == APP
    except Exception:  # the object went away meanwhile
        return False


def run_loop(seconds):
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


def window():
    win = ornament(application())
    print(win.name)
    print(win.description)
    print(role(win))


def controls(node, depth=0):
    for child in node:
        if child is None or depth > 12:
            continue
        name = role(child)
        if child.getState().contains(pyatspi.STATE_SHOWING) and name in (
            "push button", "check box", "combo box", "list", "spin button", "text",
            "radio button", "page tab", "label", "menu item"):
            print(f"  {name}: {child.name}")
        controls(child, depth + 1)


def windows():
    for win in application():
        if win is None:
            continue
        print(f"{role(win)}: {win.name}")
        controls(win)


def description_changes(seconds):
    win = ornament(application())
    changes = []

    def changed(event):
        if from_app(event) and event.source.name == APP:
            if not changes:
                GLib.timeout_add(3000, lambda: pyatspi.Registry.stop() and False)
            changes.append(event.source.description)

    pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-description")
    run_loop(seconds)
    print(len(changes))
    print(win.description)


MENU_ITEMS = ("menu item", "check box", "radio button", "popup menu")


def item_line(item):
    line = f"item: {role(item)}: {item.name}"
    if role(item) in ("check box", "radio button"):
        checked = item.getState().contains(pyatspi.STATE_CHECKED)
        line += " (checked)" if checked else " (not checked)"
    return line


def menu(seconds):
    application()
    seen = set()

    def focused(event):
        if not from_app(event) or not event.detail1:
            return
        item = event.source
        if role(item) not in MENU_ITEMS or role(item.parent) != "popup menu":
            return
        print(f"focus: {item.name}", flush=True)
        print(item_line(item), flush=True)
        parent = item.parent
        names = "|".join(child.name for child in parent if child is not None)
        if names not in seen:
            seen.add(names)
            print(f"menu: {names}", flush=True)

    def shown(event):
        if from_app(event) and event.detail1 and role(event.source) == "popup menu":
            print(f"shown: {role(event.source)}", flush=True)

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    print("listening", flush=True)
    run_loop(seconds)


if __name__ == "__main__":
    what = sys.argv[1]
    if what == "window":
        window()
    elif what == "windows":
        windows()
    elif what == "description-changes":
        description_changes(float(sys.argv[2]))
    elif what == "menu":
        menu(float(sys.argv[2]))
    else:
        sys.exit(__doc__)
