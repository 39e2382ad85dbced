#!/usr/bin/python3
"""A stand-in desktop notification server on the session bus the test starts.

Usage: notification_server.py LOG_FILE
Once it owns org.freedesktop.Notifications it writes "ready" to LOG_FILE.ready; every Notify is
appended to LOG_FILE as one line "SECONDS<TAB>APP<TAB>SUMMARY", SECONDS being the real clock's
time (CLOCK_REALTIME) with its fraction.
"""
import sys
import time

from gi.repository import Gio, GLib

NAME = "org.freedesktop.Notifications"
INTERFACE_XML = f"""
<node>
  <interface name="{NAME}">
    <method name="Notify">
      <arg name="app_name" type="s" direction="in"/>
      <arg name="replaces_id" type="u" direction="in"/>
      <arg name="app_icon" type="s" direction="in"/>
      <arg name="summary" type="s" direction="in"/>
      <arg name="body" type="s" direction="in"/>
      <arg name="actions" type="as" direction="in"/>
      <arg name="hints" type="a{{sv}}" direction="in"/>
      <arg name="expire_timeout" type="i" direction="in"/>
      <arg name="id" type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="CloseNotification"><arg name="id" type="u" direction="in"/></method>
  </interface>
</node>"""

log_file = sys.argv[1]
count = 0


def on_call(connection, sender, path, interface, method, parameters, invocation):
    global count
    if method == "Notify":
        app, _, _, summary = parameters.unpack()[:4]
        count += 1
        with open(log_file, "a") as f:
            f.write(f"{time.clock_gettime(time.CLOCK_REALTIME):.3f}\t{app}\t{summary}\n")
        invocation.return_value(GLib.Variant("(u)", (count,)))
    elif method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["body"],)))
    elif method == "GetServerInformation":
        invocation.return_value(GLib.Variant("(ssss)", ("stand-in", "test", "1", "1.2")))
    else:
        invocation.return_value(None)


def on_acquired(connection, name):
    with open(log_file + ".ready", "w") as f:
        f.write("ready\n")


def on_lost(connection, name):
    sys.exit(f"could not own {name}")


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
node = Gio.DBusNodeInfo.new_for_xml(INTERFACE_XML)
bus.register_object("/org/freedesktop/Notifications", node.interfaces[0], on_call, None, None)
Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, on_acquired, on_lost)
GLib.MainLoop().run()
